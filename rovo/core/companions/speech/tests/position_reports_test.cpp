/*
 * Checks the reports the editor speaks after a command: which command number calls for which kind,
 * and what each kind says. A report compares a snapshot from before the command with the document
 * as it stands, so the tests put the document in its later state and pass in the earlier one. Page
 * and input-method reports get an empty snapshot, as they tell the present state.
 */
#include "rovo/core/companions/speech/position_reports.h"

#include <gtest/gtest.h>

#include "platform/codec.h"
#include "tests/support/sandbox.h"

namespace rovo::speech {
namespace {

class PositionReports : public ::testing::Test {
 protected:
  PositionReports() : document(options), translator(options) {
    options.SetPageLineProcessing(0);
    options.SetLinesPerPage(4);
    options.SetScreenRows(4);
    for (const char* line : {"A", "B", "C", "D", "E", "F"}) document.body().push_back(line);
  }
  std::string Report(ReportKind kind, const CommandSnapshot& before) {
    return platform::Utf16ToUtf8(PositionReport(kind, before, document, translator));
  }

  testing::Sandbox sandbox;
  OptionStore options;
  BrailleDocument document;
  KanaTranslator translator;
};

TEST_F(PositionReports, CommandsThatCallForAReport) {
  struct Case {
    int number;
    ReportKind kind;
  } cases[] = {{3, ReportKind::kPage},         {4, ReportKind::kPage},
               {5, ReportKind::kPage},         {14, ReportKind::kPage},
               {15, ReportKind::kPage},        {10, ReportKind::kInputMethod},
               {42, ReportKind::kInputMethod}, {44, ReportKind::kInputMethod},
               {88, ReportKind::kSearch},      {89, ReportKind::kSearch},
               {1, ReportKind::kSave},         {47, ReportKind::kLineChange},
               {67, ReportKind::kLineChange},  {52, ReportKind::kNone},
               {155, ReportKind::kNone}};
  for (const Case& c : cases) EXPECT_EQ(ReportOfCommand(c.number), c.kind) << c.number;
}

TEST_F(PositionReports, SayWhereTheCaretIsWhatMethodIsOnAndHowASearchOrSaveEnded) {
  document.SetTopLine(4);
  document.SetCaret(0, 1);  // line 5: page 2, its second line
  EXPECT_EQ(Report(ReportKind::kPage, {}), "2ページ、2行");
  for (auto [method, name] :
       {std::pair{0, "６点ローマ字"}, {1, "英数かな"}, {2, "ローマ字"}, {3, "６点かな"}}) {
    document.SetInputMethod(method);
    EXPECT_EQ(Report(ReportKind::kInputMethod, {}), name);
  }
  const CommandSnapshot here = Snapshot(document);
  EXPECT_EQ(Report(ReportKind::kSearch, here), "見つかりません");
  EXPECT_EQ(Report(ReportKind::kSearch, {1, 0, false}),
            platform::Utf16ToUtf8(translator.ReadingText("F")));

  // The third snapshot value tells of unsaved changes before the command; if there were some, the
  // modified mark now decides the answer.
  document.marks().modified = false;
  EXPECT_EQ(Report(ReportKind::kSave, {0, 0, true}), "保存しました");
  document.marks().modified = true;
  EXPECT_EQ(Report(ReportKind::kSave, {0, 0, true}), "保存しませんでした");
  EXPECT_EQ(Report(ReportKind::kSave, {0, 0, false}), "");
}

TEST_F(PositionReports, AMoveToAnotherLineSaysTheLineAndColumn) {
  document.SetTopLine(4);
  document.SetCaret(0, 1);  // page 2, its second line, first cell
  // The page is said when it differs from the fourth value; a change of column alone is silent.
  struct Case {
    CommandSnapshot before;
    const char* said;
  } cases[] = {
      {{4, 0, false, 2}, "2行、1マス"},           // down from the line above
      {{2, 0, false, 1}, "2ページ、2行、1マス"},  // down onto the next page
      {{5, 3, false, 2}, ""},                     // along the same line
  };
  for (const Case& c : cases) EXPECT_EQ(Report(ReportKind::kLineChange, c.before), c.said);
}

}  // namespace
}  // namespace rovo::speech
