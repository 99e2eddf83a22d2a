// The file commands of the short-text windows: a new short-text file, open,
// save as and save. Each choice goes through the file-select dialog; the
// file chosen is recorded as the short-text file of the current document.
#pragma once

#include <functional>
#include <string>

#include "rovo/core/common/message_box.h"
#include "rovo/core/files/file_commands_host.h"
#include "rovo/core/shorttext/short_text_store.h"

namespace rovo {

inline constexpr const char* kShortTextOverwriteQuestion =
    "同じ名前のファイルがあります。上書きしますか？";

// "memo" and "memo." become "memo.qpn"; other names stay as they are.
std::string WithShortTextExtension(const std::string& path);

// The short-text file a window starts with: the settings' default, or, when
// they have none yet, one in the configuration folder, which becomes the
// default.
std::string DefaultShortTextFile(OptionStore& options, const std::string& config_folder);

struct ShortTextFileParts {
  ShortTextStore& store;
  OptionStore& options;
  MessageHost& messages;
  FileChooser& chooser;
  // The path of the window's document ("" while it has none).
  std::function<std::string()> document_path;
};

class ShortTextFileCommands {
 public:
  explicit ShortTextFileCommands(ShortTextFileParts parts) : p_(std::move(parts)) {}

  // Each is true when the store now shows another file: the windows then
  // take the new title and draw their rows again.
  bool New();     // 40133
  bool Open();    // 40056
  void SaveAs();  // 40134: the store keeps its own file
  void Save();    // 57603

 private:
  // The dialog until a name is taken; false on cancel.
  bool ChooseTarget(int mode, std::string& target);

  ShortTextFileParts p_;
};

}  // namespace rovo
