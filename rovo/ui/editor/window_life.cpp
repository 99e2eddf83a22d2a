#include "rovo/ui/editor/window_life.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/codec.h"
#include "platform/window_bus/window_bus.h"
#include "protocols/dictionary.h"
#include "rovo/core/files/file_commands.h"
#include "rovo/core/screen/main_menu.h"
#include "rovo/core/services/buffer_files.h"
#include "rovo/core/window/recent_file_list.h"
#include "rovo/core/window/window_messages.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/window_list_dialog.h"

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
    frame_.options().SetWindowRect({r.left(), r.top(), r.left() + r.width(), r.top() + r.height()});
  }
  int WindowCount() override {
    SharedWindowList* list = frame_.window_list();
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

class WindowLife::ClosingAll : public CloseAllHost {
 public:
  explicit ClosingAll(EditorFrame& frame) : frame_(frame) {}
  std::vector<ListedWindow> ListAllWindows() override {
    SharedWindowList* list = frame_.window_list();
    return list ? list->ListWindows(kWindowSlots) : std::vector<ListedWindow>{};
  }
  uint32_t OwnHandle() override { return frame_.bus_window() ? frame_.bus_window()->id() : 0; }
  void PostCloseRequest(uint32_t handle) override {
    if (frame_.bus()) frame_.bus()->PostMessage(handle, kCloseOnRequestMessage);
  }
  void WaitUntilGone(uint32_t handle, int max_ms) override {
    // The window goes on painting and taking messages, but not keys.
    const QDeadlineTimer deadline(max_ms);
    while (!deadline.hasExpired() && Listed(handle)) {
      QEventLoop loop;
      QTimer::singleShot(10, &loop, &QEventLoop::quit);
      loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
  }
  void CloseSelf() override { frame_.close(); }

 private:
  bool Listed(uint32_t handle) {
    if (frame_.bus() && !frame_.bus()->IsAlive(handle)) return false;
    for (const ListedWindow& w : ListAllWindows()) {
      if (w.handle == handle) return true;
    }
    return false;
  }
  EditorFrame& frame_;
};

WindowLife::WindowLife(EditorFrame& frame, FileCommands& files, FileWindow& file_window)
    : frame_(frame), files_(files), file_window_(file_window) {
  frame.SetCommandHandler(screen::kMenuFileExitAll, [this] { CloseAllEditors(); });
  frame.SetCommandHandler(screen::kMenuWindowList, [this] { ShowWindowList(); });
  for (int entry = 0; entry < kWindowMenuItems; ++entry) {
    frame.SetCommandHandler(screen::kMenuWindowFirstListed + entry,
                            [this, entry] { RaiseListed(entry); });
  }
  frame.AddMenuRefresh([this] { RefreshWindowMenu(); });
  frame.SetMessageHandler(kCloseOnRequestMessage, [this](const platform::WindowMessage&) {
    flags_.closing_on_request = true;
    frame_.close();
  });
  frame.SetMessageHandler(protocols::dictionary::kRaiseEditor,
                          [this](const platform::WindowMessage&) { frame_.BringToTop(); });
  frame.SetMessageHandler(protocols::dictionary::kHitWaiting,
                          [this](const platform::WindowMessage&) { OpenSearchHit(); });
  frame.installEventFilter(this);
}

WindowLife::~WindowLife() {
  if (quit_watcher_) qApp->removeEventFilter(quit_watcher_);
  frame_.removeEventFilter(this);
  for (uint32_t m : {kCloseOnRequestMessage, protocols::dictionary::kRaiseEditor,
                     protocols::dictionary::kHitWaiting}) {
    frame_.SetMessageHandler(m, nullptr);
  }
}

bool WindowLife::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &frame_ && event->type() == QEvent::Close) {
    Closing host(frame_, files_, file_window_);
    if (!CloseRequest(host, flags_)) {
      // The window stays: a later close is an ordinary one again.
      flags_ = {};
      event->ignore();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

bool WindowLife::AskAtLogout() {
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

void WindowLife::CloseAllEditors() {
  ClosingAll host(frame_);
  CloseAll(host);
}

void WindowLife::RefreshWindowMenu() {
  SharedWindowList* list = frame_.window_list();
  const std::vector<ListedWindow> windows =
      list ? list->ListWindows(kWindowMenuItems) : std::vector<ListedWindow>{};
  const uint32_t own = frame_.bus_window() ? frame_.bus_window()->id() : 0;
  for (int entry = 0; entry < kWindowMenuItems; ++entry) {
    QAction* action = frame_.MenuAction(screen::kMenuWindowFirstListed + entry);
    if (!action) continue;
    const bool shown = entry < static_cast<int>(windows.size());
    action->setVisible(shown);
    if (!shown) continue;
    action->setText(QString::fromStdString(platform::SjisToUtf8(windows[entry].path))
                        .replace(QLatin1Char('&'), QStringLiteral("&&")));
    action->setChecked(windows[entry].handle == own);
  }
}

void WindowLife::RaiseListed(int entry) {
  SharedWindowList* list = frame_.window_list();
  if (!list) return;
  const std::vector<ListedWindow> windows = list->ListWindows(kWindowMenuItems);
  if (entry < static_cast<int>(windows.size())) RaiseWindow(windows[entry].handle);
}

void WindowLife::RaiseWindow(uint32_t handle) {
  if (frame_.bus_window() && handle == frame_.bus_window()->id()) {
    frame_.BringToTop();
  } else if (frame_.bus()) {
    frame_.bus()->BringToTop(handle);  // a window that has gone is ignored
  }
}

void WindowLife::ShowWindowList() {
  SharedWindowList* list = frame_.window_list();
  std::vector<ListedWindow> windows;
  if (list) windows = list->ListWindows(list->WindowCount());
  for (ListedWindow& w : windows) w.path = platform::SjisToUtf8(w.path);
  const uint32_t own = frame_.bus_window() ? frame_.bus_window()->id() : 0;
  WindowListDialog dialog(WindowListLines(windows), OwnEntry(windows, own), &frame_);
  if (dialog.exec() != QDialog::Accepted || dialog.chosen() < 0) return;
  const uint32_t chosen = windows[static_cast<size_t>(dialog.chosen())].handle;
  if (dialog.choice() == WindowListDialog::Choice::kOpen) {
    RaiseWindow(chosen);
  } else if (chosen == own) {
    QTimer::singleShot(0, &frame_, [this] { frame_.close(); });
  } else if (frame_.bus()) {
    frame_.bus()->PostMessage(chosen, platform::kCloseMessage);
  }
}

void WindowLife::OpenSearchHit() {
  const std::optional<dictionary::SearchHit> hit = ReadSearchHit(BufferFolder());
  if (hit && hit->page != 0) {
    if (!files_.QuerySave()) return;
    // A page the book does not have leaves the window as it is; a missing
    // or refused file is reported by the open itself.
    const std::optional<size_t> pages = PagesInBook(hit->path);
    if (!pages || static_cast<size_t>(hit->page) <= *pages) {
      if (!files_.Untitled()) files_.RememberFileState();
      if (files_.OpenHere(hit->path)) frame_.screen().CentreOnLine(hit->page, hit->line);
    }
  }
  frame_.BringToTop();
}

}  // namespace rovo::ui
