// The check list over a book with one fault of each kind.
#include <gtest/gtest.h>

#include "rovo/core/check/check_list.h"
#include "rovo/core/editing/tests/document_fixture.h"

namespace rovo::testing {
namespace {

class CheckListTest : public DocumentFixture, public ::testing::Test {
 protected:
  std::vector<std::string> Sentences() {
    std::vector<std::string> out;
    for (const CheckFault& f : ListFaults(document)) out.push_back(FaultSentence(f, 3));
    return out;
  }
};

// Page lines on, three lines a page, twelve cells a line.
const Lines kBook = {
    "  #A",            // page line
    " A",              // indented by one blank
    "  #K",            // a number sign before a kana
    "  #B",            // page line
    "ABCDEFGHIJKLMN",  // fourteen cells
    "a",               // no cell
    "  #C",            // page line
    "  AB",            // the next line's word would fit here
    "CD EF",
};

TEST_F(CheckListTest, EveryFaultOfTheBookInOrder) {
  Set({12, 3, true, 20}, kBook);
  document.AdoptLayoutFromSettings();
  options.SetDataCheckLevel(0);
  EXPECT_EQ(Sentences(), (std::vector<std::string>{
                             "1ページ 2行 1マス: 1マスだけ字下げされています",
                             "1ページ 3行 3マス: 数符の後が数字ではありません",
                             "2ページ 2行 13マス: 1行のマス数 12 を超えています（14マス）",
                             "2ページ 3行 1マス: 点字に当たらない文字（0x61）があります",
                             "3ページ 2行 5マス: 次の行の最初の語がこの行の終わりに入ります",
                         }));
}

TEST_F(CheckListTest, TheLevelAddsItsRulesAndPageLinesAreCheckedForShape) {
  Set({12, 3, true, 20}, {"  #A" + std::string(10, 'B'), "%C", "  *3"});
  document.AdoptLayoutFromSettings();
  options.SetDataCheckLevel(0);
  EXPECT_EQ(
      Sentences(),
      (std::vector<std::string>{"1ページ 1行 13マス: 1行のマス数 12 を超えています（14マス）"}));
  options.SetDataCheckLevel(2);
  EXPECT_EQ(Sentences(), (std::vector<std::string>{
                             "1ページ 1行 13マス: 1行のマス数 12 を超えています（14マス）",
                             "1ページ 2行 2マス: 「う」と長音符の書き分けを確かめてください",
                             "1ページ 3行 4マス: 長音符と「う」の書き分けを確かめてください",
                         }));
}

TEST_F(CheckListTest, AFixedFaultLeavesTheList) {
  Set({12, 3, true, 20}, kBook);
  document.AdoptLayoutFromSettings();
  size_t before = ListFaults(document).size();
  document.body().Set(0, "  A");  // was " A"
  std::vector<CheckFault> after = ListFaults(document);
  ASSERT_EQ(after.size(), before - 1);
  EXPECT_EQ(after.front().document_line, 2u);
}

TEST_F(CheckListTest, ShowingAFaultPutsTheCaretOnItsCell) {
  Set({12, 3, true, 2}, kBook);
  document.AdoptLayoutFromSettings();
  std::vector<CheckFault> faults = ListFaults(document);
  ShowFault(document, faults[4]);  // line 8, column 5
  EXPECT_EQ(Where(), (Caret{4, 0, 7}));
  ShowFault(document, faults[1]);
  EXPECT_EQ(Where(), (Caret{2, 0, 2}));
  ShowFault(document, faults[2]);  // beyond the line's cells: its last cell
  EXPECT_EQ(Where(), (Caret{11, 0, 4}));
}

}  // namespace
}  // namespace rovo::testing
