/*
 * Lets the user pick another file and a page range, then hands both to the page routine that
 * inserts into the document or writes out of it. Both commands take the same path: file chooser,
 * questions, range dialog, page routine. A refusal at one of the earlier steps ends the command
 * with false before the page routine runs. The answer about "all" pages goes into the document's
 * options and is offered again the next time.
 */
#include "rovo/core/commands/page_file_commands.h"

#include "platform/process_paths.h"
#include "rovo/core/common/file_messages.h"
#include "rovo/core/files/file_command_names.h"
#include "rovo/core/files/file_commands.h"
#include "rovo/core/files/select_files_mode.h"
#include "rovo/core/pages/page_files.h"
#include "rovo/core/settings/program_paths.h"

namespace rovo::commands {
namespace {

constexpr const char* kCellsQuestion =
    "マス数が一致しません。\n"
    "マス数を現在編集中データと同じマス数としてデータを読み込みますか？\n\n"
    "（読み込むデータのマス数が編集中のデータのマス数より大きい場合は、\n"
    "データの右側のあふれた部分は削除されます。）";
constexpr const char* kLinesQuestion =
    "行数が一致しません。\n"
    "行数を現在編集中データと同じ行数としてデータを読み込みますか？";

// The chooser starts beside the current document; one that is untitled or has no path falls back
// to the data folder taken from the options.
std::string StartFolder(const PageFileParts& parts) {
  return parts.untitled || parts.document_path.empty()
             ? DocumentDataFolder(parts.document.options())
             : FolderWithSeparator(parts.document_path);
}

// The first chosen file as a VKA path: the extension added where there is
// none (".vka" as the save command adds it, or ".VKA" where only that file
// exists: names differ by case here); nothing for another extension.
std::optional<std::string> ChosenVka(FileChooser& chooser, bool pef_too = false) {
  std::vector<std::string> chosen = chooser.SelectedFiles();
  if (chosen.empty()) return std::nullopt;
  std::string path = chosen.front();
  if (ExtensionOf(path).empty()) {
    // Upper case wins only as the sole match: "a" becomes a.VKA when just that file exists, and
    // a.vka when both or neither exist, so a new file gets the lower-case extension.
    bool upper = !platform::FileExists(path + ".vka") && platform::FileExists(path + ".VKA");
    path += upper ? ".VKA" : ".vka";
  }
  // Tested after an extension was added, so a bare name passes. Write-out alone sets pef_too;
  // insertion takes VKA files only.
  if (!HasVkaExtension(path) && !(pef_too && HasPefExtension(path))) return std::nullopt;
  return path;
}

bool AskYes(const PageFileParts& parts, const char* text) {
  return parts.messages.Show({text, parts.window_title, MessageIcon::kQuestion,
                              MessageButtons::kYesNo}) == MessageAnswer::kYes;
}

// The file must exist before its layout is read. Each question comes only for a measure that
// differs, cells first, so a file that differs in both needs two Yes answers.
std::optional<std::string> ChooseInsertedFile(const PageFileParts& parts) {
  if (!parts.chooser.SelectFiles(kSelectInsert, StartFolder(parts))) return std::nullopt;
  std::optional<std::string> path = ChosenVka(parts.chooser);
  if (!path) return std::nullopt;
  if (!platform::FileExists(*path)) {
    parts.messages.Show({"ファイルが見つかりません。", parts.window_title,
                         MessageIcon::kInformation, MessageButtons::kOk});
    return std::nullopt;
  }
  std::optional<VkaLayout> layout = ReadFileLayout(*path, parts.messages);
  if (!layout) return std::nullopt;
  DocumentLayout current = parts.document.Layout();
  if (layout->cells_per_line != current.cells_per_line && !AskYes(parts, kCellsQuestion)) {
    return std::nullopt;
  }
  if (layout->lines_per_page != current.lines_per_page && !AskYes(parts, kLinesQuestion)) {
    return std::nullopt;
  }
  return path;
}

std::optional<std::string> ChooseWriteOutTarget(const PageFileParts& parts) {
  const std::string folder = StartFolder(parts);
  // The lambda holds folder and parts by reference; both live until ChooseFileToWrite returns. It
  // gives nothing on Cancel or for an extension that ChosenVka refuses.
  return ChooseFileToWrite(
      parts.messages,
      {kOverwriteQuestion, kApplicationName, MessageIcon::kQuestion, MessageButtons::kYesNoCancel},
      parts.document.options().ConfirmOverwrite() == 1, [&]() -> std::optional<std::string> {
        if (!parts.chooser.SelectFiles(kSelectWriteOut, folder)) return std::nullopt;
        return ChosenVka(parts.chooser, true);
      });
}

}  // namespace

std::string ShownFileName(const std::string& path) {
  std::string name = FileNameOf(path);
  return name == "__VKA.TMP" ? std::string() : name;
}

bool InsertFileCommand(const PageFileParts& parts) {
  std::optional<std::string> path = ChooseInsertedFile(parts);
  if (!path) return false;
  std::optional<size_t> pages = CountFilePages(*path, parts.messages);
  if (!pages) return false;
  BrailleDocument& document = parts.document;
  OptionStore& options = document.options();
  PageFileRequest request{ShownFileName(*path),
                          ShownFileName(parts.document_path),
                          1,
                          *pages,
                          *pages,
                          options.InsertAllPages() == 1,
                          document.CaretPage(),
                          document.PageCount()};
  std::optional<PageFileChoice> choice = parts.range_dialog(request);
  if (!choice) return false;
  options.SetInsertAllPages(choice->all ? 1 : 0);
  bool was_modified = document.marks().modified;
  // Cleared so that a set mark after InsertPages means that pages went in; this is how the command
  // gets its result.
  document.marks().modified = false;
  InsertPages(document, {*path, choice->range.from, choice->range.to, choice->range.before},
              parts.messages);
  bool inserted = document.marks().modified;
  // The earlier mark has to come back: a document with unsaved changes stays modified even when
  // nothing was inserted, while the return value speaks of this insertion alone.
  document.marks().modified = was_modified || inserted;
  return inserted;
}

bool WriteOutCommand(const PageFileParts& parts) {
  std::optional<std::string> target = ChooseWriteOutTarget(parts);
  if (!target) return false;
  BrailleDocument& document = parts.document;
  OptionStore& options = document.options();
  // With the caret on page 3 of 10 the dialog offers 3 to 10, and 10 pages for "all". The empty
  // before_page marks a request without an insertion point.
  PageFileRequest request{ShownFileName(parts.document_path),
                          ShownFileName(*target),
                          document.CaretPage(),
                          document.PageCount(),
                          document.PageCount(),
                          options.WriteOutAllPages() == 1,
                          std::nullopt,
                          document.PageCount()};
  std::optional<PageFileChoice> choice = parts.range_dialog(request);
  if (!choice) return false;
  // Stored as soon as the dialog is confirmed, so the choice is kept even if writing then fails.
  options.SetWriteOutAllPages(choice->all ? 1 : 0);
  return WritePages(document, {*target, choice->range.from, choice->range.to}, parts.catalog,
                    parts.messages);
}

}  // namespace rovo::commands
