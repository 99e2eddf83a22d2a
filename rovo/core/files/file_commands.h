// The file commands of one editor window: new, open (file-select dialog,
// standard dialog, recent files, dropped files), save, the question before
// closing, the remembered position per file and the command line at start.
// Each request to open a file decides where it opens: in the editor that
// already shows it, here when this window is untouched, or in a new editor.
#pragma once

#include <string>
#include <vector>

#include "rovo/core/catalog/catalog_record.h"
#include "rovo/core/common/message_box.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/files/command_line.h"
#include "rovo/core/files/file_commands_host.h"

namespace rovo {

inline constexpr const char* kFileNotFoundText = "ファイルが見つかりません。\n";
inline constexpr const char* kReloadQuestion = "ファイルは変更されています。読み込みなおしますか？";
inline constexpr const char* kOverwriteQuestion = "同じ名前のファイルがあります。上書きしますか？";
inline constexpr const char* kSaveQuestion = "編集中のファイルをセーブしますか？";
inline constexpr const char* kLinesChangedSaveQuestion =
    "行数が変更されています。編集中のファイルをセーブしますか？";
inline constexpr const char* kCellsChangedSaveQuestion =
    "マス数が変更されています。編集中のファイルをセーブしますか？";

struct FileCommandParts {
  BrailleDocument& document;
  CatalogRecord& catalog;
  MessageHost& messages;
  FileChooser& chooser;
  EditorProcesses& processes;
  FileWindow& window;
};

enum class SaveDialog { kFileSelect, kStandard };  // kMenuFileSave, kMenuFileSaveStandardDialog
enum class StartUpOutcome { kRunning, kEndProcess };

class FileCommands {
 public:
  explicit FileCommands(FileCommandParts parts) : p_(parts) {}

  // A new document that was neither loaded nor changed.
  bool Untitled();
  // The file the window's book belongs to; empty while it carries an
  // untitled name (its recovery copy is then one of its own).
  std::string OwnFile() const;

  void New();
  // A text file chosen with the file-select dialog, transcribed in a new
  // editor of its own, as a new book opens.
  void TranscribeText();
  // The untitled book becomes the PEF file's pages and catalog, marked
  // modified: it is saved as a VKA under a name of its own, never over
  // the PEF.
  void ReadPefBook(const std::string& path);
  void OpenWithChooser();
  void OpenWithStandardDialog();
  void OpenRecent(int index);  // 0..3
  void OpenDropped(const std::vector<std::string>& files);
  // True when the document was written.
  bool Save(SaveDialog dialog);

  // Opens the file in this window; false when it does not exist or is
  // refused (unreadable, not a VKA book), leaving the window as it was.
  bool OpenHere(const std::string& path);
  void DispatchOpen(const std::string& path);
  void RememberFileState();
  // False when the user cancelled: the caller stays as it is.
  bool QuerySave();
  // The command line, once, at the window's first paint.
  StartUpOutcome StartUp(const CommandLine& command_line);

 private:
  OptionStore& options() { return p_.document.options(); }
  bool AskReload(const std::string& caption);
  void RestorePosition(const std::string& path);
  bool ChooseSaveTarget(SaveDialog dialog, std::string& target);
  void NameUntitled();

  FileCommandParts p_;
  bool untitled_ = false;
  // The window carries an untitled name: no file of its own was loaded or
  // written yet, even after typing.
  bool placeholder_name_ = false;
};

}  // namespace rovo
