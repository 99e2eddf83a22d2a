/*
 * Cuts the string at the caret out of its line, puts the replacement in, and repeats this through
 * the book. The run alternates SearchForward, which leaves the caret on a hit, with
 * ReplaceAtCaret, which trusts that position and does not compare the cells again. The only state
 * between the two is the document's caret and top line, plus the FromCaret value that each
 * replacement hands to the next search.
 */
#include "rovo/core/search/replace.h"

#include <algorithm>

#include "rovo/core/editing/edit_support.h"
#include "rovo/core/editing/word_wrap.h"

namespace rovo::search {
namespace {

// Moves the caret down by `lines` document lines, scrolling the window
// when it would leave the screen.
void MoveCaretDown(BrailleDocument& document, size_t lines, unsigned column) {
  const unsigned rows = document.Layout().screen_rows;
  size_t row = document.CursorRow() + lines;
  size_t top = document.GetTopLine();
  // With 10 rows, row 8 and 4 lines down, row 12 becomes row 9 and the top moves by 3, so the same
  // line is meant.
  if (row >= rows) {
    top += row - (rows - 1);
    row = rows - 1;
  }
  document.SetTopLine(top);
  document.SetCaret(column, static_cast<unsigned>(row));
}

}  // namespace

ReplaceOutcome ReplaceAtCaret(BrailleDocument& document, const std::string& s,
                              const std::string& t) {
  const size_t line_index = document.CaretLine();
  std::string line;
  if (!document.GetLine(line_index, line)) return {};
  const DocumentLayout layout = document.Layout();
  const size_t cpl = layout.cells_per_line;
  const size_t c = std::min<size_t>(document.CursorColumn(), line.size());
  std::string text = line.substr(0, c) + t;
  if (c + s.size() < line.size()) text.append(line, c + s.size());
  text = BrailleDocument::TrimTrailingBlanks(std::move(text));

  ReplaceOutcome outcome{true};
  // The rest of the line has moved up to the caret, so the next search must include that cell:
  // deleting "a" from "aab" would otherwise miss the second one.
  if (t.empty()) {
    outcome.next = FromCaret::kIncluding;
    document.SetCaret(static_cast<unsigned>(c), document.CursorRow());
  }
  // For c = 3 and four new cells this is 6; an empty t gives c itself, which also avoids going
  // below zero at column 0.
  const size_t last = c + t.size() - (t.empty() ? 0 : 1);
  const std::optional<size_t> body = BodyOfLine(layout, line_index);
  if (text.size() <= cpl || !body) {
    if (text.size() > cpl) text.resize(cpl);
    document.PutLine(line_index, text, PutHow::kReplace);
    if (!t.empty())
      document.SetCaret(static_cast<unsigned>(std::min(last, cpl)), document.CursorRow());
    return outcome;
  }
  const FlowOutcome flow = WrapBody(document, *body, std::move(text), last);
  document.NormalizePageLines();
  outcome.reflowed = true;
  if (flow.followed) {
    // The flow counts in body lines; page lines in between enter the count only through
    // LineOfBody.
    const size_t target = LineOfBody(layout, *body + flow.followed->lines_after);
    if (target < document.LineCount()) {
      MoveCaretDown(document, target - line_index,
                    static_cast<unsigned>(std::min(flow.followed->column, cpl)));
    }
  }
  return outcome;
}

int RunReplace(BrailleDocument& document, const std::string& s, const std::string& t,
               const ReplaceHooks& hooks) {
  // SearchForward takes an empty string as a search for blank lines, so this returns before the
  // caret moves.
  if (s.empty()) return 0;
  document.SetTopLine(0);
  document.SetCaret(0, 0);
  int count = 0;
  FromCaret from = FromCaret::kIncluding;
  while (true) {
    hooks.searching();
    if (!SearchForward(document, s, from)) return count;
    // A skipped hit is passed by one cell only, so an overlapping hit can still be offered.
    from = FromCaret::kAfter;
    if (hooks.ask) {
      const HitAnswer answer = hooks.ask();
      if (answer == HitAnswer::kStop) return count;
      if (answer == HitAnswer::kSkip) continue;
    }
    const ReplaceOutcome outcome = ReplaceAtCaret(document, s, t);
    if (!outcome.ok) return count;
    ++count;
    from = outcome.next;
    if (hooks.ask) hooks.replaced();
  }
}

}  // namespace rovo::search
