// The editor window as the other programs see it on the window bus. Each
// editor registers its frame window under the class kFrameClass (its title
// changes with the book, so peers look for the class): the symbol panel, the
// dictionary tool and the talker find an editor by it, and the dictionary
// tool starts kEditorProgram beside itself when no editor runs. Besides the
// messages of each peer's own header, a peer may post the editor the key
// messages below, which it takes as keys typed on the Japanese keyboard, in
// the order posted. Titles on the bus are Shift-JIS; the titles in these
// headers are UTF-8, converted where a window registers or is looked up.
#pragma once

#include <cstdint>

namespace protocols::editor_window {

inline constexpr const char* kFrameClass = "AfxFrameOrView42sd";
inline constexpr const char* kEditorProgram = "rovo";

// wParam: the virtual-key code (key down, key up) or the character.
inline constexpr uint32_t kKeyDownMessage = 0x100;
inline constexpr uint32_t kKeyUpMessage = 0x101;
inline constexpr uint32_t kCharacterMessage = 0x102;

}  // namespace protocols::editor_window
