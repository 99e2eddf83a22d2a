/*
 * Carries out the file commands of the short-text windows by joining the file dialog, the settings
 * and the store. New and SaveAs get their target from ChooseTarget, whereas Open takes an existing
 * file and checks its extension. The three then record the choice under the document's path before
 * the store reads or writes.
 */
#include "rovo/core/shorttext/short_text_files.h"

#include "rovo/core/common/file_messages.h"
#include "rovo/core/files/select_files_mode.h"
#include "rovo/core/settings/program_paths.h"

namespace rovo {
namespace {

bool IsShortTextExtension(const std::string& path) {
  std::string extension = ExtensionOf(path);
  // Folds ASCII letters alone, so ".qpn" and ".Qpn" both match ".QPN" and other bytes stay as they
  // are.
  for (char& c : extension) c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  return extension == ".QPN" || extension == ".TDF";
}

}  // namespace

std::string WithShortTextExtension(const std::string& path) {
  // Only the file name is searched for a point: "/a.b/memo" has no extension and becomes
  // "/a.b/memo.qpn".
  const std::string extension = ExtensionOf(path);
  if (extension.empty()) return path + ".qpn";
  if (extension == ".") return path + "qpn";
  return path;
}

std::string DefaultShortTextFile(OptionStore& options, const std::string& config_folder) {
  // The empty document path is the settings key of the default file.
  std::string file = options.ShortTextFileOf("");
  if (file.empty()) {
    file = config_folder + "rovo.qpn";
    options.SetShortTextFileOf("", file);
  }
  return file;
}

bool ShortTextFileCommands::ChooseTarget(int mode, std::string& target) {
  const std::optional<std::string> chosen =
      ChooseFileToWrite(p_.messages,
                        {kShortTextOverwriteQuestion, kApplicationName, MessageIcon::kQuestion,
                         MessageButtons::kYesNoCancel},
                        p_.options.ConfirmOverwrite() != 0, [&]() -> std::optional<std::string> {
                          if (!p_.chooser.SelectFiles(mode, p_.store.FilePath()))
                            return std::nullopt;
                          const std::vector<std::string> files = p_.chooser.SelectedFiles();
                          if (files.empty()) return std::nullopt;
                          // The extension is added before the name is handed back, so the
                          // overwrite question concerns the file that will really be written.
                          return WithShortTextExtension(files.front());
                        });
  if (!chosen) return false;
  target = *chosen;
  return true;
}

bool ShortTextFileCommands::New() {
  std::string target;
  if (!ChooseTarget(kSelectShortTextNew, target)) return false;
  // The path is set before saving because SaveFile without an argument writes to it, and the keys
  // are reset first so the new file starts with empty values.
  p_.store.SetFilePath(target);
  p_.options.SetShortTextFileOf(p_.document_path(), target);
  p_.store.ResetKeys();
  p_.store.SaveFile();
  return true;
}

bool ShortTextFileCommands::Open() {
  if (!p_.chooser.SelectFiles(kSelectShortTextOpen, p_.store.FilePath())) return false;
  const std::vector<std::string> files = p_.chooser.SelectedFiles();
  // A file of another type is turned down without a message, leaving settings and store unchanged.
  if (files.empty() || !IsShortTextExtension(files.front())) return false;
  const std::string& file = files.front();
  p_.options.SetShortTextFileOf(p_.document_path(), file);
  p_.store.OpenFile(file);
  return true;
}

void ShortTextFileCommands::SaveAs() {
  std::string target;
  if (!ChooseTarget(kSelectShortTextSaveAs, target)) return;
  p_.options.SetShortTextFileOf(p_.document_path(), target);
  p_.store.SaveFile(target);
}

void ShortTextFileCommands::Save() {
  p_.store.SaveFile();
}

}  // namespace rovo
