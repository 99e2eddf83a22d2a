#include <filesystem>

#include "rovo/core/document/recovery.h"
#include "rovo/core/files/file_command_names.h"
#include "rovo/core/files/file_commands.h"
#include "rovo/core/files/left_safety_copies.h"
#include "rovo/core/settings/program_paths.h"

namespace rovo {

void FileCommands::NameUntitled() {
  untitled_ = true;
  placeholder_name_ = true;
  // The program's folder is not the user's to write on this system; the
  // document folder is where a save without renaming can land.
  p_.window.SetFilePath(UntitledName(NewBookFolder(options()), p_.processes.NextUntitledNumber()));
}

StartUpOutcome FileCommands::StartUp(const CommandLine& command_line) {
  OfferLeftSafetyCopies(p_.messages);
  if (command_line.kind == CommandLine::Kind::kEmpty && options().ResumeMode() == 0) {
    const std::string last = options().LastDocumentPath();
    std::error_code ignored;
    if (!last.empty() && std::filesystem::is_regular_file(last, ignored) &&
        !p_.processes.EditorShows(last) && OpenHere(last)) {
      p_.processes.SetCurrentFolder(FolderOf(last));
      return StartUpOutcome::kRunning;
    }
  }
  if (command_line.kind == CommandLine::Kind::kFile) {
    const std::string path = MatchingNameIgnoringCase(AbsolutePath(command_line.path));
    if (p_.processes.RaiseEditorWithFile(path)) return StartUpOutcome::kEndProcess;
    // A path that is not there leaves a new document rather than a window
    // without a name.
    if (OpenHere(path)) {
      if (command_line.page != 0) p_.window.CentreOnLine(command_line.page, command_line.line);
      p_.processes.SetCurrentFolder(FolderOf(path));
      return StartUpOutcome::kRunning;
    }
  }
  p_.processes.SetCurrentFolder(ProgramFolder());
  NameUntitled();
  if (command_line.kind == CommandLine::Kind::kPef) {
    ReadPefBook(AbsolutePath(command_line.path));
    return StartUpOutcome::kRunning;
  }
  if (command_line.kind == CommandLine::Kind::kTranscribe) {
    p_.window.TranscribeText(AbsolutePath(command_line.path));
    return StartUpOutcome::kRunning;
  }
  // An untitled book cut off by the end of a session comes back only here.
  if (OfferUntitledRecovery(p_.document, p_.catalog, p_.messages)) {
    p_.document.ResetView();
    p_.window.RedrawStatus();
    p_.window.RedrawScreen();
  }
  return StartUpOutcome::kRunning;
}

}  // namespace rovo
