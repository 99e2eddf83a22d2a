// The editor window's parts, put together in the order the program needs:
// companion menus, short-text windows, file commands, book commands, the
// settings menu, window life, speech and input support. The program and the
// whole-window tests share it, so a test runs the window the program runs.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rovo::ui {

class EditorFrame;
class FrameBookCommands;
class FrameFileCommands;
class FrameInputSupport;
class FrameSpeech;
class FrameTranscription;
class RecoveryKeeper;
class ShortTextWindows;
class WindowLife;

class EditorAssembly {
 public:
  struct Options {
    std::string command_line;  // taken at the first paint
    // Sees each menu command first; true when it took the command, which
    // then does not reach the file commands.
    std::function<bool(int id)> menu_hook;
    // SIGTERM, SIGHUP and the session manager keep unsaved work; tests
    // leave the process's signals alone.
    bool catch_end_signals = false;
    // The recovery copy kept up to date in the background; tests of other
    // parts leave it out, so that no copy is written under them.
    bool keep_recovery = false;
  };

  EditorAssembly(EditorFrame& frame, Options options);
  ~EditorAssembly();
  EditorAssembly(const EditorAssembly&) = delete;
  EditorAssembly& operator=(const EditorAssembly&) = delete;

  // Destroyed in the reverse order of their making.
  std::unique_ptr<ShortTextWindows> short_texts;
  std::unique_ptr<FrameTranscription> transcription;
  std::unique_ptr<FrameFileCommands> files;
  std::unique_ptr<FrameBookCommands> book;
  std::unique_ptr<WindowLife> life;
  std::unique_ptr<FrameSpeech> speech;
  std::unique_ptr<FrameInputSupport> input_support;
  // The recovery copy kept up to date while the book is modified.
  std::unique_ptr<RecoveryKeeper> recovery;

 private:
  EditorFrame& frame_;
};

}  // namespace rovo::ui
