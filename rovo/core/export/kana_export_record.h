// The kana export record: twelve integers kept in the settings store, which
// say which pages go out and in what form.
#pragma once

#include <array>
#include <cstdint>

namespace rovo {

struct KanaExportRecord {
  int32_t from_page = 1;
  int32_t to_page = 1;
  bool all_pages = false;
  bool page_lines = false;
  bool line_numbers = false;
  bool blank_as_square = false;
  bool dictionary_form = false;
  // Outside the dictionary form: 0 voiced kana as glyph and kana, 1 separate
  // voicing marks, anything else the reading form.
  int32_t voicing_form = 0;
  bool trim = false;
  bool empty_as_two_blanks = false;
  bool long_vowel_as_u = false;
  bool no_line_breaks = false;

  static KanaExportRecord FromStored(const std::array<int32_t, 12>& stored);
  std::array<int32_t, 12> ToStored() const;
};

inline KanaExportRecord KanaExportRecord::FromStored(const std::array<int32_t, 12>& s) {
  return {s[0],      s[1], s[2] == 1, s[3] == 1, s[4] == 1,  s[5] == 1,
          s[6] == 1, s[7], s[8] == 1, s[9] == 1, s[10] == 1, s[11] == 1};
}

inline std::array<int32_t, 12> KanaExportRecord::ToStored() const {
  return {from_page,       to_page,         all_pages,    page_lines, line_numbers,
          blank_as_square, dictionary_form, voicing_form, trim,       empty_as_two_blanks,
          long_vowel_as_u, no_line_breaks};
}

}  // namespace rovo
