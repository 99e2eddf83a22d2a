/*
 * Builds one form row from a field description and carries its value between widget and caller.
 * The constructor makes exactly one editing widget, a check box, a combo box or a line edit, and
 * the later methods branch on which of the three pointers is set. A dialog fills the row with
 * SetInt or SetText when it opens and reads it with Int or Text on OK. Nothing here touches the
 * store: a value that cannot be kept comes back as nullopt with a message for ShowRefusal.
 */
#include "selvane/dialogs/field_control.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace selvane {
namespace {

bool IsPath(const Field& field) {
  return field.control == Control::kFolder || field.control == Control::kFile;
}

}  // namespace

void ShowRefusal(QWidget* parent, const QString& caption, const std::string& message) {
  // Blocks until the user closes the message, so callers set the focus only after this function
  // returns.
  QMessageBox::warning(parent, caption, QString::fromStdString(message));
  parent->window()->activateWindow();
}

QString FromStored(const Field& field, const std::string& bytes) {
  return IsPath(field) ? QFile::decodeName(QByteArray::fromStdString(bytes))
                       : QString::fromStdString(bytes);
}

std::string ToStored(const Field& field, const QString& text) {
  return IsPath(field) ? QFile::encodeName(text).toStdString() : text.toStdString();
}

// The field is kept by reference and must outlive the row; the constant page tables do.
FieldControl::FieldControl(const Field& field, QFormLayout& form) : field_(field) {
  QWidget* parent = form.parentWidget();
  const QString label = QString::fromUtf8(field.label);
  const QString name = QString::fromStdString(PlainLabel(field.label));
  if (field.control == Control::kFlag) {
    check_ = new QCheckBox(label, parent);
    check_->setAccessibleName(name);
    form.addRow(check_);
    // label_ stays null for a flag, because the check box carries its own text.
    return;
  }
  auto* text_label = new QLabel(label, parent);
  label_ = text_label;
  QWidget* row = nullptr;
  if (field.control == Control::kChoice) {
    combo_ = new QComboBox(parent);
    for (const char* choice : field.choices) combo_->addItem(QString::fromUtf8(choice));
    combo_->setAccessibleName(name);
    text_label->setBuddy(combo_);
    row = combo_;
  } else {
    line_ = new QLineEdit(parent);
    line_->setAccessibleName(name);
    text_label->setBuddy(line_);
    row = line_;
    if (field.control == Control::kNumber) {
      line_->setInputMethodHints(Qt::ImhDigitsOnly);
      line_->setMaximumWidth(line_->fontMetrics().horizontalAdvance(QStringLiteral("0")) * 8);
    }
    if (IsPath(field)) {
      auto* box = new QWidget(parent);
      auto* layout = new QHBoxLayout(box);
      layout->setContentsMargins(0, 0, 0, 0);
      line_->setParent(box);
      layout->addWidget(line_, 1);
      auto* button = new QPushButton(QStringLiteral("参照..."), box);
      button->setAccessibleName(name + QStringLiteral("の参照"));
      // An auto-default button could take Enter away from the dialog's OK.
      button->setAutoDefault(false);
      // The lambda holds this, so the object must not move while the button can be clicked; the
      // dialogs keep each row behind a unique_ptr.
      QObject::connect(button, &QPushButton::clicked, [this] { Browse(); });
      layout->addWidget(button);
      browse_ = button;
      row = box;
    }
  }
  form.addRow(text_label, row);
}

QWidget* FieldControl::editor() const {
  if (check_) return check_;
  if (combo_) return combo_;
  return line_;
}

void FieldControl::SetInt(int32_t value) {
  if (check_) {
    // Only 1 ticks the box; any other number shows as off and reads back as 0.
    check_->setChecked(value == 1);
  } else if (combo_) {
    // A value no choice names (a damaged store) shows the first choice.
    combo_->setCurrentIndex(value >= 0 && value < combo_->count() ? value : 0);
  } else if (line_) {
    line_->setText(QString::number(value));
  }
}

void FieldControl::SetText(const std::string& text) {
  if (line_) line_->setText(FromStored(field_, text));
}

std::optional<int32_t> FieldControl::Int(std::string& message) const {
  if (check_) return check_->isChecked() ? 1 : 0;
  // The value is the position in the choice list, so reordering a list changes what saved numbers
  // mean.
  if (combo_) return combo_->currentIndex();
  const NumberCheck check = CheckNumber(field_, line_->text().toStdString());
  if (!check.value) message = check.message;
  return check.value;
}

// Needs a row with a line edit. The slash is added before the check and counts towards the limit:
// a folder of 259 bytes typed without one grows to 260 and is refused.
std::optional<std::string> FieldControl::Text(std::string& message) const {
  std::string text = ToStored(field_, line_->text().trimmed());
  // Folders are kept with their separator, as the editor composes paths.
  if (field_.control == Control::kFolder && !text.empty() && !text.ends_with('/')) text += '/';
  message = CheckText(field_, text);
  if (!message.empty()) return std::nullopt;
  return text;
}

void FieldControl::SetEnabled(bool enabled) {
  if (label_) label_->setEnabled(enabled);
  editor()->setEnabled(enabled);
  if (browse_) browse_->setEnabled(enabled);
}

void FieldControl::Browse() {
  const QString current = line_->text().trimmed();
  const QString caption = QString::fromStdString(PlainLabel(field_.label));
  const QString chosen =
      field_.control == Control::kFolder
          ? QFileDialog::getExistingDirectory(line_, caption, current)
          : QFileDialog::getOpenFileName(
                line_, caption, current,
                QStringLiteral("短文ファイル (*.QPN *.qpn *.TDF *.tdf);;すべてのファイル (*)"));
  // Cancel returns an empty string and leaves the text alone. A chosen folder gets its final slash
  // later, in Text().
  if (!chosen.isEmpty()) line_->setText(chosen);
  line_->setFocus();
}

}  // namespace selvane
