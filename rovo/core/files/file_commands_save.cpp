#include "rovo/core/common/file_messages.h"
#include "rovo/core/document/vka_file.h"
#include "rovo/core/files/file_command_names.h"
#include "rovo/core/files/file_commands.h"
#include "rovo/core/files/select_files_mode.h"
#include "rovo/core/settings/program_paths.h"

namespace rovo {

bool FileCommands::ChooseSaveTarget(SaveDialog dialog, std::string& target) {
  const bool untitled = Untitled();
  if (dialog == SaveDialog::kStandard) {
    std::optional<std::string> chosen =
        p_.chooser.StandardSave(untitled ? std::string() : p_.window.FilePath());
    if (!chosen) return false;
    target = *chosen;
    return true;
  }
  // A new book's dialog opens in the folder its title names.
  const std::string initial =
      untitled ? FolderWithSeparator(p_.window.FilePath()) : p_.window.FilePath();
  if (!p_.chooser.SelectFiles(kSelectSave, initial)) return false;
  std::vector<std::string> chosen = p_.chooser.SelectedFiles();
  if (chosen.empty()) return false;
  target = SaveTargetPath(chosen.front());
  return true;
}

bool FileCommands::Save(SaveDialog dialog) {
  const bool takes_target_name = Untitled() || placeholder_name_;
  const std::optional<std::string> chosen = ChooseFileToWrite(
      p_.messages, {kOverwriteQuestion, "", MessageIcon::kQuestion, MessageButtons::kYesNoCancel},
      options().ConfirmOverwrite() != 0, [&]() -> std::optional<std::string> {
        std::string target;
        if (!ChooseSaveTarget(dialog, target)) return std::nullopt;
        return target;
      });
  if (!chosen) return false;
  const std::string& target = *chosen;
  p_.window.SaveShortTexts();
  p_.window.DeleteShortTextWorkFile();
  if (!SaveDocument(target, p_.document, p_.catalog, p_.messages)) return false;
  RememberFileState();
  p_.processes.PushRecentFile(target);
  // A document with a file of its own keeps it when a copy is saved under
  // another name; a new one takes the name it was saved under.
  if (takes_target_name) {
    untitled_ = false;
    placeholder_name_ = false;
    p_.window.SetFilePath(target);
  }
  p_.window.RedrawStatus();
  const std::string short_texts = options().ShortTextFileOf(target);
  if (!short_texts.empty() && short_texts != p_.window.ShortTextFile()) {
    p_.window.LoadShortTextFile(short_texts);
  }
  return true;
}

bool FileCommands::QuerySave() {
  const DocumentMarks& marks = p_.document.marks();
  const char* question = marks.modified         ? kSaveQuestion
                         : marks.height_changed ? kLinesChangedSaveQuestion
                         : marks.width_changed  ? kCellsChangedSaveQuestion
                                                : nullptr;
  if (!question) return true;
  switch (p_.messages.Show(
      {question, p_.window.Title(), MessageIcon::kQuestion, MessageButtons::kYesNoCancel})) {
    case MessageAnswer::kYes:
      // A layout change alone leaves no modified mark to tell a cancelled
      // save from a done one, so the save's own result decides.
      return Save(SaveDialog::kFileSelect) && !p_.document.marks().modified;
    case MessageAnswer::kNo:
      return true;
    default:
      return false;
  }
}

}  // namespace rovo
