// The info band's entry modes: what the band shows and what the
// caret, delete and Enter keys work on. The mode is process-wide, shared
// with searching and the copy buffer.
#pragma once

namespace rovo::screen {

enum EntryModeValue : int {
  kNoEntry = 0,             // the caret row's echo
  kChoosingCopyString = 1,  // "複写文字列："
  kSearchString = 2,        // "検索文字列："
  kStringToReplace = 3,     // "検索文字列：", then the replacement is asked
  kReplacement = 4,         // "置換文字列："
  kReplacingOneByOne = 5,   // replacing, drawn as the echo
  kReplacingAll = 6,        // replacing, drawn as the echo
};

// A string is being typed in the band (modes 1..4).
constexpr bool IsStringEntry(int mode) {
  return mode >= kChoosingCopyString && mode <= kReplacement;
}

}  // namespace rovo::screen
