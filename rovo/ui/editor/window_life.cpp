/*
 * Decides whether the editor window may close and does the work that goes with it. An event filter
 * on the frame catches each close event and hands it to CloseRequest, with a Closing object to
 * carry out the steps and the flags to say what kind of close it is. A request from another editor
 * sets its flag and then closes the frame, while a quit after an answered logout question sets
 * another. A refused close clears both.
 */
#include "rovo/ui/editor/window_life.h"

#include <QApplication>
#include <QCloseEvent>

#include "platform/codec.h"
#include "platform/window_bus/window_bus.h"
#include "rovo/core/files/file_commands.h"
#include "rovo/core/services/buffer_files.h"
#include "rovo/core/window/recent_file_list.h"
#include "rovo/core/window/window_messages.h"
#include "rovo/ui/editor/editor_frame.h"

namespace rovo::ui {
// The session manager ends the program by a quit, which closes the window.
class WindowLife::QuitWatcher : public QObject {
 public:
  explicit QuitWatcher(WindowLife* life) : QObject(life), life_(*life) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == qApp && event->type() == QEvent::Quit && life_.logout_answered_) {
      life_.flags_.answered_at_logout = true;
    }
    // Only takes note; the quit goes on to its receiver.
    return false;
  }

 private:
  WindowLife& life_;
};

class WindowLife::Closing : public CloseHost {
 public:
  Closing(EditorFrame& frame, FileCommands& files, FileWindow& file_window)
      : frame_(frame), files_(files), file_window_(file_window) {}
  bool QuerySave() override { return files_.QuerySave(); }
  void DeleteShortTextWorkFile() override { file_window_.DeleteShortTextWorkFile(); }
  void RememberFileState() override { files_.RememberFileState(); }
  void StoreWindowRect() override {
    const QRect r = frame_.geometry();
    // Right and bottom lie one past the last pixel: left 10 and width 900 store 910, where
    // QRect::right() would give 909.
    frame_.options().SetWindowRect({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
  }
  int WindowCount() override {
    SharedWindowList* list = frame_.window_list();
    // Without a shared list this window counts as the only one.
    return list ? list->WindowCount() : 1;
  }
  void CloseWindowTitled(const std::string& title) override {
    platform::WindowBus* bus = frame_.bus();
    if (!bus) return;
    if (auto id = bus->FindWindow(std::nullopt, platform::Utf8ToSjis(title))) {
      bus->PostMessage(*id, platform::kCloseMessage);
    }
  }
  void DeleteBufferFiles() override { rovo::DeleteBufferFiles(); }
  void WriteBackRecentFiles() override {
    if (RecentFileList* recent = frame_.recent_files()) recent->WriteBack(frame_.options());
  }

 private:
  EditorFrame& frame_;
  FileCommands& files_;
  FileWindow& file_window_;
};

WindowLife::WindowLife(EditorFrame& frame, FileCommands& files, FileWindow& file_window)
    : frame_(frame),
      files_(files),
      file_window_(file_window),
      close_all_(frame),
      window_menu_(frame),
      search_hits_(frame, files) {
  frame.SetMessageHandler(kCloseOnRequestMessage, [this](const platform::WindowMessage&) {
    // Set before close(), which runs the event filter below at once.
    flags_.closing_on_request = true;
    frame_.close();
  });
  frame.installEventFilter(this);
}

WindowLife::~WindowLife() {
  if (quit_watcher_) qApp->removeEventFilter(quit_watcher_);
  frame_.removeEventFilter(this);
  // The handler holds `this`, so it must not outlive the object.
  frame_.SetMessageHandler(kCloseOnRequestMessage, nullptr);
}

bool WindowLife::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &frame_ && event->type() == QEvent::Close) {
    Closing host(frame_, files_, file_window_);
    if (!CloseRequest(host, flags_)) {
      // The window stays: a later close is an ordinary one again.
      flags_ = {};
      // Both are needed: ignoring tells Qt to keep the window, and returning true stops the event
      // here.
      event->ignore();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

bool WindowLife::AskAtLogout() {
  // Overwritten at each logout, so a later Cancel also silences a watcher installed earlier.
  logout_answered_ = files_.QuerySave();
  // Only a program whose user has answered at a logout watches every event
  // for the quit; a filter object of its own, since an application-wide
  // filter would also see the window's close before its other filters do.
  if (logout_answered_ && !quit_watcher_) {
    quit_watcher_ = new QuitWatcher(this);
    qApp->installEventFilter(quit_watcher_);
  }
  return logout_answered_;
}

}  // namespace rovo::ui
