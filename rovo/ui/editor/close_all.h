// Close all (kMenuFileExitAll): every other editor is asked to close, one
// after the other, and this one closes last.
#pragma once

namespace rovo::ui {

class EditorFrame;

class CloseAllCommand {
 public:
  // Serves the menu item on `frame`, which must outlive this object.
  explicit CloseAllCommand(EditorFrame& frame);

  void Run();

 private:
  class Host;
  EditorFrame& frame_;
};

}  // namespace rovo::ui
