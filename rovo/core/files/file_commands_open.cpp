/*
 * Routes each request for a book to a window and loads books into this one. The chooser, the
 * standard dialog and the recent list first store the current file's position, then pass a path to
 * DispatchOpen, which raises an editor, loads here through OpenHere or starts another editor.
 * OpenHere replaces the document, its marks, catalog and path, then restores the stored position.
 * PEF books and texts to transcribe go to a new editor by a command-line switch, and ReadPefBook
 * fills that editor's untitled book.
 */
#include <filesystem>

#include "rovo/core/document/recovery.h"
#include "rovo/core/document/vka_file.h"
#include "rovo/core/export/pef_file.h"
#include "rovo/core/files/file_command_names.h"
#include "rovo/core/files/file_commands.h"
#include "rovo/core/files/select_files_mode.h"
#include "rovo/core/settings/program_paths.h"

namespace rovo {
namespace {

// A folder, or a path whose status cannot be read, counts as missing.
bool Exists(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

}  // namespace

// The query also updates the flag: once it has seen a modified document, the answer stays false
// even if the mark is cleared later.
bool FileCommands::Untitled() {
  if (p_.document.marks().modified) untitled_ = false;
  return untitled_;
}

std::string FileCommands::OwnFile() const {
  return placeholder_name_ ? std::string() : p_.window.FilePath();
}

// Whatever can refuse the file runs before the first change to the window, so a false return
// leaves the old book intact. After that the function returns true, even if the load fails and an
// empty document is shown.
bool FileCommands::OpenHere(const std::string& path) {
  if (!Exists(path)) {
    p_.messages.Show({kFileNotFoundText + path, p_.window.Title(), MessageIcon::kInformation,
                      MessageButtons::kOk});
    return false;
  }
  // A refused file never becomes the window's file: the window keeps its
  // book (or stays untitled), so that no save can write over the file.
  std::string bytes;
  {
    BusyScope busy(p_.messages);
    if (!ReadDocumentFile(path, bytes, p_.messages)) return false;
  }
  untitled_ = false;
  placeholder_name_ = false;
  p_.window.DeleteShortTextWorkFile();
  p_.catalog = CatalogRecord{};
  p_.window.ResetEditorState();
  p_.document.marks() = DocumentMarks{};
  p_.document.ResetView();
  p_.window.SetFilePath(path);
  const std::string short_texts = options().ShortTextFileOf(path);
  if (!short_texts.empty()) p_.window.LoadShortTextFile(short_texts);
  p_.processes.PushRecentFile(path);
  // Out of memory midway must not leave the previous document's lines under
  // the new name, where the next save would write them over the file.
  if (!LoadDocumentFromBytes(path, bytes, p_.document, p_.catalog, p_.messages)) {
    p_.document.InitEmpty();
    p_.document.ResetView();
  } else if (OfferRecovery(path, p_.document, p_.catalog, p_.messages)) {
    p_.document.ResetView();
  }
  p_.window.RedrawStatus();
  p_.window.RedrawScreen();
  // Mode 2 leaves the view at its reset position.
  if (options().ResumeMode() != 2) RestorePosition(path);
  // The position was restored after the first redraw, so the screen has to be drawn again.
  p_.window.RedrawScreen();
  return true;
}

void FileCommands::RestorePosition(const std::string& path) {
  DocumentPosition pos;
  options().Position(path, pos);
  const int64_t lines = static_cast<int64_t>(p_.document.LineCount());
  if (pos.top_line < 0 || pos.caret_column < 0 || pos.caret_row < 0 || pos.top_line >= lines ||
      lines < int64_t{pos.top_line} + pos.caret_row) {
    pos = {0, 0, 1};
    options().SetPosition(path, pos);
  }
  p_.document.SetTopLine(static_cast<size_t>(pos.top_line));
  p_.document.SetCaret(static_cast<unsigned>(pos.caret_column),
                       static_cast<unsigned>(pos.caret_row));
}

// The raise comes first, so that a file already shown is not opened twice, even from an untitled
// window.
void FileCommands::DispatchOpen(const std::string& path) {
  if (p_.processes.RaiseEditorWithFile(path)) return;
  if (Untitled()) {
    OpenHere(path);
    return;
  }
  p_.processes.StartEditor(path);
}

void FileCommands::RememberFileState() {
  // An untitled name was never written: there is nothing to come back to.
  const std::string path = p_.window.FilePath();
  // The placeholder test is still needed after typing, when Untitled() is already false but the
  // name has no file behind it.
  if (Untitled() || placeholder_name_ || path.empty()) return;
  options().SetLastDocumentPath(path);
  const std::string short_texts = p_.window.ShortTextFile();
  if (!short_texts.empty()) options().SetShortTextFileOf(path, short_texts);
  options().SetPosition(path, {static_cast<int32_t>(p_.document.GetTopLine()),
                               static_cast<int32_t>(p_.document.CursorColumn()),
                               static_cast<int32_t>(p_.document.CursorRow())});
}

bool FileCommands::AskReload(const std::string& caption) {
  // An answer other than Yes keeps the book as it is.
  return p_.messages.Show({kReloadQuestion, caption, MessageIcon::kQuestion,
                           MessageButtons::kYesNo}) == MessageAnswer::kYes;
}

void FileCommands::New() {
  p_.processes.StartEditor("-N");
}

void FileCommands::TranscribeText() {
  if (!p_.chooser.SelectFiles(kSelectTranscribeText, DocumentDataFolder(options()))) return;
  const std::vector<std::string> files = p_.chooser.SelectedFiles();
  if (!files.empty()) p_.processes.StartEditor(kTranscribeSwitch + files.front());
}

// The window must already carry its untitled name, as StartUp arranges: the PEF path is not set as
// the window's path, and OwnFile stays empty.
void FileCommands::ReadPefBook(const std::string& path) {
  std::string vka;
  {
    BusyScope busy(p_.messages);
    if (!ReadPefAsVka(path, vka, p_.messages)) return;
  }
  if (!LoadDocumentFromBytes(path, vka, p_.document, p_.catalog, p_.messages)) {
    p_.document.InitEmpty();
  }
  // The mark also makes Untitled() false, so a later open cannot replace this book by loading over
  // it.
  p_.document.marks().modified = true;
  p_.document.ResetView();
  p_.window.RedrawStatus();
  p_.window.RedrawScreen();
}

void FileCommands::OpenWithChooser() {
  if (!Untitled()) RememberFileState();
  const std::string folder = FolderWithSeparator(p_.window.FilePath());
  if (!p_.chooser.SelectFiles(kSelectOpen, folder)) return;
  // With two VKA files chosen in an untitled window and neither shown elsewhere, the first loads
  // here, which ends the untitled state, and the second starts an editor.
  for (const std::string& chosen : p_.chooser.SelectedFiles()) {
    const std::string file = MatchingNameIgnoringCase(chosen);
    // A name with another extension ends the whole run; files handled before it stay open.
    if (!HasVkaExtension(file) && !HasPefExtension(file)) return;
    // Said here: another editor started for a missing file would be left
    // as an empty window.
    if (!Exists(file)) {
      p_.messages.Show({kFileNotFoundText + file, p_.window.Title(), MessageIcon::kInformation,
                        MessageButtons::kOk});
      return;
    }
    if (HasPefExtension(file)) {
      p_.processes.StartEditor(kPefSwitch + file);
      continue;
    }
    // The window's own file is handled before DispatchOpen, which has no step for reloading a
    // book.
    if (file == p_.window.FilePath() && !Untitled()) {
      if (AskReload("")) OpenHere(file);
      return;
    }
    DispatchOpen(file);
  }
}

void FileCommands::OpenWithStandardDialog() {
  if (!Untitled()) RememberFileState();
  std::optional<std::string> file = p_.chooser.StandardOpen();
  if (file && HasVkaExtension(*file)) DispatchOpen(*file);
}

void FileCommands::OpenRecent(int index) {
  if (!Untitled()) RememberFileState();
  const std::string file = p_.processes.RecentFile(index);
  if (file.empty()) return;
  // Unlike the chooser, this asks only when there are changes to lose; an unmodified own file goes
  // on to DispatchOpen.
  if (file == p_.window.FilePath() && p_.document.marks().modified) {
    if (AskReload(kApplicationName)) OpenHere(file);
    return;
  }
  DispatchOpen(file);
}

void FileCommands::OpenDropped(const std::vector<std::string>& files) {
  const std::string extension = options().DroppedFileExtension();
  for (const std::string& file : files) {
    // Files with another extension are passed over without a message, and the rest still open.
    if (ExtensionOf(file) == extension) DispatchOpen(file);
  }
}

}  // namespace rovo
