// The window list dialog: one line per registered editor in slot order, this
// window's line selected; open (or a double click) brings the chosen editor
// to the top, close asks it to close. Nothing happens without a selection.
#pragma once

#include <QDialog>

#include <string>
#include <vector>

class QListWidget;
class QPushButton;

namespace rovo::ui {

class WindowListDialog : public QDialog {
 public:
  enum class Choice { kNone, kOpen, kClose };

  WindowListDialog(const std::vector<std::string>& lines, int selected, QWidget* parent = nullptr);

  Choice choice() const { return choice_; }
  // The chosen entry, or -1.
  int chosen() const { return chosen_; }
  QListWidget& list() { return *list_; }
  QPushButton& open_button() { return *open_; }
  QPushButton& close_button() { return *close_; }

 private:
  void Choose(Choice choice);

  QListWidget* list_ = nullptr;
  QPushButton* open_ = nullptr;
  QPushButton* close_ = nullptr;
  Choice choice_ = Choice::kNone;
  int chosen_ = -1;
};

}  // namespace rovo::ui
