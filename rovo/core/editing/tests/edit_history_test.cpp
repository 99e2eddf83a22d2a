// Undo and redo of the editing operations: random sessions undone to the
// start and redone to the end, the grouping of typing, the saved state and
// the bounds on memory.
#include "rovo/core/document/edit_history.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "rovo/core/editing/backspace.h"
#include "rovo/core/editing/buffered_deletion.h"
#include "rovo/core/editing/line_ops.h"
#include "rovo/core/editing/tests/random_editing.h"
#include "rovo/core/editing/typing.h"
#include "rovo/core/pages/page_delete.h"
#include "rovo/core/pages/page_numbers.h"
#include "rovo/core/search/replace.h"
#include "tests/support/scripted_messages.h"

namespace rovo::testing {
namespace {

struct Snapshot {
  Lines lines;
  Caret caret;
  bool modified;
  unsigned cells_per_line;
  bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& s, std::ostream* os) {
  *os << (s.modified ? "modified " : "unmodified ") << "width " << s.cells_per_line << " ";
  PrintTo(s.caret, os);
  for (const std::string& line : s.lines) *os << " [" << line << "]";
}

// One state of the book the session passed through, with every caret it
// had there: undo puts the caret where the next edit began, redo where the
// edit left it.
struct Passed {
  std::vector<Snapshot> variants;
  // The mark is the one the state had there, or the one it had when the
  // edit or the save reached it (a command that changed no line may mark
  // the book meanwhile).
  bool Matches(Snapshot s) const {
    return std::any_of(variants.begin(), variants.end(), [&](Snapshot v) {
      if (s.modified == variants.front().modified) v.modified = s.modified;
      return v == s;
    });
  }
  // An edit that changed nothing visible undoes to the state it left, but
  // no longer at the place in the history where the book was saved.
  bool MatchesButTheMark(Snapshot s) const {
    s.modified = !s.modified;
    return Matches(s);
  }
};

Snapshot Take(DocumentFixture& f) {
  const DocumentMarks& marks = f.document.marks();
  return {f.Lines(), f.Where(), marks.modified || marks.width_changed || marks.height_changed,
          f.document.Layout().cells_per_line};
}

class HistorySession : RandomEditing {
 public:
  HistorySession(const Shape& shape, unsigned seed)
      : RandomEditing(shape, seed), history_(f_.document, {100000, size_t{1} << 30}) {
    Lines lines;
    for (int i = 0; i < 3 * shape.lines_per_page; ++i) lines.push_back(Cells(shape.cells_per_line));
    f_.Set(shape, lines, {0, shape.page_lines ? 1u : 0u});
    f_.document.AdoptLayoutFromSettings();
    f_.document.marks().modified = false;
    history_.Clear();
    messages_.answers.assign(100000, MessageAnswer::kYes);
    timeline_.push_back({{Take(f_)}});
  }

  // Edits, saves and undo/redo runs at random; every undo and redo must
  // land on a state the session passed through, in order (an edit that
  // changed nothing visible, such as deleting the one empty page, undoes to
  // the state it left).
  void Run(int steps) {
    for (int step = 0; step < steps && !::testing::Test::HasFailure(); ++step) {
      SCOPED_TRACE(::testing::Message() << "step " << step);
      const int what = Pick(20);
      if (what == 0) {
        UndoSome(Pick(6) + 1);
      } else if (what == 1) {
        RedoSome(Pick(6) + 1);
      } else if (what == 2) {
        // Saved: this state is now the one unmodified; redo stays possible.
        DocumentMarks& marks = f_.document.marks();
        marks.modified = marks.width_changed = marks.height_changed = false;
        history_.Seal({"保管"});
        for (Passed& passed : timeline_) {
          for (Snapshot& state : passed.variants)
            state.modified = &passed == &timeline_[at_] ? false : true;
        }
      } else {
        const int op = Pick(16);
        const bool typing = Edit(op);
        Seal(typing);
      }
    }
    UndoSome(1 << 30);
    EXPECT_TRUE(timeline_.front().Matches(Take(f_)))
        << "undone to the start " << ::testing::PrintToString(Take(f_)) << " "
        << ::testing::PrintToString(timeline_.front().variants[0]) << at_;
    RedoSome(1 << 30);
    EXPECT_TRUE(timeline_.back().Matches(Take(f_))) << "redone to the end";
  }

 private:
  void Seal(bool typing) {
    now_ms_ += static_cast<uint64_t>(Pick(3000));
    const bool could_redo = history_.CanRedo();
    history_.Seal({typing ? kTypingLabel : "op", typing, Pick(3) == 0, now_ms_});
    Snapshot now = Take(f_);
    // A new edit after undo drops the states that were undone; a caret move
    // keeps them. An edit that changed no line (deleting the one empty page)
    // is seen by the redo steps it dropped.
    const Snapshot& last = timeline_[at_].variants.front();
    const bool edited = now.lines != last.lines || now.cells_per_line != last.cells_per_line ||
                        (could_redo && !history_.CanRedo());
    if (!edited) {
      timeline_[at_].variants.push_back(now);
      return;
    }
    timeline_.resize(at_ + 1);
    timeline_.push_back({{now}});
    at_ = timeline_.size() - 1;
  }

