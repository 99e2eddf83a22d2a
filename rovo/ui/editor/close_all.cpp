#include "rovo/ui/editor/close_all.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/window_bus/window_bus.h"
#include "rovo/core/screen/main_menu.h"
#include "rovo/core/window/window_life.h"
#include "rovo/core/window/window_messages.h"
#include "rovo/ui/editor/editor_frame.h"

namespace rovo::ui {

class CloseAllCommand::Host : public CloseAllHost {
 public:
  explicit Host(EditorFrame& frame) : frame_(frame) {}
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

CloseAllCommand::CloseAllCommand(EditorFrame& frame) : frame_(frame) {
  frame.SetCommandHandler(screen::kMenuFileExitAll, [this] { Run(); });
}

void CloseAllCommand::Run() {
  Host host(frame_);
  CloseAll(host);
}

}  // namespace rovo::ui
