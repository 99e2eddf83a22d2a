// WindowLife: the editor window among the other editors. It answers the
// close request (save question, bookkeeping, last-window cleanup), closes all
// editors one after the other, keeps the window menu listing the registered
// windows, shows the window list dialog, takes the close, raise and
// search-hit messages of the other programs, and asks to save at logout.
#pragma once

#include <QObject>

#include <cstdint>

#include "rovo/core/window/window_life.h"

namespace rovo {
class FileCommands;
class FileWindow;
}  // namespace rovo

namespace rovo::ui {

class EditorFrame;

class WindowLife : public QObject {
 public:
  // The frame and the file commands must outlive this object.
  WindowLife(EditorFrame& frame, FileCommands& files, FileWindow& file_window);
  ~WindowLife() override;

  void CloseAllEditors();  // kMenuFileExitAll
  void ShowWindowList();   // kMenuWindowList
  void OpenSearchHit();    // message 0x5FA
  // The save question when the session manager lets the program ask before
  // a logout; false (Cancel) stops the logout. The window's close at the end
  // of that logout does not ask again.
  bool AskAtLogout();
  const CloseFlags& flags() const { return flags_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Closing;
  class ClosingAll;
  class QuitWatcher;
  void RefreshWindowMenu();
  void RaiseListed(int entry);
  void RaiseWindow(uint32_t handle);

  EditorFrame& frame_;
  FileCommands& files_;
  FileWindow& file_window_;
  CloseFlags flags_;
  bool logout_answered_ = false;
  QuitWatcher* quit_watcher_ = nullptr;
};

}  // namespace rovo::ui
