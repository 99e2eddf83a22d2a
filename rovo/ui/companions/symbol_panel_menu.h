// The tool menu's symbol-panel item (40115) in the editor window.
#pragma once

namespace rovo::ui {

class EditorFrame;

void ServeSymbolPanelMenu(EditorFrame& frame);

}  // namespace rovo::ui
