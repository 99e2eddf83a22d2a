// What the file commands need from outside the document: the file dialogs,
// the other editor processes and the shared lists, and the window that shows
// the document. The program gives real ones; tests give scripted ones.
// Paths are UTF-8 here.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rovo {

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // The file-select dialog in one of its modes; true when the user chose.
  virtual bool SelectFiles(int mode, const std::string& initial_path) = 0;
  virtual std::vector<std::string> SelectedFiles() = 0;
  // The desktop's own open and save dialogs for VKA files; empty when cancelled.
  virtual std::optional<std::string> StandardOpen() = 0;
  virtual std::optional<std::string> StandardSave(const std::string& initial_path) = 0;
};

class EditorProcesses {
 public:
  virtual ~EditorProcesses() = default;
  virtual bool EditorShows(const std::string& path) = 0;
  // Brings the editor window whose title shows the file to the top; false
  // when no editor shows it.
  virtual bool RaiseEditorWithFile(const std::string& path) = 0;
  // Starts another editor with one command-line argument; failures are silent.
  virtual void StartEditor(const std::string& argument) = 0;
  virtual void SetCurrentFolder(const std::string& folder) = 0;
  // The lists shared by all editors.
  virtual int NextUntitledNumber() = 0;
  virtual void PushRecentFile(const std::string& path) = 0;
  virtual std::string RecentFile(int index) = 0;
};

class FileWindow {
 public:
  virtual ~FileWindow() = default;
  virtual std::string FilePath() = 0;
  // The window-list entry and the title.
  virtual void SetFilePath(const std::string& path) = 0;
  virtual std::string Title() = 0;
  // The translator's carried state and the screen's entry states.
  virtual void ResetEditorState() = 0;
  virtual void RedrawStatus() = 0;
  virtual void RedrawScreen() = 0;
  virtual void CentreOnLine(int page, int line) = 0;
  // Transcribes a text file into the window's new book (the program's
  // print-to-braille); nothing where the window has none.
  virtual void TranscribeText(const std::string& /*text_path*/) {}

  // The short-text windows, where the window has them.
  virtual std::string ShortTextFile() { return {}; }
  virtual void LoadShortTextFile(const std::string& /*file*/) {}
  virtual void SaveShortTexts() {}
  virtual void DeleteShortTextWorkFile() {}
};

}  // namespace rovo
