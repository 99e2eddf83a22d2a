// The settings dialog: five pages as tabs, opened on the page asked for,
// showing the stored values. OK checks every field, naming the first that
// cannot be stored, and then writes the values the user changed.
#pragma once

#include <QDialog>

#include <memory>
#include <vector>

#include "selvane/dialogs/field_control.h"
#include "selvane/user_layout.h"

class QTabWidget;

namespace selvane {

class UserLayoutEditor;

class SettingsDialog : public QDialog {
 public:
  SettingsDialog(int page, QWidget* parent = nullptr);
  ~SettingsDialog() override;

  QTabWidget* tabs() const { return tabs_; }
  UserLayoutEditor* user_layout() const { return user_layout_; }

  void accept() override;

 private:
  struct Entry {
    int page = 0;
    std::unique_ptr<FieldControl> control;
    // What the dialog opened with.
    int32_t shown_int = 0;
    std::string shown_text;
  };

  QWidget* BuildPage(int page);
  void FocusFirstControl(int page);
  // step +1 or -1, round the ends.
  void TurnPage(int step);
  // False (the message shown, the field focused) when a value cannot be stored.
  bool Refuse(int page, QWidget* focus, const std::string& message);

  QTabWidget* tabs_ = nullptr;
  UserLayoutEditor* user_layout_ = nullptr;
  UserLayout stored_layout_{};
  std::vector<Entry> entries_;
};

}  // namespace selvane
