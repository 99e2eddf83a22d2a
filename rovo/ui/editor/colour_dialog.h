// The colour dialog (dialog 144, "カラー設定"): the three colour schemes as
// radio buttons, the current one selected.
#pragma once

#include <QDialog>

class QRadioButton;

namespace rovo::ui {

class ColourDialog : public QDialog {
 public:
  ColourDialog(int scheme, QWidget* parent = nullptr);
  // The scheme of the selected button.
  int scheme() const;
  QRadioButton* button(int scheme) const { return buttons_[scheme]; }

 private:
  QRadioButton* buttons_[3];
};

}  // namespace rovo::ui
