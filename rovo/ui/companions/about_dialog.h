// Dialog 103 "ろーぼについて": the program's name and version, OK only.
#pragma once

#include <QDialog>

namespace rovo::ui {

class AboutDialog : public QDialog {
 public:
  explicit AboutDialog(QWidget* parent = nullptr);
};

}  // namespace rovo::ui
