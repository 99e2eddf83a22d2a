// A window with its file commands, where the dialogs, the other editors and
// the window's drawing are scripted and recorded.
#pragma once

#include <deque>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/safe_file.h"
#include "rovo/core/files/file_commands.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace rovo::testing {

using Files = std::vector<std::string>;

// The call is recorded before the queue is looked at, so a cancelled dialog can still be checked
// for its mode and starting path. A test that scripts no choice gets a cancel; a scripted nullopt
// cancels too and also empties `chosen`.
struct ScriptedChooser : FileChooser {
  bool SelectFiles(int mode, const std::string& initial_path) override {
    calls.push_back({mode, initial_path});
    if (choices.empty()) return false;
    std::optional<Files> choice = choices.front();
    choices.pop_front();
    chosen = choice.value_or(Files{});
    return choice.has_value();
  }
  Files SelectedFiles() override { return chosen; }
  std::optional<std::string> StandardOpen() override { return Next(); }
  // Takes its answer from the same queue as StandardOpen, so a test that uses both must script
  // them in call order. StandardOpen leaves no Call behind.
  std::optional<std::string> StandardSave(const std::string& initial_path) override {
    calls.push_back({-1, initial_path});
    return Next();
  }
  std::optional<std::string> Next() {
    if (standard.empty()) return std::nullopt;
    std::optional<std::string> answer = standard.front();
    standard.pop_front();
    return answer;
  }

  struct Call {
    int mode;  // -1: the standard save dialog
    std::string initial_path;
  };
  std::deque<std::optional<Files>> choices;  // nullopt: cancelled
  std::deque<std::optional<std::string>> standard;
  std::vector<Call> calls;
  Files chosen;
};

// `showing` stands for the other processes: a file can be raised when a test has put it there, and
// a refused raise leaves no trace in `raised`.
struct OtherEditors : EditorProcesses {
  bool EditorShows(const std::string& path) override { return showing.contains(path); }
  bool RaiseEditorWithFile(const std::string& path) override {
    if (!showing.contains(path)) return false;
    raised.push_back(path);
    return true;
  }
  void StartEditor(const std::string& argument) override { started.push_back(argument); }
  void SetCurrentFolder(const std::string& folder) override { current_folder = folder; }
  int NextUntitledNumber() override { return next_untitled++; }
  void PushRecentFile(const std::string& path) override {
    // Removing the old entry first keeps a path from standing twice, newest first: {a, b} with b
    // pushed becomes {b, a}.
    std::erase(recent, path);
    recent.insert(recent.begin(), path);
  }
  std::string RecentFile(int index) override {
    // An index past the end gives an empty string, which the recent-files command has to take as
    // no entry.
    return index < static_cast<int>(recent.size()) ? recent[index] : std::string();
  }

  std::set<std::string> showing;
  Files raised;
  Files started;
  std::string current_folder;
  int next_untitled = 1;
  Files recent;
};

// The title is built from the current path, so a caption check also tells which file the window
// had when the message came.
struct RecordedWindow : FileWindow {
  std::string FilePath() override { return path; }
  void SetFilePath(const std::string& p) override { path = p; }
  std::string Title() override { return "ろーぼ V1.04－" + path; }
  void ResetEditorState() override { ++resets; }
  void RedrawStatus() override {}
  void RedrawScreen() override {}
  void CentreOnLine(int page, int line) override { centred = {page, line}; }
  void TranscribeText(const std::string& text_path) override { transcribed.push_back(text_path); }

  std::string path;
  int resets = 0;
  std::optional<std::pair<int, int>> centred;
  Files transcribed;
};

class FileCommandsTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, whatever this list says: `options` has to stand before
  // `document`, and `commands` last, as it is handed the objects declared above it.
  FileCommandsTest()
      : document(options), commands({document, catalog, messages, chooser, editors, window}) {
    options.SetPageLineProcessing(0);
    options.SetLinesPerPage(25);
    options.SetCellsPerLine(32);
    options.SetBackupOnSave(0);
    options.SetConfirmOverwrite(1);
    options.SetDataFolder(sandbox.File(""));
    document.InitEmpty();
  }

  // A book on disk whose lines are the given cell codes.
  std::string Book(const std::string& name, const Files& lines = {"AB", "CD", "EF"}) {
    // 504 + 4 + 2 + 2 + 2 = 514 bytes come before the first cell, which is why the save tests read
    // the first line at offset 514. The 32 and 25 match the options set in the constructor.
    std::string bytes = std::string(504, ' ') + "0001" + "32" + "25" + "\r\n";
    for (const std::string& line : lines) bytes += line + "\r\n";
    std::ofstream(sandbox.File(name), std::ios::binary | std::ios::trunc) << bytes;
    return sandbox.File(name);
  }
  std::string Bytes(const std::string& path) {
    std::string bytes;
    platform::FileError error;
    // A read that fails gives this marker, so a test can compare a file that should not exist like
    // any other content.
    if (!platform::ReadWholeFile(path, bytes, error)) return "<missing>";
    return bytes;
  }
  // The window as it stands after a start without a file.
  void StartUntitled() { commands.StartUp(ParseCommandLine("-N")); }
  void StartWith(const std::string& path) { commands.StartUp(ParseCommandLine(path)); }
  void TypeLine(const std::string& cells) { document.PutLine(0, cells, PutHow::kReplace); }
  std::string Line(size_t index) {
    std::string text;
    document.GetLine(index, text);
    return text;
  }

  Sandbox sandbox;
  OptionStore options;
  BrailleDocument document;
  CatalogRecord catalog;
  ScriptedMessages messages;
  ScriptedChooser chooser;
  OtherEditors editors;
  RecordedWindow window;
  FileCommands commands;
};

}  // namespace rovo::testing
