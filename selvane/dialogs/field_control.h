// One row of a settings page: the label with its Alt shortcut and the control
// that edits the field, both named for screen readers by the plain label.
#pragma once

#include <QString>

#include <optional>
#include <string>

#include "selvane/settings_fields.h"

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QWidget;

namespace selvane {

class FieldControl {
 public:
  // Adds the row to `form`; widgets belong to the form's parent widget.
  FieldControl(const Field& field, QFormLayout& form);

  const Field& field() const { return field_; }
  QWidget* editor() const;

  void SetInt(int32_t value);
  void SetText(const std::string& text);

  // The value the user chose, or nothing with `message` set to why it
  // cannot be stored.
  std::optional<int32_t> Int(std::string& message) const;
  std::optional<std::string> Text(std::string& message) const;

  // Greyed with its label, for a field that another one switches off.
  void SetEnabled(bool enabled);

 private:
  void Browse();

  const Field& field_;
  QWidget* label_ = nullptr;
  QCheckBox* check_ = nullptr;
  QComboBox* combo_ = nullptr;
  QLineEdit* line_ = nullptr;
  QWidget* browse_ = nullptr;
};

// A refused value: the message with the warning icon over `parent`, whose
// window then takes the keys again.
void ShowRefusal(QWidget* parent, const QString& caption, const std::string& message);

// Paths travel as the file system's bytes, other text as UTF-8.
QString FromStored(const Field& field, const std::string& bytes);
std::string ToStored(const Field& field, const QString& text);

}  // namespace selvane
