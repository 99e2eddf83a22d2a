/*
 * Serves the window menu from the shared window list, which is read anew at each use and not kept
 * between calls. Refresh fills the fixed items by position, RaiseListed turns a position back into
 * a handle, and ShowWindowList offers the whole list in a dialog. Both ways of raising end in
 * RaiseWindow, which calls the frame directly for the own window and goes through the bus for
 * another.
 */
#include "rovo/ui/editor/window_menu.h"

#include <QAction>
#include <QTimer>

#include <vector>

#include "platform/codec.h"
#include "platform/window_bus/window_bus.h"
#include "rovo/core/screen/main_menu.h"
#include "rovo/core/window/window_life.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/window_list_dialog.h"

namespace rovo::ui {

WindowMenu::WindowMenu(EditorFrame& frame) : frame_(frame) {
  frame.SetCommandHandler(screen::kMenuWindowList, [this] { ShowWindowList(); });
  for (int entry = 0; entry < kWindowMenuItems; ++entry) {
    frame.SetCommandHandler(screen::kMenuWindowFirstListed + entry,
                            [this, entry] { RaiseListed(entry); });
  }
  frame.AddMenuRefresh([this] { Refresh(); });
}

uint32_t WindowMenu::OwnHandle() const {
  // Without a bus window the handle is 0, which is why RaiseWindow asks for bus_window() again
  // before it takes a match as the own window.
  return frame_.bus_window() ? frame_.bus_window()->id() : 0;
}

void WindowMenu::Refresh() {
  SharedWindowList* list = frame_.window_list();
  const std::vector<ListedWindow> windows =
      list ? list->ListWindows(kWindowMenuItems) : std::vector<ListedWindow>{};
  const uint32_t own = OwnHandle();
  for (int entry = 0; entry < kWindowMenuItems; ++entry) {
    QAction* action = frame_.MenuAction(screen::kMenuWindowFirstListed + entry);
    if (!action) continue;
    const bool shown = entry < static_cast<int>(windows.size());
    action->setVisible(shown);
    if (!shown) continue;
    // Qt reads a single & in an action's text as a shortcut mark, so A&B.VKA is set as A&&B.VKA to
    // show one &.
    action->setText(QString::fromStdString(platform::SjisToUtf8(windows[entry].path))
                        .replace(QLatin1Char('&'), QStringLiteral("&&")));
    action->setChecked(windows[entry].handle == own);
  }
}

void WindowMenu::RaiseListed(int entry) {
  SharedWindowList* list = frame_.window_list();
  if (!list) return;
  // The list may have shrunk since the menu was filled; an entry past its end does nothing.
  const std::vector<ListedWindow> windows = list->ListWindows(kWindowMenuItems);
  if (entry < static_cast<int>(windows.size())) RaiseWindow(windows[entry].handle);
}

void WindowMenu::RaiseWindow(uint32_t handle) {
  if (handle == OwnHandle() && frame_.bus_window()) {
    frame_.BringToTop();
  } else if (frame_.bus()) {
    frame_.bus()->BringToTop(handle);  // a window that has gone is ignored
  }
}

void WindowMenu::ShowWindowList() {
  SharedWindowList* list = frame_.window_list();
  std::vector<ListedWindow> windows;
  if (list) windows = list->ListWindows(list->WindowCount());
  for (ListedWindow& w : windows) w.path = platform::SjisToUtf8(w.path);
  const uint32_t own = OwnHandle();
  WindowListDialog dialog(WindowListLines(windows), OwnEntry(windows, own), &frame_);
  if (dialog.exec() != QDialog::Accepted || dialog.chosen() < 0) return;
  // The dialog's index counts in the lines made from this vector, so the handle must come from it
  // and not from a fresh list.
  const uint32_t chosen = windows[static_cast<size_t>(dialog.chosen())].handle;
  if (dialog.choice() == WindowListDialog::Choice::kOpen) {
    RaiseWindow(chosen);
  } else if (chosen == own) {
    // The close waits for the event loop, when this method has returned and its dialog is gone
    // from the stack.
    QTimer::singleShot(0, &frame_, [this] { frame_.close(); });
  } else if (frame_.bus()) {
    frame_.bus()->PostMessage(chosen, platform::kCloseMessage);
  }
}

}  // namespace rovo::ui
