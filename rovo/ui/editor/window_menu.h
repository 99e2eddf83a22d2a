// The window menu and the window list dialog: the registered editors listed
// by slot, the own one checked, and a chosen one raised or closed.
#pragma once

#include <cstdint>

namespace rovo::ui {

class EditorFrame;

class WindowMenu {
 public:
  // Serves the menu's items on `frame`, which must outlive this object.
  explicit WindowMenu(EditorFrame& frame);

  void ShowWindowList();  // kMenuWindowList

 private:
  void Refresh();
  void RaiseListed(int entry);
  void RaiseWindow(uint32_t handle);
  uint32_t OwnHandle() const;

  EditorFrame& frame_;
};

}  // namespace rovo::ui
