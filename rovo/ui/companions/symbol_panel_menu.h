// The editor window's items that start the symbol panel (40115) and the
// braille printing program (57607).
#pragma once

namespace rovo::ui {

class EditorFrame;

void ServeSymbolPanelMenu(EditorFrame& frame);
void ServePrintMenu(EditorFrame& frame);

}  // namespace rovo::ui
