// Rows never depend on what was drawn before them: after typing, a one-row
// scroll or any partial repaint, the screen shows exactly what a full repaint
// from the top row shows, even where a quotation or a corner bracket opened
// on one row carries into the rows below.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "rovo/core/document/braille_document.h"
#include "rovo/core/screen/editor_screen.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/translation/kana_translator.h"
#include "tests/support/sandbox.h"

namespace rovo::screen {
namespace {

constexpr FontMeasures kMeasures{16, 16, 0};

// The characters on the window's pixels, cell by cell, as painting and
// scrolling leave them.
class PixelModel : public ScreenSurface {
 public:
  void Draw(const DisplayList& list) override {
    for (const DrawOp& op : list.ops) {
      if (op.kind == OpKind::kFill) {
        for (auto it = cells_.begin(); it != cells_.end();) {
          const auto [y, x] = it->first;
          const bool inside = y >= op.y && y < op.y + op.height && x >= op.x && x < op.x + op.width;
          it = inside ? cells_.erase(it) : std::next(it);
        }
      } else if (op.kind == OpKind::kText) {
        const int pitch = op.pitch > 0 ? op.pitch : kMeasures.w;
        for (size_t i = 0; i < op.text.size(); ++i) {
          cells_[{op.y, op.x + static_cast<int>(i) * pitch}] = op.text[i];
        }
      }
    }
  }
  void ScrollPixels(int top, int bottom, int dy) override {
    std::map<std::pair<int, int>, char16_t> moved;
    for (const auto& [at, ch] : cells_) {
      const auto [y, x] = at;
      if (y < top || y >= bottom) {
        moved[at] = ch;
        continue;
      }
      // What the move uncovers keeps its old pixels.
      const bool uncovered = dy > 0 ? y < top + dy : y >= bottom + dy;
      if (uncovered) moved.try_emplace(at, ch);
      if (y + dy >= top && y + dy < bottom) moved[{y + dy, x}] = ch;
    }
    cells_ = std::move(moved);
  }
  void SetCaret(std::optional<PixelRect>) override {}
  void SetTitle(const std::string&) override {}
  void SetScrollRange(int) override {}
  void SetScrollPosition(int) override {}

  std::u16string Row(int row) const {
    std::u16string text;
    for (const auto& [at, ch] : cells_) {
      if (at.first == row * kMeasures.h) text += ch;
    }
    return text;
  }

 private:
  std::map<std::pair<int, int>, char16_t> cells_;
};

class RowStates : public ::testing::Test {
 protected:
  RowStates()
      : document_(options_),
        translator_(options_),
        screen_(document_, translator_, options_, pixels_) {
    options_.SetLineNumbers(0);
    options_.SetDisplayFormat(1);  // kana
    options_.SetCaretBlinking(1);
    options_.SetCellsPerLine(8);
    options_.SetLinesPerPage(25);
    options_.SetPageLineProcessing(0);
    screen_.Create(kMeasures);
  }

  void Show(const std::vector<std::string>& lines, size_t top = 0) {
    document_.body().clear();
    for (const std::string& line : lines) document_.body().push_back(line);
    // More lines than rows, so that the screen can scroll.
    while (document_.body().size() < 40) document_.body().push_back("A");
    document_.SetTopLine(top);
    document_.SetCaret(0, 0);
    screen_.Resize(640, 400);
    screen_.DocumentSetUp();
    screen_.Paint();
  }

  std::vector<std::u16string> Rows(int count) const {
    std::vector<std::u16string> rows;
    for (int r = 0; r < count; ++r) rows.push_back(pixels_.Row(r));
    return rows;
  }

  // What the screen shows now, then what a full repaint shows.
  std::pair<std::vector<std::u16string>, std::vector<std::u16string>> ShownAndRepainted() {
    const int rows = screen_.geometry().screen_rows;
    const auto shown = Rows(rows);
    screen_.EraseScreen();
    screen_.RedrawScreen();
    return {shown, Rows(rows)};
  }

  testing::Sandbox sandbox_;
  OptionStore options_;
  BrailleDocument document_;
  KanaTranslator translator_;
  PixelModel pixels_;
  EditorScreen screen_;
};

TEST_F(RowStates, APartialRepaintDrawsWhatAFullRepaintDraws) {
  // A quotation ("8" ... "0") and a corner bracket ("-") carry across rows.
  const std::vector<std::string> lines = {"A", "C", "8AB", "C", "C0", "-A", "B-", "C"};
  struct Case {
    const char* name;
    std::function<void(BrailleDocument&, EditorScreen&)> act;
  } cases[] = {
      {"one row redrawn after the others left a quotation open",
       [](BrailleDocument&, EditorScreen& s) { s.RedrawRows(1, 1); }},
      {"typing closes the quotation on the row above",
       [](BrailleDocument& d, EditorScreen& s) {
         d.body().Set(2, "8A0");
         s.RedrawRows(2, 2);
       }},
      {"typing opens a quotation above rows drawn without it",
       [](BrailleDocument& d, EditorScreen& s) {
         d.body().Set(0, "8A");
         s.RedrawRows(0, 0);
       }},
      {"one row drawn alone", [](BrailleDocument&, EditorScreen& s) { s.DrawRow(3); }},
      {"one-row scroll down", [](BrailleDocument&, EditorScreen& s) { s.ScrollLineDown(); }},
      {"one-row scroll down and up",
       [](BrailleDocument&, EditorScreen& s) {
         s.ScrollLineDown();
         s.ScrollLineDown();
         s.ScrollLineDown();
         s.ScrollLineUp();
       }},
      {"the caret row echoed in the info band",
       [](BrailleDocument& d, EditorScreen& s) {
         d.SetCaret(0, 2);
         s.PlaceCaret();
         s.RedrawRows(3, 3);
       }},
  };
  for (const Case& c : cases) {
    Show(lines);
    c.act(document_, screen_);
    const auto [shown, repainted] = ShownAndRepainted();
    EXPECT_EQ(shown, repainted) << c.name;
  }
}

TEST_F(RowStates, TheTopRowStartsFresh) {
  Show({"8AB", "C", "C0", "C"});
  EXPECT_EQ(pixels_.Row(1).substr(0, 1), u"ｃ");  // inside the quotation
  EXPECT_EQ(pixels_.Row(3).substr(0, 1), u"う");
  screen_.ScrollLineDown();
  EXPECT_EQ(pixels_.Row(0).substr(0, 1), u"う");  // the quotation's start is above the screen
}

TEST_F(RowStates, BytesThatAreNoCellsKeepEveryColumn) {
  Show({std::string("AaB\x01") + "C"});
  const std::u16string row = pixels_.Row(0);
  ASSERT_GE(row.size(), 5u);
  EXPECT_EQ(row.substr(0, 5), u"あ〓い〓う");
}

}  // namespace
}  // namespace rovo::screen
