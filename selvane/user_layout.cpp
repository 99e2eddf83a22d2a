/*
 * Decides whether keys may serve the eight slots of a layout, and words the refusal in Japanese
 * when they may not. One check tries a single key before it is put into a slot, the other goes
 * over a whole layout; both ask KeyProblem for the rules that depend on the key alone and search
 * for duplicates themselves. An empty string means accepted, and nothing is kept between calls.
 */
#include "selvane/user_layout.h"

#include <cstdio>

#include "selvane/settings_fields.h"

namespace selvane {
namespace {

// Indexed by slot, so the order must stay that of UserLayout. One initialiser too few would leave
// a null pointer at the end.
constexpr const char* kLabels[kUserLayoutKeys] = {
    "１の点(&1)", "２の点(&2)", "３の点(&3)", "４の点(&4)",
    "５の点(&5)", "６の点(&6)", "次行頭(&N)", "左１削(&B)",
};

bool IsChordKey(uint8_t key) {
  return (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || (key >= 0xBA && key <= 0xC0) ||
         (key >= 0xDB && key <= 0xDE) || key == 0xE2;
}

// Keys that cannot be assigned at all: Tab and Escape move through and leave
// the dialog, the modifiers and the lock keys are never pressed as chords.
bool IsReservedKey(uint8_t key) {
  switch (key) {
    case 0x09:  // Tab
    case 0x1B:  // Escape
    case 0x10:  // Shift
    case 0x11:  // Ctrl
    case 0x12:  // Alt
    case 0x14:  // Caps Lock
    case 0x5B:  // Windows keys
    case 0x5C:
    case 0x90:  // Num Lock
      return true;
    default:
      return false;
  }
}

std::string Quoted(int slot) {
  return "「" + PlainLabel(kLabels[slot]) + "」";
}

struct NamedKey {
  uint8_t key;
  const char* name;
};
// KeyName takes the first match. Letters, digits, keypad digits and function keys are absent
// because it works them out before it searches here.
constexpr NamedKey kNamedKeys[] = {
    {0x08, "BackSpace"}, {0x09, "Tab"},       {0x0D, "Enter"},     {0x10, "Shift"},
    {0x11, "Ctrl"},      {0x12, "Alt"},       {0x13, "Pause"},     {0x14, "CapsLock"},
    {0x15, "カナ"},      {0x1B, "Esc"},       {0x5B, "Windows"},   {0x5C, "Windows"},
    {0x90, "NumLock"},   {0x1C, "変換"},      {0x1D, "無変換"},    {0x20, "Space"},
    {0x21, "PageUp"},    {0x22, "PageDown"},  {0x23, "End"},       {0x24, "Home"},
    {0x25, "←"},         {0x26, "↑"},         {0x27, "→"},         {0x28, "↓"},
    {0x2D, "Insert"},    {0x2E, "Delete"},    {0x6A, "テンキー*"}, {0x6B, "テンキー+"},
    {0x6D, "テンキー-"}, {0x6E, "テンキー."}, {0x6F, "テンキー/"}, {0xBA, ":"},
    {0xBB, ";"},         {0xBC, ","},         {0xBD, "-"},         {0xBE, "."},
    {0xBF, "/"},         {0xC0, "@"},         {0xDB, "["},         {0xDC, "￥"},
    {0xDD, "]"},         {0xDE, "^"},         {0xE2, "＼"},
};

// Why the key cannot serve the slot whatever the other slots hold.
std::string KeyProblem(int slot, uint8_t key) {
  if (key == 0 || IsReservedKey(key)) return KeyName(key) + "キーは割り当てられません。";
  // Only the dots are held to chord keys: Enter (0x0D) is refused for slot 0 but passes for slots
  // 6 and 7.
  if (slot < kDotKeys && !IsChordKey(key)) {
    return Quoted(slot) + "には文字、数字、記号のキーを割り当ててください。";
  }
  return {};
}

}  // namespace

const char* UserLayoutLabel(int slot) {
  return slot >= 0 && slot < kUserLayoutKeys ? kLabels[slot] : "";
}

std::string KeyName(uint8_t key) {
  if (key == 0) return "なし";
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, char(key));
  if (key >= 0x60 && key <= 0x69) return "テンキー" + std::string(1, char('0' + key - 0x60));
  // 0x70 gives F1 and 0x87 gives F24.
  if (key >= 0x70 && key <= 0x87) return "F" + std::to_string(key - 0x70 + 1);
  for (const NamedKey& n : kNamedKeys)
    if (n.key == key) return n.name;
  char code[16];
  std::snprintf(code, sizeof code, "キー%02X", key);
  return code;
}

std::string CheckKeyForSlot(const UserLayout& layout, int slot, uint8_t key) {
  if (std::string problem = KeyProblem(slot, key); !problem.empty()) return problem;
  for (int other = 0; other < kUserLayoutKeys; ++other) {
    // The slot's own key is skipped, so assigning it again is accepted. Empty slots cannot match,
    // since KeyProblem has already refused key 0.
    if (other != slot && layout[other] == key) {
      return KeyName(key) + "キーは" + Quoted(other) + "に割り当てられています。";
    }
  }
  return {};
}

std::string CheckUserLayout(const UserLayout& layout) {
  for (int slot = 0; slot < kUserLayoutKeys; ++slot) {
    // Empty slots are dealt with before the duplicate search; otherwise the two zeros of
    // kDefaultUserLayout would count as one key used twice.
    if (layout[slot] == 0) {
      if (slot < kDotKeys) return Quoted(slot) + "のキーが決まっていません。";
      continue;
    }
    for (int other = 0; other < slot; ++other) {
      if (layout[other] == layout[slot]) {
        return Quoted(other) + "と" + Quoted(slot) + "に同じキー（" + KeyName(layout[slot]) +
               "）が割り当てられています。";
      }
    }
    if (std::string problem = KeyProblem(slot, layout[slot]); !problem.empty()) return problem;
  }
  return {};
}

}  // namespace selvane
