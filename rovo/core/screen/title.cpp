/*
 * Turns the current state of document and settings into the one-line window title. ReadTitleFields
 * copies that state into a plain TitleFields, with kana lock and path supplied by the caller.
 * BuildTitle then formats the copy without needing the document or the store, and takes the input
 * method's code from InputMethodCode.
 */
#include "rovo/core/screen/title.h"

#include <cstdio>

#include "rovo/core/document/braille_document.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/settings/program_paths.h"

namespace rovo::screen {

std::string InputMethodCode(int input_method, int follow_level, int six_dot_layout) {
  static constexpr const char* kLayoutLetters[] = {"f", "j", "o", "e", "4", "1", ""};
  // The mask keeps the sub-mode a single digit from 0 to 3; a level of 5 would show as 1.
  const std::string sub_mode(1, static_cast<char>('0' + (follow_level & 3)));
  switch (input_method) {
    case 1:
      return "K" + sub_mode;
    case 2:
      return "R" + sub_mode;
    case 0:
    case 3:
      // A layout outside 0 to 6 must not index the table and gives a bare "T".
      return std::string("T") +
             (six_dot_layout >= 0 && six_dot_layout <= 6 ? kLayoutLetters[six_dot_layout] : "");
    default:
      return "";
  }
}

std::string BuildTitle(const TitleFields& f) {
  char number[32];
  std::string title = TitleStem() + "－";
  std::snprintf(number, sizeof number, " %3zuP", f.caret_page);
  title += number;
  std::snprintf(number, sizeof number, "  %2zu:%2u", f.line_in_page + 1, f.column + 1);
  title += number;
  title += "  " + InputMethodCode(f.input_method, f.follow_level, f.six_dot_layout);
  title += " ";
  // Read-only takes precedence over the insert state, and an insert mode other than 1 counts as
  // overwriting.
  title += f.read_only ? "不可" : f.insert_mode == 1 ? "挿入" : "上書";
  title +=
      " " + f.status[0] + " " + f.status[1] + f.status[2] + " " + f.status[3] + "  " + f.status[4];
  // The outer test asks whether the state is known, the inner one what it is.
  if (f.kana_lock) title += *f.kana_lock ? "［かな］" : "［英数］";
  title += "  ";
  title += f.modified ? "*" : " ";
  title += f.path;
  return title;
}

TitleFields ReadTitleFields(const BrailleDocument& document, const OptionStore& options,
                            std::optional<bool> kana_lock, std::string path) {
  TitleFields f;
  f.caret_page = document.CaretPage();
  f.line_in_page = document.CaretLineInPage();
  f.column = document.CursorColumn();
  f.input_method = document.InputMethod();
  f.follow_level = document.FollowLevel();
  f.six_dot_layout = options.SixDotKeyLayout();
  f.read_only = options.ReadOnlyMode() == 1;
  f.insert_mode = document.InsertMode();
  f.status = options.StatusTexts();
  f.kana_lock = kana_lock;
  f.modified = document.marks().modified;
  f.path = std::move(path);
  return f;
}

}  // namespace rovo::screen
