// The editor window's menu bar as data: menus in their positions (the edit
// menu is position 1, the speech menu 6, the window menu 7) and items with
// the menu ids (menu_ids.h) and texts of the editor. The window builds its
// menus from this table; an item is enabled whenever its command is served,
// and only the menu-state rules grey it. Items that a keyboard command does
// are served by that command: the command table names the item.
#pragma once

#include <span>

#include "rovo/core/screen/menu_ids.h"

namespace rovo::screen {

struct MenuItem {
  int id;            // menu id; 0 for a separator
  const char* text;  // UTF-8; "\t" separates the key shown at the right
};

struct Menu {
  const char* title;
  std::span<const MenuItem> items;
};

std::span<const Menu> MainMenu();

inline constexpr int kSpeechMenuPosition = 6;
inline constexpr int kWindowMenuPosition = 7;

}  // namespace rovo::screen
