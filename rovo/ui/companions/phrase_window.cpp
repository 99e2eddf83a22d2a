/*
 * The window is a view of a phrase book: each edit asks for cells through a replaceable callback,
 * changes the book, rebuilds the whole list from it and reports the book's message last. Rows show
 * readings but carry their cells, and it is by cells, not row numbers, that a choice survives a
 * rebuild. Buttons, keys and direct calls end in the same three edit methods, which check for
 * themselves whether the book may be edited.
 */
#include "rovo/ui/companions/phrase_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "hintora_word_file.h"
#include "platform/qt/accessible_window.h"
#include "platform/qt/readable_label.h"

namespace rovo::ui {
namespace {

// A row's visible text is its reading, so the cells are kept under this role for PhraseAt to read
// back.
constexpr int kPhraseRole = Qt::UserRole + 1;

QString Utf8(const char* text) {
  return QString::fromUtf8(text);
}

}  // namespace

PhraseWindow::PhraseWindow(const std::string& word_file, OptionStore& options,
                           MessageHost& messages, std::function<std::string()> suggestion)
    : QWidget(nullptr, Qt::Window),
      book_(word_file),
      translator_(options),
      messages_(messages),
      suggestion_(std::move(suggestion)) {
  // First: the reader's view of the window is made at its first change.
  platform::ExposeAsWindow(this);
  // The dialog is the default way to ask; SetAskPhrase puts another function in its place.
  ask_ = [this](const QString& title, const std::string& cells) {
    return AskInDialog(title, cells);
  };
  // The title carries an empty file name after the blank.
  setWindowTitle(Utf8(input_support::kPhraseWindowCaption) + QStringLiteral(" "));
  setAccessibleName(Utf8(input_support::kPhraseWindowCaption));
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(Utf8("語句(&L):"), this);
  list_ = new QListWidget(this);
  list_->setAccessibleName(Utf8("語句の一覧"));
  // The buddy is what lets the label's Alt+L move the focus to the list.
  label->setBuddy(list_);
  count_ = new QLabel(this);
  layout->addWidget(label);
  layout->addWidget(list_);
  layout->addWidget(count_);
  auto* buttons = new QHBoxLayout;
  add_ = new QPushButton(Utf8("追加(&A)..."), this);
  edit_ = new QPushButton(Utf8("編集(&E)..."), this);
  delete_ = new QPushButton(Utf8("削除(&D)"), this);
  auto* close = new QPushButton(Utf8("閉じる(&C)"), this);
  add_->setAccessibleName(Utf8("語句を追加"));
  edit_->setAccessibleName(Utf8("選んだ語句を編集"));
  delete_->setAccessibleName(Utf8("選んだ語句を削除"));
  close->setAccessibleName(Utf8("閉じる"));
  for (QPushButton* b : {add_, edit_, delete_, close}) buttons->addWidget(b);
  layout->addLayout(buttons);
  connect(add_, &QPushButton::clicked, this, [this] { AddPhrase(); });
  connect(edit_, &QPushButton::clicked, this, [this] { EditPhrase(); });
  connect(delete_, &QPushButton::clicked, this, [this] { DeletePhrase(); });
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  connect(list_, &QListWidget::itemActivated, this, [this] { EditPhrase(); });
  resize(420, 440);
  move(10, 100);
}

PhraseWindow::~PhraseWindow() = default;

void PhraseWindow::ShowActive() {
  // Taken before Fill clears the rows. The cells are kept because a reload can move the phrase to
  // another row.
  const std::string current = PhraseAt(list_->currentRow());
  const MessageRequest loaded = book_.Load();
  Fill(current);
  show();
  raise();
  activateWindow();
  list_->setFocus();
  // Comes last, so a message about loading finds the window already filled and shown.
  Report(loaded);
}

std::string PhraseWindow::PhraseAt(int row) const {
  // With nothing chosen currentRow() is -1, and item() gives null past the end; both end as an
  // empty string, which the edit methods take as no phrase.
  const QListWidgetItem* item = row >= 0 ? list_->item(row) : nullptr;
  return item ? item->data(kPhraseRole).toString().toStdString() : std::string();
}

QString PhraseWindow::Reading(const std::string& cells) {
  QString text = QString::fromStdU16String(translator_.ReadingText(cells));
  // Cells without a reading of their own come as braille-font glyphs, which
  // a plain font has not: show their cell codes.
  for (QChar& ch : text) {
    const char16_t unit = ch.unicode();
    // Maps the 64 glyphs onto 0x20..0x5F in order: U+E000 becomes a blank, and U+E021 becomes
    // 0x41, "A".
    if (unit >= 0xE000 && unit <= 0xE03F) ch = QChar(static_cast<char16_t>(0x20 + unit - 0xE000));
  }
  return text;
}

// Rebuilds every row and chooses the one whose cells equal `current`. If none does, as with an
// empty string, the first row is chosen.
void PhraseWindow::Fill(const std::string& current) {
  list_->clear();
  int current_row = 0;
  for (const std::string& phrase : book_.phrases()) {
    auto* item = new QListWidgetItem(Reading(phrase), list_);
    item->setData(kPhraseRole, QString::fromStdString(phrase));
    item->setToolTip(QString::fromStdString(phrase));
    // An item made with the list as its parent is already appended, so its row is the count less
    // one.
    if (phrase == current) current_row = list_->count() - 1;
  }
  if (list_->count() > 0) list_->setCurrentRow(current_row);
  count_->setText(Utf8("%1 語句").arg(list_->count()));
  for (QPushButton* b : {add_, edit_, delete_}) b->setEnabled(book_.editable());
  // Adding needs only an editable book; editing and deleting need a row as well, so these two are
  // narrowed after the loop.
  edit_->setEnabled(book_.editable() && list_->count() > 0);
  delete_->setEnabled(book_.editable() && list_->count() > 0);
}

// An empty text means there is nothing to tell; EditPhrase also reads it as success.
void PhraseWindow::Report(const MessageRequest& result) {
  if (!result.text.empty()) messages_.Show(result);
}

void PhraseWindow::AddPhrase() {
  // The Insert key gets here even while the button is disabled, so the book is asked again.
  if (!book_.editable()) return;
  // Calling an empty std::function throws, so without a suggestion the entry starts blank.
  const std::optional<std::string> cells =
      ask_(Utf8("語句の追加"), suggestion_ ? suggestion_() : std::string());
  if (!cells) return;
  const MessageRequest result = book_.Add(*cells);
  // The row is sought under PhraseOf's form of the cells, not the text as typed.
  Fill(hintora::PhraseOf(*cells));
  Report(result);
}

void PhraseWindow::EditPhrase() {
  const std::string old_phrase = PhraseAt(list_->currentRow());
  if (old_phrase.empty() || !book_.editable()) return;
  const std::optional<std::string> cells = ask_(Utf8("語句の編集"), old_phrase);
  // Unchanged cells count as a cancel, and the book is left alone.
  if (!cells || *cells == old_phrase) return;
  const MessageRequest result = book_.Replace(old_phrase, *cells);
  // Any message keeps the old phrase chosen. When KAZE becomes KAZEN without one, the choice
  // follows to KAZEN.
  Fill(result.text.empty() ? hintora::PhraseOf(*cells) : old_phrase);
  Report(result);
}

void PhraseWindow::DeletePhrase() {
  const int row = list_->currentRow();
  const std::string phrase = PhraseAt(row);
  if (phrase.empty() || !book_.editable()) return;
  // The list widget still has its old rows until Fill, so row + 1 names the following phrase:
  // deleting row 0 of three looks up old row 1.
  const MessageRequest result = book_.Remove(phrase);
  // The row that took its place stays chosen.
  Fill(PhraseAt(std::min(row + 1, list_->count() - 1)));
  Report(result);
}

// Qt passes a key up to the window only when the focused child has left it unhandled.
void PhraseWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Escape:
      hide();
      return;
    case Qt::Key_Delete:
      DeletePhrase();
      return;
    case Qt::Key_Insert:
      AddPhrase();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

// Cells are typed as their characters (North American Braille Computer
// Code); small letters are taken as capitals, and the reading shows below.
std::optional<std::string> PhraseWindow::AskInDialog(const QString& title,
                                                     const std::string& cells) {
  QDialog dialog(this);
  dialog.setWindowTitle(title);
  dialog.setAccessibleName(title);
  auto* grid = new QGridLayout(&dialog);
  auto* label = new QLabel(Utf8("点字(&B):"), &dialog);
  auto* edit = new QLineEdit(QString::fromStdString(cells), &dialog);
  edit->setAccessibleName(Utf8("語句の点字"));
  edit->setMaxLength(static_cast<int>(hintora::kMaxPhraseCells));
  // Blank to underscore are the 64 cell characters; a-z is let through only because show_reading
  // turns it into capitals.
  edit->setValidator(new QRegularExpressionValidator(
      QRegularExpression(QStringLiteral("[\\x20-\\x5Fa-z]*")), edit));
  label->setBuddy(edit);
  auto* reading_label = new QLabel(Utf8("読み:"), &dialog);
  auto* reading = new QLabel(&dialog);
  reading->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
  reading_label->setBuddy(reading);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  grid->addWidget(label, 0, 0);
  grid->addWidget(edit, 0, 1);
  grid->addWidget(reading_label, 1, 0);
  grid->addWidget(reading, 1, 1);
  grid->addWidget(buttons, 2, 0, 1, 2);
  auto show_reading = [this, edit, reading] {
    // setText moves the cursor to the end. Typing "a" after the K of "KZE" leaves it at 2, and it
    // must return there for typing to go on in the middle.
    const int cursor = edit->cursorPosition();
    edit->setText(edit->text().toUpper());
    edit->setCursorPosition(cursor);
    platform::SetReadableText(reading, Reading(edit->text().toStdString()), Utf8("語句の読み"));
  };
  // textEdited is not sent for setText, so the handler's own change does not call it again.
  connect(edit, &QLineEdit::textEdited, &dialog, show_reading);
  // Run once by hand, since prefilled cells send no such signal.
  show_reading();
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  edit->setFocus();
  // Cancelling gives nullopt, while OK on an empty field gives an empty string; callers see the
  // two as different answers.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return edit->text().toStdString();
}

}  // namespace rovo::ui
