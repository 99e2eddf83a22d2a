// The check list: every fault of the book in one accessible table (page,
// line, column, the fault in words; each row read as one sentence). Enter or
// a double click puts the editor's caret on the fault, F5 checks again, and
// the list follows the edits typed in the editor.
#pragma once

#include <QDialog>
#include <QTimer>

#include <vector>

#include "rovo/core/check/check_list.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace rovo::ui {

class EditorFrame;

class CheckListWindow : public QDialog {
 public:
  explicit CheckListWindow(EditorFrame& frame);

  // Checks the book again; the selected row stays where it was.
  void Refresh();
  // Takes the caret to the selected row's fault in the editor.
  void JumpToSelected();

  QTableWidget& table() { return *table_; }
  const std::vector<CheckFault>& faults() const { return faults_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  EditorFrame& frame_;
  QLabel* summary_ = nullptr;
  QTableWidget* table_ = nullptr;
  QTimer follow_timer_;
  std::vector<CheckFault> faults_;
};

// The tool menu's "チェックリスト...": opens the window, or raises it.
void ServeCheckListMenu(EditorFrame& frame);

}  // namespace rovo::ui
