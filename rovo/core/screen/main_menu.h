// The editor window's menu bar as data: menus in their positions (the edit
// menu is position 1, the speech menu 6, the window menu 7) and items with
// the command numbers and texts of the editor. The window builds its menus
// from this table; an item is enabled whenever its command is served, and
// only the menu-state rules grey it.
#pragma once

#include <span>

namespace rovo::screen {

struct MenuItem {
  int id;            // command number; 0 for a separator
  const char* text;  // UTF-8; "\t" separates the key shown at the right
  // The keyboard command that does the same, where the item has one.
  int command = 0;
};

struct Menu {
  const char* title;
  std::span<const MenuItem> items;
};

std::span<const Menu> MainMenu();

// Menu command numbers the window itself serves.
inline constexpr int kCommandKanaDisplay = 40011;
inline constexpr int kCommandBrailleDisplay = 40012;
inline constexpr int kCommandConvex = 40126;
inline constexpr int kCommandConcave = 40127;
// The colour dialog (dialog 144); it has no menu number of its own, this one
// is free.
inline constexpr int kCommandColourDialog = 40158;
// Window menu: 40146..40155 are the listed windows.
inline constexpr int kFirstWindowItem = 40146;

inline constexpr int kSpeechMenuPosition = 6;
inline constexpr int kWindowMenuPosition = 7;

}  // namespace rovo::screen
