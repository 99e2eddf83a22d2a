// Dialog 121 "指定頁へ移動": the page to jump to.
#pragma once

#include <QDialog>

class QLineEdit;

namespace rovo::ui {

class JumpDialog : public QDialog {
 public:
  explicit JumpDialog(QWidget* parent = nullptr);
  // The number typed; 0 for anything that is not an unsigned decimal number.
  unsigned Page() const;
  QLineEdit* field() const { return field_; }

 private:
  QLineEdit* field_;
};

// Shows the dialog; 0 on Cancel.
unsigned AskJumpPage(QWidget* parent);

// An unsigned decimal number, else 0.
unsigned ParsePageNumber(const QString& text);

}  // namespace rovo::ui
