// The settings dialog's menu items on the editor window: each shows its page
// of the settings library's dialog and brings the window in line with it.
#pragma once

namespace rovo::ui {

class EditorFrame;

// Serves 40009, 40044, 40045, 40046 and 40049 for the life of the frame.
void ServeSettingsMenu(EditorFrame& frame);

}  // namespace rovo::ui
