/*
 * Folds half-width and full-width letters to ASCII and writes them as cells, where both cases of a
 * letter share the upper-case code and signs carry the difference.
 */
#include "rovo/core/transcription/latin_cells.h"

namespace rovo::transcription {
namespace {

bool IsCapital(char letter) {
  return letter >= 'A' && letter <= 'Z';
}

}  // namespace

char AsciiLetter(char16_t ch) {
  if (ch >= u'ａ' && ch <= u'ｚ') ch = static_cast<char16_t>(ch - u'ａ' + u'a');
  if (ch >= u'Ａ' && ch <= u'Ｚ') ch = static_cast<char16_t>(ch - u'Ａ' + u'A');
  if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z')) return static_cast<char>(ch);
  return 0;
}

// Letters only: the 0 that AsciiLetter gives for anything else would be turned into an unrelated
// cell.
void AppendLetterCells(std::u16string_view letters, bool start, std::string& cells) {
  std::string ascii;
  for (char16_t ch : letters) ascii += AsciiLetter(ch);
  if (start) cells += kForeignLetterSign;
  // One capital alone is no word in capitals: "A" gives ",A", "AB" gives ",,AB" and "Ab" gives
  // ",AB".
  bool all_capitals = ascii.size() > 1;
  for (char c : ascii) all_capitals = all_capitals && IsCapital(c);
  if (all_capitals) {
    cells += kCapitalSign;
    cells += kCapitalSign;
  }
  for (char c : ascii) {
    if (IsCapital(c)) {
      if (!all_capitals) cells += kCapitalSign;
      cells += c;
    } else {
      cells += static_cast<char>(c - 'a' + 'A');
    }
  }
}

}  // namespace rovo::transcription
