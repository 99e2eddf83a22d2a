// The panel's symbols as data: 13 groups and 81 symbols, each with its
// caption, the names and places of its large and small button, and the
// messages that spell it through the editor's romaji input. The panel knows
// no cell codes: the editor's own input conversion makes every cell.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rvkigou {

// Left, top, width, height in pixels relative to the parent.
struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Box&) const = default;
};

struct SymbolGroup {
  char letter;
  const char* caption;  // empty for the two groups without one
  Box large;
  Box small;
};

struct Symbol {
  char group;
  const char* caption;
  const char* large_name;
  const char* small_name;
  // Characters and key-downs, blank-separated: "\\ -", "↓C0 ↓31", "″" is 0x22.
  const char* posted;
  Box large;
  Box small;
  const char* small_caption = nullptr;  // where the small button differs
};

// One message of a symbol's burst, between the two input-method switches.
struct PostedKey {
  enum Kind { kCharacter, kKeyDown } kind;
  uint8_t code;  // the character, or the virtual-key code
  bool operator==(const PostedKey&) const = default;
};

std::span<const SymbolGroup> SymbolGroups();
std::span<const Symbol> Symbols();
const SymbolGroup& GroupOf(const Symbol& symbol);

// The row whose large or small button carries this name (case-sensitive).
const Symbol* FindSymbolByButton(std::string_view button_name);

std::vector<PostedKey> PostedKeys(const Symbol& symbol);

// What a screen reader says of the button: its caption and its group's.
std::string AccessibleName(const Symbol& symbol);

// The caption on the button of that size.
inline const char* CaptionFor(const Symbol& symbol, bool small) {
  return small && symbol.small_caption ? symbol.small_caption : symbol.caption;
}

}  // namespace rvkigou
