// Gives an editor window its file commands: the file menu items, files
// dropped from the file manager, and the command line taken at the window's
// first paint. (The close request is the window life's.)
#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <string>

#include "rovo/core/files/file_commands.h"
#include "rovo/core/shorttext/short_text_document_hooks.h"

namespace platform {
class WindowBus;
}

namespace rovo {
class RecentFileList;
class SharedWindowList;
}  // namespace rovo

namespace rovo::ui {

class EditorFrame;
class QtFileChooser;
class QtMessageHost;

class FrameFileCommands : public QObject {
 public:
  // `command_line` is the program's arguments joined; the frame must outlive
  // this object.
  FrameFileCommands(EditorFrame& frame, std::string command_line);
  ~FrameFileCommands() override;

  FileCommands& commands() { return *commands_; }
  FileWindow& window();
  // The file commands by menu id, for keys that run menu commands (F1 is
  // kMenuFileSave) and the two without a menu item; false for an id that is
  // not a file command.
  bool RunMenuCommand(int id);
  // The window's short texts, which follow the document; may be null.
  void SetShortTexts(ShortTextDocumentHooks* short_texts);
  // What a window started to transcribe a text file runs at its start.
  void SetTranscriber(std::function<void(const std::string& text_path)> transcribe);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Window;
  void StartUp();

  EditorFrame& frame_;
  std::string command_line_;
  bool started_ = false;
  std::unique_ptr<QtMessageHost> messages_;
  std::unique_ptr<QtFileChooser> chooser_;
  std::unique_ptr<platform::WindowBus> bus_;
  std::unique_ptr<SharedWindowList> windows_;
  std::unique_ptr<RecentFileList> recent_;
  std::unique_ptr<EditorProcesses> processes_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<FileCommands> commands_;
};

}  // namespace rovo::ui
