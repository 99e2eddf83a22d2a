// Dialogs 157 "ファイルの差し込み" and 158 "ファイルの書き出し": the pages of
// a file insertion or a write-out. OK checks the range and stays open, after
// saying why, when it is wrong.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "rovo/core/commands/page_file_commands.h"
#include "rovo/ui/dialogs/page_range_fields.h"

class QCheckBox;
class QLineEdit;

namespace rovo::ui {

class PageFileDialog : public QDialog {
 public:
  enum Kind { kInsert = 157, kWriteOut = 158 };
  PageFileDialog(Kind kind, const commands::PageFileRequest& request, MessageHost& messages,
                 QWidget* parent = nullptr);

  void TryAccept();
  std::optional<commands::PageFileChoice> choice() const { return choice_; }

  QCheckBox* all_box() const { return range_.all(); }
  QLineEdit* from_field() const { return range_.from(); }
  QLineEdit* to_field() const { return range_.to(); }
  QLineEdit* before_field() const { return before_; }  // insertion only
  // The help button opens "filemenu.html".
  std::function<void(const char* page)> open_help;

 private:
  commands::PageFileRequest request_;
  MessageHost& messages_;
  PageRangeFields range_;
  QLineEdit* before_ = nullptr;
  std::optional<commands::PageFileChoice> choice_;
};

std::optional<commands::PageFileChoice> AskPageFileRange(
    PageFileDialog::Kind kind, const commands::PageFileRequest& request, MessageHost& messages,
    QWidget* parent, std::function<void(const char*)> open_help);

}  // namespace rovo::ui
