// Replacing a found string at the caret, and the replace runs over the whole
// book: all at once, or one hit at a time after a question.
#pragma once

#include <functional>
#include <string>

#include "rovo/core/document/braille_document.h"
#include "rovo/core/search/search.h"

namespace rovo::search {

struct ReplaceOutcome {
  bool ok = false;
  bool reflowed = false;  // the paragraph took up the grown line
  // Where the next forward search begins: after the caret, on the last cell
  // of the replacement, or at the caret when the replacement was empty and
  // the caret stands where the hit began.
  FromCaret next = FromCaret::kAfter;
};

// Replaces s, which starts at the caret, by t; trailing blanks of the new
// line are dropped. A body line that grows too long re-flows its paragraph
// and the caret follows the last cell of t; a page line is cut to the line
// width. Never creates a line beyond the book's end.
ReplaceOutcome ReplaceAtCaret(BrailleDocument& document, const std::string& s,
                              const std::string& t);

// What a one-by-one run asks after showing a hit.
enum class HitAnswer { kReplace, kSkip, kStop };

struct ReplaceHooks {
  // Before each search (the "searching" message).
  std::function<void()> searching = [] {};
  // Called for each hit in a one-by-one run; absent for replace all.
  std::function<HitAnswer()> ask;
  // After each replacement in a one-by-one run (the window redraws).
  std::function<void()> replaced = [] {};
};

// Runs from line 0, column 0 to the book's end and returns the number of
// replacements. The first search includes the very first cell of the book,
// so that a hit there is replaced too.
int RunReplace(BrailleDocument& document, const std::string& s, const std::string& t,
               const ReplaceHooks& hooks);

}  // namespace rovo::search
