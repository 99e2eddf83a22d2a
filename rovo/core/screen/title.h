// The window title, the editor's only status display: program, page, line and column, input method,
// insert state, the five status texts of the settings store, kana lock, modified mark and path.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace rovo {
class BrailleDocument;
class OptionStore;
}  // namespace rovo

namespace rovo::screen {

struct TitleFields {
  size_t caret_page = 1;    // counted from 1
  size_t line_in_page = 0;  // counted from 0
  unsigned column = 0;      // counted from 0
  int input_method = 2;
  int follow_level = 0;  // the input sub-mode
  int six_dot_layout = 0;
  bool read_only = false;
  int insert_mode = 1;
  std::array<std::string, 5> status;  // in title order
  std::optional<bool> kana_lock;      // nothing when the keyboard does not say
  bool modified = false;
  std::string path;  // empty for a new document
};

// "K"/"R" + sub-mode digit, "T" + six-dot layout letter, or nothing.
std::string InputMethodCode(int input_method, int follow_level, int six_dot_layout);

// The title in UTF-8.
std::string BuildTitle(const TitleFields& fields);

// The fields as the document and the settings have them now.
TitleFields ReadTitleFields(const BrailleDocument& document, const OptionStore& options,
                            std::optional<bool> kana_lock, std::string path);

}  // namespace rovo::screen
