/*
 * Finds the command bound to a function key under the given modifier table and returns its short
 * label, converted from UTF-8 to UTF-16 code units.
 */
#include "rovo/core/commands/function_key_label.h"

#include "rovo/core/commands/command_table.h"
#include "rovo/core/keys/key_tables.h"
#include "rovo/core/keys/virtual_keys.h"

namespace rovo::commands {
namespace {

// Labels are UTF-8 of the Basic Multilingual Plane only.
std::u16string Utf16(const std::string& text) {
  std::u16string out;
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    char32_t cp;
    int extra;
    if (c < 0x80) {
      cp = c, extra = 0;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F, extra = 1;
    } else {
      // Any other lead byte counts as the start of three bytes, which holds for the Basic
      // Multilingual Plane: E3 81 82 becomes 3, then 0xC1, then 0x3042.
      cp = c & 0x0F, extra = 2;
    }
    for (int k = 1; k <= extra && i + k < text.size(); ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(static_cast<char16_t>(cp));
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

}  // namespace

std::u16string FunctionKeyLabel(int modifier_table, int key, int input_method) {
  unsigned code = keys::FunctionKey(key);
  int command = modifier_table == keys::kPlainTable
                    ? keys::LookupPlainKey(code, {input_method, 0, 0, 0})
                    : keys::LookupKey(modifier_table, code);
  // A prefix entry is not a command number, so its label is looked up as command 0.
  if (command == keys::kPrefixEntry) command = 0;
  return Utf16(CommandLabel(command, input_method));
}

}  // namespace rovo::commands
