// Serves the editor window's book-level menu items: file insertion,
// write-out, kana export and the catalog. (The page-number items are
// served by their keyboard commands 13 and 23, as the command table says.)
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "rovo/core/commands/page_file_commands.h"
#include "rovo/core/files/file_commands_host.h"

namespace rovo {
class FileCommands;
}

namespace rovo::ui {

class EditorFrame;
class QtMessageHost;

class FrameBookCommands {
 public:
  // Both must outlive this object.
  FrameBookCommands(EditorFrame& frame, FileCommands& files);
  ~FrameBookCommands();

  // Tests script the dialogs; by default they are the real ones.
  void SetChooser(FileChooser* chooser) { chooser_ = chooser; }
  void SetRangeDialog(commands::PageFileDialog dialog) { range_dialog_ = std::move(dialog); }
  void SetKanaExportDialog(std::function<bool(std::array<int32_t, 12>&)> dialog) {
    kana_dialog_ = std::move(dialog);
  }

 private:
  commands::PageFileParts Parts(int dialog_id);
  void InsertFile();
  void WriteOut();
  void ExportKana();
  void EditCatalog();

  EditorFrame& frame_;
  FileCommands& files_;
  std::unique_ptr<QtMessageHost> messages_;
  std::unique_ptr<FileChooser> own_chooser_;
  FileChooser* chooser_;
  commands::PageFileDialog range_dialog_;
  std::function<bool(std::array<int32_t, 12>&)> kana_dialog_;
};

}  // namespace rovo::ui
