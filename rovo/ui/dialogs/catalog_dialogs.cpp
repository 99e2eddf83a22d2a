/*
 * Lets the user edit a book's catalog fields and fill them from another VKA file.
 * RunCatalogCommand gives CatalogInputDialog a working copy; the copy button calls back into a
 * lambda that runs CatalogCopyDialog and hands over the block of the file selected there. Qt holds
 * the text as Unicode while records and blocks hold Shift-JIS, so text is converted on its way
 * into and out of the boxes. Typed text reaches the working record on OK, and the caller's record
 * is replaced after that.
 */
#include "rovo/ui/dialogs/catalog_dialogs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <QValidator>

#include "platform/codec.h"
#include "rovo/core/catalog/catalog_text.h"

namespace rovo::ui {
namespace {

// Indexed by catalog field, like kCatalogLabels, kSlots and the widget arrays, so the order here
// must follow the record's field order.
constexpr std::array<const char*, CatalogRecord::kFieldCount> kInputIds = {
    "1030", "1032", "1053", "1054", "1055", "1056", "1057", "1058", "1059", "1060"};
// The last two ids are out of numeric order: index 8 is "1317" and index 9 is "1316". Sorting them
// would name the wrong boxes.
constexpr std::array<const char*, CatalogRecord::kFieldCount> kShownIds = {
    "1308", "1309", "1310", "1311", "1312", "1313", "1314", "1315", "1317", "1316"};

// Refuses text longer than a slot in Shift-JIS bytes, so it cannot be typed.
class SlotWidth : public QValidator {
 public:
  SlotWidth(size_t width, QObject* parent) : QValidator(parent), width_(width) {}
  // Counts encoded bytes, not characters: with a width of 8, four two-byte kanji fit and a fifth
  // makes 10 bytes. Invalid, unlike Intermediate, makes the line edit drop the keystroke.
  State validate(QString& input, int&) const override {
    return platform::Utf8ToSjis(input.toStdString()).size() <= width_ ? Acceptable : Invalid;
  }

