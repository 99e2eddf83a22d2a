// Dialog 159 "頁削除の設定": the pages to delete. OK checks the range and
// stays open, after saying why, when it is wrong.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "rovo/core/commands/command_target.h"
#include "rovo/ui/dialogs/page_range_fields.h"

class QCheckBox;
class QLineEdit;

namespace rovo::ui {

class PageDeleteDialog : public QDialog {
 public:
  PageDeleteDialog(const commands::PageDeleteRequest& request, MessageHost& messages,
                   QWidget* parent = nullptr);

  // OK: checks the entry; closes the dialog when it is good.
  void TryAccept();
  std::optional<commands::PageDeleteChoice> choice() const { return choice_; }

  QCheckBox* all_box() const { return range_.all(); }
  QLineEdit* from_field() const { return range_.from(); }
  QLineEdit* to_field() const { return range_.to(); }
  // The help button opens "editmenu.html".
  std::function<void(const char* page)> open_help;

 private:
  commands::PageDeleteRequest request_;
  MessageHost& messages_;
  PageRangeFields range_;
  std::optional<commands::PageDeleteChoice> choice_;
};

std::optional<commands::PageDeleteChoice> AskPagesToDelete(
    const commands::PageDeleteRequest& request, MessageHost& messages, QWidget* parent);

}  // namespace rovo::ui
