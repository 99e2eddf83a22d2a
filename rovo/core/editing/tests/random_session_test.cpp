// Long random sessions of editing and page operations on small documents,
// checking the document's invariants after every step.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "rovo/core/editing/backspace.h"
#include "rovo/core/editing/buffered_deletion.h"
#include "rovo/core/editing/caret_jumps.h"
#include "rovo/core/editing/line_ops.h"
#include "rovo/core/editing/tests/random_editing.h"
#include "rovo/core/editing/typing.h"
#include "rovo/core/pages/page_delete.h"
#include "rovo/core/search/replace.h"
#include "rovo/core/search/search.h"
#include "tests/support/scripted_messages.h"

namespace rovo::testing {
namespace {

// Drives one small document through random operations and checks it after each. Run picks a
// number, RunOp turns it into an operation, and CheckInvariants looks at the result; page recall
// and replace runs also check their own outcome. The steps share the document, the caret and the
// deletion buffers, so each starts from whatever the earlier ones left. Shape and seed fix the
// choices, which lets a failing step from the trace be reached again.
class RandomSession : RandomEditing {
 public:
  RandomSession(const Shape& shape, unsigned seed) : RandomEditing(shape, seed) {
    Lines lines;
    for (int i = 0; i < 3 * shape.lines_per_page; ++i) lines.push_back(Words(shape.cells_per_line));
    f_.Set(shape, lines, {0, shape.page_lines ? 1u : 0u});
    messages_.answers.assign(100000, MessageAnswer::kYes);
  }

  void Run(int steps) {
    for (int step = 0; step < steps; ++step) {
      int op = Pick(22);
      SCOPED_TRACE(::testing::Message() << "step " << step << " op " << op);
      bool typed = RunOp(op);
      CheckInvariants(typed);
      // A failed ASSERT only leaves the helper it stands in, so the loop has to look for failures
      // itself; later steps would run on a document already broken.
      if (::testing::Test::HasFatalFailure() || ::testing::Test::HasFailure()) return;
    }
  }

 private:
  std::string Words(int width) {
    std::string line = Cells(width);
    return line.substr(0, static_cast<size_t>(width));
  }

  void DeleteAndRecallPages() {
    BrailleDocument& d = f_.document;
    size_t pages = d.PageCount();
    size_t from = static_cast<size_t>(Pick(static_cast<int>(pages))) + 1;
    // Pages count from 1 and both ends are included: with 3 pages and from 2, to is 2 or 3.
    size_t to = from + static_cast<size_t>(Pick(static_cast<int>(pages - from + 1)));
    Lines before = f_.Lines();
    ASSERT_TRUE(DeletePages(d, from, to, delete_buffer_));
    CheckInvariants(false);
    // Even with every page deleted the book must keep a line, so the round trip is not compared
    // here and the group is popped instead of recalled.
    if (from == 1 && to == pages) {
      delete_buffer_.PopLineGroup();
      return;
    }
    size_t per_page = static_cast<size_t>(shape_.lines_per_page);
    f_.Move({0, shape_.page_lines ? 1u : 0u, (from - 1) * per_page});
    ASSERT_TRUE(RecallDeleted(d, delete_buffer_, messages_));
    EXPECT_EQ(f_.Lines(), before) << "pages " << from << ".." << to << " came back changed";
  }

  void Search() {
    BrailleDocument& d = f_.document;
    std::string s = Pick(4) == 0 ? std::string() : Cells(2);
    if (Pick(2)) {
      search::SearchForward(d, s);
    } else {
      search::SearchBackward(d, s);
    }
    if (!s.empty() && Pick(2) && d.CaretLine() < d.LineCount()) {
      std::string line;
      d.GetLine(d.CaretLine(), line);
      // The search may have found nothing, so the text at the caret is compared before replacing.
      // The column test must come first: string::compare throws when the position is past the end,
      // and the caret can stand beyond the text.
      if (d.CursorColumn() <= line.size() && line.compare(d.CursorColumn(), s.size(), s) == 0)
        search::ReplaceAtCaret(d, s, Cells(4).substr(Pick(2)));
    }
  }

  void Headings() {
    BrailleDocument& d = f_.document;
    // The columns are drawn anew before each jump and stay set in the options afterwards.
    f_.options.SetTitleColumn(Pick(4));
    f_.options.SetSentenceHeadColumn(Pick(3));
    switch (Pick(4)) {
      case 0:
        search::TitleForward(d);
        break;
      case 1:
        search::TitleBackward(d);
        break;
      case 2:
        search::SentenceForward(d);
        break;
      default:
        search::SentenceBackward(d);
        break;
    }
  }

