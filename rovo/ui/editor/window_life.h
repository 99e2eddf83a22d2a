// WindowLife: the editor window's end. It answers the close request (save
// question, bookkeeping, last-window cleanup) and another editor's request to
// close, and asks to save at logout. It also holds the window's other
// parts among the editors: close all, the window menu, the dictionary's hits.
#pragma once

#include <QObject>

#include "rovo/core/window/window_life.h"
#include "rovo/ui/editor/close_all.h"
#include "rovo/ui/editor/search_hit_opener.h"
#include "rovo/ui/editor/window_menu.h"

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

  // The save question when the session manager lets the program ask before
  // a logout; false (Cancel) stops the logout. The window's close at the end
  // of that logout does not ask again.
  bool AskAtLogout();
  const CloseFlags& flags() const { return flags_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  class Closing;
  class QuitWatcher;

  EditorFrame& frame_;
  FileCommands& files_;
  FileWindow& file_window_;
  CloseFlags flags_;
  bool logout_answered_ = false;
  QuitWatcher* quit_watcher_ = nullptr;
  CloseAllCommand close_all_;
  WindowMenu window_menu_;
  SearchHitOpener search_hits_;
};

}  // namespace rovo::ui
