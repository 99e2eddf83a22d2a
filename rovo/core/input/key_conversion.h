// Typed characters of the keyboard input methods to cells: romaji, the
// alphanumeric-kana letter keys and the half-width katakana of a kana
// keyboard. Characters that do not yet form a key stay pending.
#pragma once

#include <string>

#include "rovo/core/input/edit_target.h"

namespace rovo {

class KanaTranslator;
class OptionStore;

class KeyConverter {
 public:
  // target is the text that modifier keys combine with.
  KeyConverter(KanaTranslator& translator, OptionStore& options, EditTarget& target)
      : translator_(translator), options_(options), target_(target) {}

  // One typed key character (ASCII, or a half-width katakana byte
  // 0xA1..0xDF) for input method 1 or 2. Appends produced cells to `cells`;
  // `echo` receives the pending keys with the new character, which is also
  // the source text of the typed unit. True when cells were produced.
  bool FeedKey(int input_method, std::string& pending, std::string& cells, std::string& echo,
               char ch);

  // Each converts the pending keys; true when cells were produced.
  bool ConvertRomaji(std::string& pending, std::string& cells);
  bool ConvertKanaKey(std::string& pending, std::string& cells);
  bool ConvertLetterKey(std::string& pending, std::string& cells);

 private:
  bool Combine(int modifier, std::string& pending);
  // The prefix, doubled-consonant and "N" steps for keys that match no row.
  bool ResolveUnmatched(std::string& pending, std::string& cells, bool against_modifiers);
  // A single character left over after an unmatched sequence.
  bool TypeLeftover(std::string& pending, std::string& cells);

  KanaTranslator& translator_;
  OptionStore& options_;
  EditTarget& target_;
};

}  // namespace rovo