  void UndoSome(int n) {
    for (int i = 0; i < n && history_.CanUndo(); ++i) {
      ASSERT_TRUE(history_.Undo());
      Snapshot now = Take(f_);

      if (timeline_[at_].MatchesButTheMark(now)) continue;
      size_t j = at_ + 1;
      while (j > 0 && !timeline_[j - 1].Matches(now)) --j;
      ASSERT_GT(j, 0u) << "undo reached no earlier state: " << ::testing::PrintToString(now);
      at_ = j - 1;
    }
  }

  void RedoSome(int n) {
    for (int i = 0; i < n && history_.CanRedo(); ++i) {
      ASSERT_TRUE(history_.Redo());
      Snapshot now = Take(f_);
      if (timeline_[at_].MatchesButTheMark(now)) continue;
      size_t j = at_;
      while (j < timeline_.size() && !timeline_[j].Matches(now)) ++j;
      ASSERT_LT(j, timeline_.size()) << "redo reached no later state";
      at_ = j;
    }
  }

  // Returns whether it was typing.
  bool Edit(int op) {
    BrailleDocument& d = f_.document;
    switch (op) {
      case 0:
      case 1:
      case 2:
        d.SetInsertMode(Pick(4) == 0 ? 0 : 1);
        InsertTyped(d, "x", Cells(3));
        return true;
      case 3:
        InsertChord(d, Cells(2));
        return true;
      case 4:
        Backspace(d);
        break;
      case 5:
        Pick(2) ? DeleteCell(d).ok : DeleteWord(d, undo_);
        break;
      case 6:
        Pick(2) ? InsertLine(d) : DeleteLine(d, delete_buffer_);
        break;
      case 7:
        AlignLine(d, static_cast<AlignMode>(Pick(3)));
        break;
      case 8:
        Pick(2) ? NextLineStart(d).ok : SplitLine(d).ok;
        break;
      case 9: {
        const size_t pages = d.PageCount();
        const size_t from = static_cast<size_t>(Pick(static_cast<int>(pages))) + 1;
        DeletePages(d, from, from + static_cast<size_t>(Pick(2)), delete_buffer_);
        break;
      }
      case 10:
        RecallDeleted(d, delete_buffer_, messages_);
        break;
      case 11:
        search::RunReplace(d, Cells(1), Cells(2), {});
        break;
      case 12:
        if (shape_.page_lines) Pick(2) ? NumberPages(d, messages_) : ClearPageNumbers(d, messages_);
        break;
      case 13: {
        // A narrower layout from the settings cuts the lines.
        const unsigned old_width = static_cast<unsigned>(d.Layout().cells_per_line);
        const unsigned width = old_width > 3 ? old_width - 1 : old_width + 2;
        d.AdoptLayout(static_cast<int>(width), shape_.lines_per_page);
        d.marks().width_changed = true;
        d.TruncateLines(old_width, width);
        break;
      }
      default:
        MoveCaretSomewhere();
        break;
    }
    return false;
  }

  EditHistory history_;
  ScriptedMessages messages_;
  UndoBuffer undo_;
  DeleteBuffer delete_buffer_;
  std::vector<Passed> timeline_;
  size_t at_ = 0;
  uint64_t now_ms_ = 0;
};

TEST(EditHistory, RandomSessionsUndoToTheStartAndRedoToTheEnd) {
  const Shape shapes[] = {{8, 4, true, 5}, {8, 4, false, 5}, {12, 3, true, 2}, {6, 5, true, 20}};
  for (const Shape& shape : shapes) {
    for (unsigned seed = 1; seed <= 6; ++seed) {
      SCOPED_TRACE(::testing::Message()
                   << "cells " << shape.cells_per_line << " lines " << shape.lines_per_page
                   << " page lines " << shape.page_lines << " seed " << seed);
      HistorySession session(shape, seed);
      session.Run(600);
      if (HasFailure()) return;
    }
  }
}

class HistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    f.Set(kPlain, {"  AB", "CD", "  EF"}, {4, 0, 0});
    f.document.AdoptLayoutFromSettings();
    f.document.marks().modified = false;
    history.Clear();
  }
  void Type(const std::string& cells, uint64_t at_ms) {
    InsertChord(f.document, cells);
    history.Seal({kTypingLabel, true, cells == " ", at_ms});
  }

  DocumentFixture f;
  EditHistory history{f.document};
};