  // Blanks are left out because re-flowing and trimming lines may add or drop them without losing
  // text.
  static size_t CellsOf(const std::string& text) {
    return static_cast<size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return c != ' '; }));
  }

  size_t CellsInBook() {
    size_t cells = 0;
    // Reads the lists directly, since GetLine can create a page line and so change the book being
    // counted.
    for (const LineList* list : {&f_.document.body(), &f_.document.page_lines()}) {
      for (size_t i = 0; i < list->size(); ++i) cells += CellsOf((*list)[i]);
    }
    return cells;
  }

  // A replace run takes out the hits and puts in the replacements, nothing
  // more; only a page line that grows past the width loses its end.
  void ReplaceRun() {
    std::string s = Cells(2);
    // Longer replacements re-flow lines; they stay rare so that the book
    // does not grow without bound.
    bool grow = Pick(4) == 0 && f_.document.LineCount() < 60;
    // Without growth the replacement is cut to at most the length of s, and may be empty, which
    // deletes the hits.
    std::string t = grow ? Cells(4) : Cells(2).substr(0, Pick(static_cast<int>(s.size()) + 1));
    size_t before = CellsInBook();
    int count = search::RunReplace(f_.document, s, t, {});
    // For example, 40 cells with 3 hits of "AB" replaced by "C" must leave 40 - 6 + 3 = 37.
    size_t expected = before - count * CellsOf(s) + count * CellsOf(t);
    if (shape_.page_lines) {
      EXPECT_LE(CellsInBook(), expected) << "replacing " << s << " by " << t;
    } else {
      EXPECT_EQ(CellsInBook(), expected) << "replacing " << s << " by " << t;
    }
  }

  // Returns whether the step typed, starting off a page-line row.
  bool RunOp(int op) {
    BrailleDocument& d = f_.document;
    // Taken before the operation moves the caret: typing that began on a page-line row is not held
    // to the rule that the caret ends off one.
    bool off_page_line = !d.IsPageLineRow(d.CursorRow());
    switch (op) {
      case 0:
      case 1:
      case 2:
        // The mode is not reset afterwards, so it carries over into later steps.
        d.SetInsertMode(Pick(4) == 0 ? 0 : 1);
        return InsertTyped(d, "x", Cells(3)).ok && off_page_line;
      case 3:
        return InsertChord(d, Cells(2)).ok && off_page_line;
      case 4:
        Backspace(d);
        break;
      case 5:
        DeleteCell(d);
        break;
      case 6:
        DeleteToLineStart(d, undo_);
        break;
      case 7:
        DeleteToLineEnd(d, undo_);
        break;
      case 8:
        DeleteWord(d, undo_);
        break;
      case 9:
        Pick(2) ? InsertLine(d) : DeleteLine(d, delete_buffer_);
        break;
      case 10:
        // Pick(3) gives 0 to 2, the values of AlignMode; a new mode needs a larger range here.
        AlignLine(d, static_cast<AlignMode>(Pick(3)));
        break;
      case 11:
        Pick(2) ? NextLineStart(d) : SplitLine(d);
        break;
      case 12:
        Pick(2) ? WordLeft(d) : WordRight(d);
        break;
      case 13:
        Pick(2) ? PageEdgeToggle(d) : PageBottom(d);
        break;
      case 14:
        ScreenBottom(d);
        break;
      case 15:
        DeleteAndRecallPages();
        break;
      case 16:
        RecallDeleted(d, delete_buffer_, messages_);
        break;
      case 17:
        Search();
        break;
      case 18:
        Headings();
        break;
      case 19:
        ReplaceRun();
        break;
      case 20:
        // Copy strings and recalled cells may be as long as a line or longer.
        return InsertChord(d, Cells(shape_.cells_per_line + 3)).ok && off_page_line;
      default:
        MoveCaretSomewhere();
        break;
    }
    return false;
  }

  void CheckInvariants(bool typed) {
    BrailleDocument& d = f_.document;
    ASSERT_GE(d.LineCount(), 1u);
    if (shape_.page_lines) {
      size_t per_page = static_cast<size_t>(shape_.lines_per_page) - 1;
      // One line of each page is the page line, so the body count is divided by the rest and
      // rounded up. With 4 lines per page, 9 body lines need 3 page lines and 10 need 4. A page of
      // one line would divide by zero.
      ASSERT_EQ(d.page_lines().size(), (d.body().size() + per_page - 1) / per_page)
          << "page lines not normalised";
    }
    ASSERT_LT(d.CursorRow(), static_cast<unsigned>(shape_.screen_rows));
    if (typed) {
      ASSERT_FALSE(d.IsPageLineRow(d.CursorRow())) << "caret left on a page line";
    }
    // Only body lines are held to the width here, so an operation that inserts more cells than fit
    // must have wrapped them by now.
    for (size_t i = 0; i < d.body().size(); ++i) {
      ASSERT_LE(d.body()[i].size(), static_cast<size_t>(shape_.cells_per_line))
          << "body line " << i << " \"" << d.body()[i] << "\"";
    }
  }

  ScriptedMessages messages_;
  UndoBuffer undo_;
  DeleteBuffer delete_buffer_;
};

TEST(RandomSessions, InvariantsHoldAfterEveryStep) {
  // The shapes vary how screen and page relate: a screen of 2 rows is shorter than its page of 3
  // lines and scrolls often, while 20 rows hold all 15 starting lines of the last shape.
  const Shape shapes[] = {
      {8, 4, true, 5}, {8, 4, false, 5}, {12, 3, true, 2}, {5, 6, false, 3}, {6, 5, true, 20},
  };
  for (const Shape& shape : shapes) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
      SCOPED_TRACE(::testing::Message()
                   << "cells " << shape.cells_per_line << " lines " << shape.lines_per_page
                   << " page lines " << shape.page_lines << " seed " << seed);
      RandomSession session(shape, seed);
      session.Run(1500);
      if (HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace rovo::testing