 private:
  size_t width_;
};

QString FromSjis(const std::string& text) {
  return QString::fromStdString(platform::SjisToUtf8(text));
}

QString Label(size_t field) {
  return QString::fromUtf8(kCatalogLabels[field]);
}

// The lambda keeps `page` as a bare pointer, so it must outlive the dialog; a string literal does.
// OK is connected to the virtual QDialog::accept, which is how CatalogInputDialog::accept gets to
// run.
QDialogButtonBox* Buttons(QDialog* dialog, const HelpOpener& open_help, const char* page) {
  auto* buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help, dialog);
  QPushButton* help = buttons->button(QDialogButtonBox::Help);
  help->setObjectName(QStringLiteral("1259"));
  help->setText(QStringLiteral("ヘルプ"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  QObject::connect(buttons, &QDialogButtonBox::helpRequested, dialog, [open_help, page] {
    if (open_help) open_help(page);
  });
  return buttons;
}

}  // namespace

// Dialog 147 -------------------------------------------------------------------

CatalogCopyDialog::CatalogCopyDialog(MessageHost& messages, HelpOpener open_help, QWidget* parent)
    : QDialog(parent),
      messages_(messages),
      location_(new QLineEdit(this)),
      folders_(new QListWidget(this)),
      files_(new QListWidget(this)) {
  setWindowTitle(QStringLiteral("目録の複写"));
  location_->setObjectName(QStringLiteral("1235"));
  folders_->setObjectName(QStringLiteral("1233"));
  files_->setObjectName(QStringLiteral("1242"));
  location_->setAccessibleName(QStringLiteral("フォルダー"));
  folders_->setAccessibleName(QStringLiteral("フォルダーの一覧"));
  files_->setAccessibleName(QStringLiteral("ファイルの一覧"));

  auto* grid = new QGridLayout;
  auto* location_label = new QLabel(QStringLiteral("フォルダー(&D)"), this);
  location_label->setBuddy(location_);
  grid->addWidget(location_label, 0, 0);
  grid->addWidget(location_, 0, 1, 1, 3);
  auto* folders_label = new QLabel(QStringLiteral("フォルダーの一覧(&L)"), this);
  folders_label->setBuddy(folders_);
  auto* files_label = new QLabel(QStringLiteral("ファイルの一覧(&F)"), this);
  files_label->setBuddy(files_);
  grid->addWidget(folders_label, 1, 0, 1, 2);
  grid->addWidget(files_label, 1, 2, 1, 2);
  grid->addWidget(folders_, 2, 0, 1, 2);
  grid->addWidget(files_, 2, 2, 1, 2);

  auto* form = new QFormLayout;
  // Made in field order, so shown_[f], kShownIds[f] and Label(f) stand for the same field;
  // SelectFile fills the boxes by that index.
  for (size_t f = 0; f < shown_.size(); ++f) {
    auto* text = new QLineEdit(this);
    text->setObjectName(QString::fromLatin1(kShownIds[f]));
    text->setReadOnly(true);
    text->setAccessibleName(Label(f));
    form->addRow(Label(f), text);
    shown_[f] = text;
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addLayout(form);
  layout->addWidget(Buttons(this, open_help, "HID00000116.HTM"));

  connect(location_, &QLineEdit::returnPressed, this, [this] { ChangeFolder(location_->text()); });
  connect(folders_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // The list also holds "..": from "/a/b" this gives "/a/b/..", which ChangeFolder resolves to
    // "/a". The item's text is read before the call, because Refill deletes the item.
    ChangeFolder(QDir(folder_).absoluteFilePath(item->text()));
  });
  connect(files_, &QListWidget::currentTextChanged, this, [this](const QString& name) {
    if (!name.isEmpty()) SelectFile(name);
  });
  // Needs the widgets above to exist, since it fills the lists; folder_ is empty until it
  // succeeds.
  ChangeFolder(QDir::currentPath());
  // When the list gains focus without a current row, it makes its first row current, and
  // currentTextChanged then shows that file.
  files_->setFocus();
}

void CatalogCopyDialog::keyPressEvent(QKeyEvent* event) {
  // Return in the location field or the folder list has changed the folder;
  // it must not press OK as well.
  bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The child widget handles the key first and then lets it rise to the dialog, where QDialog
  // would click the default button. With the focus elsewhere, as in the file list, Return still
  // does that.
  if (enter && (focusWidget() == location_ || focusWidget() == folders_)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool CatalogCopyDialog::ChangeFolder(const QString& folder) {
  QDir dir(folder);
  // Checked before anything is changed, so a refusal leaves folder_, both lists and the process's
  // folder alone, and the location field goes back to the last good folder.
  if (!dir.exists() || !dir.isReadable()) {
    messages_.Show({"該当ファイルまたはディレクトリがありません。", kApplicationName,
                    MessageIcon::kError, MessageButtons::kOk});
    location_->setText(folder_);
    return false;
  }
  // The canonical path is absolute and free of ".." and symbolic links, so SelectFile can build
  // file paths on it whatever form was typed.
  folder_ = dir.canonicalPath();
  QDir::setCurrent(folder_);
  Refill();
  return true;
}

void CatalogCopyDialog::Refill() {
  location_->setText(folder_);
  QDir dir(folder_);
  folders_->clear();
  // NoDot drops "." but keeps "..", the list's way up to the parent folder.
  folders_->addItems(dir.entryList(QDir::Dirs | QDir::NoDot, QDir::Name));
  // Keeps the list from reporting current-row changes to SelectFile while it is rebuilt. The shown
  // fields and block_ therefore stay those of the last file read, even after a change of folder.
  files_->blockSignals(true);
  files_->clear();
  // The name filter ignores case, so "TWO.VKA" is listed too. Files that cannot be both read and
  // written are left out.
  files_->addItems(dir.entryList({QStringLiteral("*.vka")},
                                 QDir::Files | QDir::Readable | QDir::Writable, QDir::Name));
  files_->blockSignals(false);
}

void CatalogCopyDialog::SelectFile(const QString& name) {
  std::string path = QDir(folder_).absoluteFilePath(name).toStdString();
  std::optional<std::string> block = ReadCatalogBlock(path, messages_);
  // A file that cannot be read leaves the shown catalog as it was.
  if (!block) return;
  // Kept as the raw block, since this is what the caller fetches through block() after OK; the
  // boxes receive a display form of it.
  block_ = std::move(block);
  std::array<std::string, CatalogRecord::kFieldCount> texts = DisplayCatalogBlock(*block_);
  for (size_t f = 0; f < shown_.size(); ++f) shown_[f]->setText(FromSjis(texts[f]));
}

// Dialog 112 -------------------------------------------------------------------

CatalogInputDialog::CatalogInputDialog(CatalogRecord& working, HelpOpener open_help,
                                       std::function<std::optional<std::string>()> copy_dialog,
                                       QWidget* parent)
    : QDialog(parent), working_(working), copy_dialog_(std::move(copy_dialog)) {
  setWindowTitle(QStringLiteral("目録入力"));
  auto* form = new QFormLayout;
  for (size_t f = 0; f < fields_.size(); ++f) {
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(kInputIds[f]));
    edit->setAccessibleName(Label(f));
    // Set per field because the slots differ in width; the edit owns its validator. The validator
    // checks typing, while setText goes past it.
    edit->setValidator(new SlotWidth(CatalogRecord::kSlots[f].width, edit));
    edit->setText(FromSjis(DisplayCatalogText(working.fields[f])));
    form->addRow(Label(f), edit);
    fields_[f] = edit;
  }
  QDialogButtonBox* buttons = Buttons(this, open_help, "editmenu.html");
  // ActionRole neither accepts nor rejects, so the input dialog stays open while the copy dialog
  // runs.
  QPushButton* copy =
      buttons->addButton(QStringLiteral("目録の複写"), QDialogButtonBox::ActionRole);
  copy->setObjectName(QStringLiteral("1260"));
  connect(copy, &QPushButton::clicked, this, &CatalogInputDialog::CopyCatalog);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

void CatalogInputDialog::CopyCatalog() {
  if (!copy_dialog_) return;
  std::optional<std::string> block = copy_dialog_();
  // Cancel in the copy dialog, or OK with no file read, ends here with the typed text kept.
  if (!block) return;
  std::array<std::string, CatalogRecord::kFieldCount> texts = DisplayCatalogBlock(*block);
  // Replaces the text of the boxes and leaves working_ alone, so Cancel can still discard the
  // copied catalog.
  for (size_t f = 0; f < fields_.size(); ++f) fields_[f]->setText(FromSjis(texts[f]));
}

void CatalogInputDialog::accept() {
  for (size_t f = 0; f < fields_.size(); ++f) {
    std::string text = platform::Utf8ToSjis(fields_[f]->text().toStdString());
    // Fits the encoded text to the slot once more, because text put in by setText was not held
    // back by the validator.
    text.resize(platform::SjisPrefixLength(text, CatalogRecord::kSlots[f].width));
    working_.fields[f] = std::move(text);
  }
  // Comes last: it ends exec() in RunCatalogCommand, which then reads the working record filled
  // above.
  QDialog::accept();
}

bool RunCatalogCommand(CatalogRecord& catalog, MessageHost& messages, HelpOpener open_help,
                       QWidget* parent) {
  // A separate copy, passed through the packed form, so the dialog edits what a block can hold and
  // the caller's record is untouched meanwhile. It must outlive the dialog, which keeps a
  // reference to it.
  CatalogRecord working = UnpackCatalog(PackCatalog(catalog));
  CatalogInputDialog dialog(
      working, open_help,
      [&messages, open_help, parent]() -> std::optional<std::string> {
        CatalogCopyDialog copy(messages, open_help, parent);
        if (copy.exec() != QDialog::Accepted) return std::nullopt;
        return copy.block();
      },
      parent);
  // On Cancel `catalog` has not been written to. OK returns true even if no text was altered.
  if (dialog.exec() != QDialog::Accepted) return false;
  catalog = UnpackCatalog(PackCatalog(working));
  return true;
}

}  // namespace rovo::ui
