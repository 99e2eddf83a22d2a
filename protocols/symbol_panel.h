// The symbol panel (rvkigou) and the editor. The editor's symbol-panel
// command finds the panel by its title and posts it kToFrontMessage, or
// starts kPanelProgram when no panel shows; the last editor to close asks
// the panel to close. A button of the panel types its symbol into the editor
// used last: kTypingStartMessage (the editor keeps its input method and
// switches to romaji), the symbol's key-down and character messages
// (protocols/editor_window.h), then kTypingEndMessage (the kept method comes
// back). All messages carry 0 in wParam and lParam except the key messages.
#pragma once

#include <cstdint>

namespace protocols::symbol_panel {

inline constexpr const char* kPanelTitle = "記号一覧";  // UTF-8; Shift-JIS on the bus
inline constexpr const char* kPanelClass = "TForm1";
inline constexpr const char* kPanelProgram = "rvkigou";

// Editor → panel.
inline constexpr uint32_t kToFrontMessage = 0x428;
// Panel → editor.
inline constexpr uint32_t kTypingStartMessage = 0x429;
inline constexpr uint32_t kTypingEndMessage = 0x42A;

}  // namespace protocols::symbol_panel
