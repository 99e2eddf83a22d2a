#include "selvane/dialogs/settings_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include "selvane.h"
#include "selvane/dialogs/user_layout_editor.h"
#include "selvane/field_values.h"

namespace selvane {
namespace {

constexpr char kReadAtStartNotice[] = "の変更は、次にろーぼを起動したときから有効になります。";

constexpr int kKeyInputPage = 0;
// The getter's ordinal; accept() adds 1 for the setter.
constexpr int kUserLayoutOrdinal = 91;

// Decides which half of an Entry is in use and whether Text() or Int() may be called on its row,
// so filling and reading must both ask it.
bool IsText(const Field& field) {
  return field.control == Control::kFolder || field.control == Control::kFile ||
         field.control == Control::kText;
}

UserLayout StoredUserLayout() {
  UserLayout layout{};
  SelvaneGetBlock(kUserLayoutOrdinal, layout.data(), static_cast<int32_t>(layout.size()));
  return layout;
}

}  // namespace

SettingsDialog::SettingsDialog(int page, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("環境設定"));
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabWidget(this);
  tabs_->setAccessibleName(QStringLiteral("設定のページ"));
  // Every page's tab in sight: scroll buttons would hide some and sit in
  // the Tab chain without a use for the keyboard (Ctrl+Tab turns pages).
  tabs_->setUsesScrollButtons(false);
  for (int p = 0; p < kSettingsPageCount; ++p) {
    tabs_->addTab(BuildPage(p), QString::fromUtf8(SettingsPage(p).title));
  }
  tabs_->setCurrentIndex(page >= 0 && page < kSettingsPageCount ? page : 0);
  layout->addWidget(tabs_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  // Shortcuts of the whole window, since a combo box or a key button with the
  // focus would take these keys for itself before the tabs see them.
  const std::pair<QKeyCombination, int> turns[] = {
      {Qt::CTRL | Qt::Key_Tab, 1},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
      {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
      {Qt::CTRL | Qt::Key_PageDown, 1},
      {Qt::CTRL | Qt::Key_PageUp, -1},
  };
  for (const auto& [keys, step] : turns) {
    auto* shortcut = new QShortcut(QKeySequence(keys), this);
    connect(shortcut, &QShortcut::activated, this, [this, step = step] { TurnPage(step); });
  }
  // The keyboard starts on the first control of the page asked for.
  FocusFirstControl(tabs_->currentIndex());
}

SettingsDialog::~SettingsDialog() = default;

QWidget* SettingsDialog::BuildPage(int page) {
  const Page& content = SettingsPage(page);
  // Made without a parent; addTab takes ownership.
  auto* widget = new QWidget;
  auto* layout = new QVBoxLayout(widget);
  auto* prompt = new QLabel(QString::fromUtf8(content.prompt), widget);
  prompt->setWordWrap(true);
  layout->addWidget(prompt);
  auto* form_widget = new QWidget(widget);
  auto* form = new QFormLayout(form_widget);
  form->setContentsMargins(0, 0, 0, 0);
  for (const Field& field : content.fields) {
    Entry entry;
    entry.page = page;
    entry.control = std::make_unique<FieldControl>(field, *form);
    if (IsText(field)) {
      entry.shown_text = ReadText(field);
      entry.control->SetText(entry.shown_text);
    } else {
      entry.shown_int = ReadInt(field);
      entry.control->SetInt(entry.shown_int);
    }
    // Growing the vector moves the entries, but each FieldControl stays where it is on the heap,
    // which its browse button relies on.
    entries_.push_back(std::move(entry));
  }
  layout->addWidget(form_widget);
  // This is the one place that sets user_layout_, and accept() uses it without a null test, so
  // page 0 must be built in the constructor.
  if (page == kKeyInputPage) {
    stored_layout_ = StoredUserLayout();
    user_layout_ = new UserLayoutEditor(stored_layout_, widget);
    layout->addWidget(user_layout_);
  }
  layout->addStretch(1);
  return widget;
}

void SettingsDialog::FocusFirstControl(int page) {
  for (const Entry& entry : entries_) {
    if (entry.page == page) {
      entry.control->editor()->setFocus();
      return;
    }
  }
}

void SettingsDialog::TurnPage(int step) {
  QWidget* focus = focusWidget();
  const bool on_page = focus && tabs_->currentWidget()->isAncestorOf(focus);
  // Let go of the old page's control first: the tabs would otherwise focus
  // the control last used on the new page before its first, and a screen
  // reader would say both.
  if (on_page) focus->clearFocus();
  tabs_->setCurrentIndex((tabs_->currentIndex() + step + tabs_->count()) % tabs_->count());
  if (on_page) FocusFirstControl(tabs_->currentIndex());
}

bool SettingsDialog::Refuse(int page, QWidget* focus, const std::string& message) {
  // The tab is turned first, so that the refused field is in view behind the message and can take
  // the focus afterwards.
  tabs_->setCurrentIndex(page);
  ShowRefusal(this, windowTitle(), message);
  if (focus) focus->setFocus();
  return false;
}

void SettingsDialog::accept() {
  // Everything is checked before anything is written: a refused page leaves
  // the store as it was.
  std::vector<std::pair<const Entry*, std::string>> texts;
  std::vector<std::pair<const Entry*, int32_t>> ints;
  for (const Entry& entry : entries_) {
    std::string message;
    if (IsText(entry.control->field())) {
      std::optional<std::string> text = entry.control->Text(message);
      if (!text) return void(Refuse(entry.page, entry.control->editor(), message));
      texts.emplace_back(&entry, *text);
    } else {
      std::optional<int32_t> value = entry.control->Int(message);
      if (!value) return void(Refuse(entry.page, entry.control->editor(), message));
      ints.emplace_back(&entry, *value);
    }
  }
  const UserLayout& layout = user_layout_->layout();
  if (std::string message = CheckUserLayout(layout); !message.empty()) {
    return void(Refuse(kKeyInputPage, user_layout_->slot_button(0), message));
  }
  // Only what the user changed is written, so that a value another editor
  // changed meanwhile is not put back.
  std::string read_at_start;  // the changed settings the editor reads when it starts
  const auto changed = [&read_at_start](const Field& field) {
    if (field.read_at_start) read_at_start += "「" + PlainLabel(field.label) + "」";
  };
  for (const auto& [entry, value] : ints) {
    if (entry->shown_int == value) continue;
    WriteInt(entry->control->field(), value);
    changed(entry->control->field());
  }
  for (const auto& [entry, text] : texts) {
    if (entry->shown_text == text) continue;
    WriteText(entry->control->field(), text);
    changed(entry->control->field());
  }
  if (layout != stored_layout_) {
    SelvaneSetBlock(kUserLayoutOrdinal + 1, layout.data(), static_cast<int32_t>(layout.size()));
  }
  // Every other setting takes effect at once; these wait for the next start.
  if (!read_at_start.empty()) {
    QMessageBox::information(this, windowTitle(),
                             QString::fromStdString(read_at_start + kReadAtStartNotice));
  }
  QDialog::accept();
}

}  // namespace selvane