TEST_F(HistoryTest, TypingUndoesOneWordOrOnePauseAtATime) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, uint64_t>> keys;  // cell, time
    std::vector<std::string> after_each_undo;            // the first line
  };
  const Case cases[] = {
      {"one word", {{"X", 0}, {"Y", 100}, {"Z", 200}}, {"  AB"}},
      {"a word after a blank", {{"X", 0}, {" ", 100}, {"Y", 200}, {"Z", 300}}, {"  ABX", "  AB"}},
      {"a pause", {{"X", 0}, {"Y", 100}, {"Z", 5000}}, {"  ABXY", "  AB"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (const auto& [cell, ms] : c.keys) Type(cell, ms);
    for (const std::string& expected : c.after_each_undo) {
      ASSERT_EQ(history.Undo(), std::optional<std::string>(kTypingLabel));
      EXPECT_EQ(f.Lines()[0], expected);
    }
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(f.Where(), (Caret{4, 0, 0}));
  }
}

// The window goes idle between keys, and a romaji consonant waiting for its
// vowel is a typed key that changes no cell: neither ends the word. A caret
// moved while idle (a click) does.
TEST_F(HistoryTest, IdleTimeAndAWaitingKeyKeepTheWordAndAClickEndsIt) {
  const EditUnit idle{kEditLabel, false, false, 150, true};
  Type("X", 0);
  history.Seal(idle);
  history.Seal({kTypingLabel, true, false, 200});  // "h" of "ha": no cell yet
  history.Seal(idle);
  Type("Y", 250);
  ASSERT_EQ(history.Undo(), std::optional<std::string>(kTypingLabel));
  EXPECT_EQ(f.Lines()[0], "  AB");
  EXPECT_FALSE(history.CanUndo());

  SetUp();
  Type("X", 0);
  f.document.SetCaret(2, 0);
  history.Seal(idle);
  Type("Y", 200);
  ASSERT_EQ(history.Undo(), std::optional<std::string>(kTypingLabel));
  EXPECT_EQ(f.Lines()[0], "  ABX");
  ASSERT_EQ(history.Undo(), std::optional<std::string>(kTypingLabel));
  EXPECT_EQ(f.Lines()[0], "  AB");
}

TEST_F(HistoryTest, TheSavedStateIsUnmodifiedAndANewEditDropsTheRedoSteps) {
  DeleteBuffer deleted;
  DeleteLine(f.document, deleted);
  history.Seal({"行削除"});
  f.document.marks().modified = false;  // saved here
  history.Seal({"保管"});
  InsertLine(f.document);
  history.Seal({"１行挿入"});
  EXPECT_TRUE(f.document.marks().modified);

  EXPECT_EQ(history.Undo(), std::optional<std::string>("１行挿入"));
  EXPECT_FALSE(f.document.marks().modified) << "back at the saved book";
  EXPECT_EQ(history.Undo(), std::optional<std::string>("行削除"));
  EXPECT_TRUE(f.document.marks().modified) << "the book differs from the saved one";
  EXPECT_EQ(f.Lines(), (Lines{"  AB", "CD", "  EF"}));
  EXPECT_EQ(history.Redo(), std::optional<std::string>("行削除"));
  EXPECT_FALSE(f.document.marks().modified);

  AlignLine(f.document, AlignMode::kRight);
  history.Seal({"右寄せ"});
  EXPECT_FALSE(history.CanRedo());
  EXPECT_EQ(history.Redo(), std::nullopt);
}

TEST(EditHistoryBounds, TheOldestStepsGoFirstByCountAndByBytes) {
  DocumentFixture f;
  f.Set(kPlain, {"  "}, {0, 0, 0});
  EditHistory history(f.document, {5, size_t{1} << 30});
  for (int i = 0; i < 8; ++i) {
    f.document.body().insert(0, std::string(10, 'A' + static_cast<char>(i)));
    history.Seal({"op"});
  }
  EXPECT_EQ(history.StepCount(), 5u);
  while (history.Undo()) {
  }
  EXPECT_EQ(f.document.body()[0], std::string(10, 'C')) << "three oldest steps dropped";

  // Steps of 100 kB each under a 1 MB bound: about ten stay.
  history.SetLimits({1000, 1000000});
  for (int i = 0; i < 30; ++i) {
    f.document.body().Set(0, std::string(100000, 'A' + static_cast<char>(i % 20)));
    history.Seal({"op"});
  }
  EXPECT_LE(history.ByteCount(), 1000000u);
  EXPECT_GE(history.StepCount(), 8u);
}

TEST(EditHistoryBounds, AReplaceAllIsOneStepTheSizeOfWhatChanged) {
  DocumentFixture f;
  Lines lines(20000, "ABC DEF");
  for (size_t i = 0; i < lines.size(); i += 10) lines[i] = "XYZ DEF";
  f.Set({32, 25, false, 20}, lines, {0, 0, 0});
  f.document.AdoptLayoutFromSettings();
  EditHistory history(f.document);
  history.Clear();
  EXPECT_EQ(search::RunReplace(f.document, "XYZ", "QQQ", {}), 2000);
  history.Seal({"置換"});
  EXPECT_EQ(history.StepCount(), 1u);
  // 2,000 changed lines of 7 cells: far below a copy of 20,000 lines.
  EXPECT_LT(history.ByteCount(), 2000u * 200);
  EXPECT_GT(history.ByteCount(), 2000u * 7);
  ASSERT_TRUE(history.Undo());
  EXPECT_EQ(f.Lines(), lines);
}

}  // namespace
}  // namespace rovo::testing
