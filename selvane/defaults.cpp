#include "selvane/defaults.h"

#include <cstring>

#include "selvane/user_layout.h"

namespace selvane {

namespace {

struct IntDefault {
  int ordinal;
  int32_t value;
};

constexpr IntDefault kIntDefaults[] = {
    {124, 1000},  // edit history: steps kept
    {126, 64},    // edit history: megabytes kept
    {4, 20},      // screen rows (the window measures the real value)
    {6, 1},       // cell spacing
    {36, 1},      // resume mode: restore caret positions, do not reopen
    {38, 0},      // speech device: none until the user picks one
    {40, 2},      // sentence-head column: two blank cells open a paragraph
    {42, 4},      // title column
    {44, 1},      // short-text files of QPN type
    {46, 0},      // unused pair
    {48, 0},      // read-only mode
    {50, 1},      // backup on save
    {52, 1},      // confirm overwrite
    {54, 22},     // lines per page
    {56, 32},     // cells per line
    {58, 0},      // data check level
    {60, 0},      // one blank after a period
    {62, 0},      // braille glyph style
    {64, 0},      // unused pair
    {66, 1},      // caret blinking
    {68, 0},      // guide line
    {70, 0},      // blank-cell display
    {72, 1},      // line numbers
    {74, 1},      // page-line processing
    {76, 0},      // convex display
    {78, 0},      // voicing marks joined
    {80, 1},      // kana display
    {82, 0},      // six-dot key layout
    {84, 1},      // follow level
    {86, 2},      // romaji input
    {102, 0},     // colour scheme
    {98, 0},      // "all pages" of the file-insert dialog
    {96, 0},      // "all pages" of the write-out dialog
    {94, 0},      // "all pages" of the page-delete dialog
    {12, 200},    // file dialog folder-tree width
    {9, 3},       // file dialog view style: details
    {28, 73},     // list length: a short-text file holds 73 records
};

}  // namespace

void FillDefaults(StoreFile& file) {
  for (const IntDefault& d : kIntDefaults) file.ints[d.ordinal] = d.value;
  file.ints[27] = 32;  // entry width in cells
  std::memcpy(file.six_key_table, kDefaultUserLayout.data(), kDefaultUserLayout.size());
  std::strcpy(file.texts[26], ".vka");
  std::strcpy(file.texts[113], "espeak-ng -v ja");
  file.window_rect[0] = 80;
  file.window_rect[1] = 60;
  file.window_rect[2] = 80 + 900;
  file.window_rect[3] = 60 + 700;
  // Kana export: line numbers off, blanks as full-width spaces, the rest 0.
  std::memset(file.kana_export, 0, sizeof file.kana_export);
}

}  // namespace selvane
