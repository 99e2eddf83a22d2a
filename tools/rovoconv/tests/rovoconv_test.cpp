/*
 * Drives the kana, brf, vka, check and catalog commands through the fixture's Run and compares
 * exact bytes, statuses and messages. Kana output is held against a shared table of cases and
 * against the editor's own export functions working from the same option store. Options missing
 * from a command line come from that store, so a test that depends on them sets it before the run.
 * The fixture clears the console at each Run, so what is checked belongs to the latest one.
 */
#include <filesystem>

#include "rovo/core/document/vka_file.h"
#include "rovo/core/export/kana_export_command.h"
#include "rovo/core/export/tests/kana_cases.h"
#include "tests/support/scripted_messages.h"
#include "tools/rovoconv/tests/rovoconv_fixture.h"

namespace rovo::testing {
namespace {

// Every field of the record as options, so nothing is left to the store.
std::vector<std::string> OptionsOf(const KanaExportRecord& r, bool page_line_processing) {
  std::vector<std::string> args;
  // Either --all or a range, never both: the command refuses the two together as a usage error.
  if (r.all_pages) {
    args.push_back("--all");
  } else {
    // --from takes its value as the next argument and --to after an equals sign, so both spellings
    // are exercised.
    args.insert(args.end(),
                {"--from", std::to_string(r.from_page), "--to=" + std::to_string(r.to_page)});
  }
  // Exactly one of the two spellings is passed for each field, so an option that is off is stated
  // too rather than left to the store. For no_line_breaks the order looks turned round because the
  // field itself is a negative.
  auto flag = [&](bool on, const char* yes, const char* no) { args.push_back(on ? yes : no); };
  flag(r.page_lines, "--page-lines", "--no-page-lines");
  flag(r.line_numbers, "--line-numbers", "--no-line-numbers");
  flag(r.blank_as_square, "--blank-square", "--no-blank-square");
  flag(r.dictionary_form, "--dictionary", "--no-dictionary");
  flag(r.trim, "--trim", "--no-trim");
  flag(r.empty_as_two_blanks, "--empty-as-two-blanks", "--no-empty-as-two-blanks");
  flag(r.long_vowel_as_u, "--long-vowel-u", "--no-long-vowel-u");
  flag(r.no_line_breaks, "--no-line-breaks", "--line-breaks");
  args.insert(args.end(), {"--voicing", std::to_string(r.voicing_form), "--page-line-processing",
                           page_line_processing ? "on" : "off"});
  return args;
}

using RovoconvKana = RovoconvTest;

TEST_F(RovoconvKana, EveryCaseGivesTheBytesOfTheEditorsExport) {
  // The store says the opposite of every case, so each option must count.
  options.SetKanaExportRecord({1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  for (const KanaCase& c : kKanaCases) {
    SCOPED_TRACE(c.name);
    std::string in = File("book.vka");
    WriteFile(in, VkaFile(c.shape.cells_per_line, c.shape.lines_per_page, c.lines));
    std::vector<std::string> args = {"kana", in, "-"};
    for (const std::string& o : OptionsOf(c.record, c.shape.page_lines)) args.push_back(o);
    int status = Run(args);
    // An empty expectation marks a case whose pages lie outside the book. It needs its own branch
    // because the command reports status 1 there, which the checks further down would reject.
    if (std::string(c.bytes).empty()) {
      // A range beyond the book is refused rather than written empty.
      EXPECT_EQ(status, 1);
      EXPECT_NE(console.err.find("ページはデータの外です"), std::string::npos) << console.err;
      EXPECT_TRUE(console.out.empty());
      continue;
    }
    ASSERT_EQ(status, 0) << console.err;
    EXPECT_EQ(console.out, Hex(c.bytes));
  }
}

TEST_F(RovoconvKana, TheSameBytesAsTheEditorForABookFromAFile) {
  std::vector<std::string> lines;
  // Sixty lines at 5 a page make 12 pages, each opened by a page line because i % 5 is 0 there.
  // The stored range of 3 to 9 therefore leaves out pages at both ends.
  for (int i = 0; i < 60; ++i)
    lines.push_back(i % 5 == 0 ? "  #" + std::string(1, 'A' + i % 9) : "\"*3 A,B#C  ;A");
  std::string in = File("book.vka");
  WriteFile(in, VkaFile(12, 5, lines));
  // Set in the store rather than by an option, so that the command and the editor's document below
  // both take it from the same place.
  options.SetPageLineProcessing(1);
  KanaExportRecord record{.from_page = 3, .to_page = 9, .page_lines = true, .line_numbers = true};
  options.SetKanaExportRecord(record.ToStored());

  ASSERT_EQ(Run({"kana", in, File("conv.txt")}), 0) << console.err;

  // The second way to the same text: load the book as a document and export it with the editor's
  // function. No expected bytes are written down, so both files follow any change to the shared
  // rules.
  BrailleDocument document(options);
  CatalogRecord catalog;
  ScriptedMessages messages;
  ASSERT_TRUE(LoadDocument(in, document, catalog, messages));
  ASSERT_TRUE(WriteKanaFile(File("editor.TXT"), document, messages));
  EXPECT_EQ(ReadFile(File("conv.txt")), ReadFile(File("editor.TXT")));
  // Guards the comparison above, which two empty files would also pass.
  EXPECT_FALSE(ReadFile(File("conv.txt")).empty());
}

TEST_F(RovoconvKana, UnsetOptionsComeFromTheStore) {
  std::string in = File("book.vka");
  // Page 1 is #A, A, B and page 2 is #B, *, since the layout has 3 lines a page.
  WriteFile(in, VkaFile(8, 3, {"#A", "A", "B", "#B", "*"}));
  options.SetPageLineProcessing(1);
  options.SetKanaExportRecord(
      KanaExportRecord{.from_page = 2, .to_page = 2, .line_numbers = true, .trim = true}
          .ToStored());
  ASSERT_EQ(Run({"kana", in, "-"}), 0) << console.err;
  // The stored record asks for page 2 with line numbers and without page lines. #B is left out and
  // not counted, so か, the second line of the page, gets number 01.
  EXPECT_EQ(console.out, Hex("30312020 82A9 0D0A"));
  // --from alone runs to the end; --to alone starts at page 1.
  ASSERT_EQ(Run({"kana", in, "-", "--from", "1", "--no-line-numbers"}), 0);
  // あ, い and か are the body lines of both pages; #A and #B stay out because the stored record
  // still has page lines off.
  EXPECT_EQ(console.out, Hex("82A0 0D0A 82A2 0D0A 82A9 0D0A"));
  ASSERT_EQ(Run({"kana", in, "-", "--to", "1", "--page-line-processing=off"}), 0);
  // With page line processing off, #A is an ordinary line: it is written as F043 8250 and takes
  // number 01, which moves A and B to 02 and 03.
  EXPECT_EQ(console.out, Hex("30312020 F043 8250 0D0A 30322020 82A0 0D0A 30332020 82A2 0D0A"));
}

TEST_F(RovoconvKana, RefusalsLeaveTheOutputAsItWas) {
  std::string out = File("out.txt");
  std::string good = File("good.vka");
  WriteFile(good, VkaFile(8, 3, {"A", "B", "C", "D", "E", "F"}));
  // An input of "good" names the shared two-page book instead of giving bytes. The status shows
  // when a fault can be known: --from 0 is wrong for every book and gives 2, while --from 5 is
  // wrong only for a book of two pages and gives 1. The second header has the full 514 bytes, 508
  // blanks and 6 more, so it gets past the length check and fails on its digits.
  const struct {
    const char* name;
    std::string input;  // bytes of IN, or empty for no file
    std::vector<std::string> options;
    int status;
    const char* message;
  } cases[] = {
      {"a header shorter than 514 bytes", std::string(513, ' '), {}, 1, "ヘッダー"},
      {"layout digits that are no number", std::string(508, ' ') + "xx03\r\n", {}, 1, "マス数"},
      {"no such file", "", {}, 1, "missing.vka"},
      {"a page beyond the book", "good", {"--from", "5"}, 1, "ページはデータの外です"},
      {"to before from", "good", {"--from", "2", "--to", "1"}, 1, "開始ページは終了ページ以下"},
      {"page zero", "good", {"--from", "0"}, 2, "--from"},
      {"an unknown option", "good", {"--fast"}, 2, "--fast"},
      {"a voicing form out of range", "good", {"--voicing", "3"}, 2, "--voicing"},
      {"all with a range", "good", {"--all", "--to", "1"}, 2, "--all"},
      {"a missing value", "good", {"--from"}, 2, "--from"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(out, "kept");
    std::string in = c.input == "good" ? good
                     : c.input.empty() ? File("missing.vka")
                                       : File("in.vka");
    // Only cases that bring their own bytes write an input; the missing file must stay missing and
    // the shared book unchanged.
    if (in == File("in.vka")) WriteFile(in, c.input);
    std::vector<std::string> args = {"kana", in, out};
    args.insert(args.end(), c.options.begin(), c.options.end());
    EXPECT_EQ(Run(args), c.status);
    EXPECT_NE(console.err.find(c.message), std::string::npos) << console.err;
    EXPECT_EQ(ReadFile(out), "kept");
  }
}

using RovoconvBrf = RovoconvTest;

TEST_F(RovoconvBrf, VkaToBrfToVkaKeepsTheBodyByteForByte) {
  std::vector<std::string> lines = {"  #A", "A B  ", "", "  ", "#A,B;C", "_^\\@[]", "  #B", "C"};
  // The same bytes are expected with page line processing on and off: the setting must not affect
  // BRF in either direction.
  for (const char* processing : {"1", "0"}) {
    SCOPED_TRACE(processing);
    options.SetPageLineProcessing(processing[0] - '0');
    std::string vka = VkaFile(10, 3, lines);
    WriteFile(File("book.vka"), vka);
    ASSERT_EQ(Run({"brf", File("book.vka"), File("book.brf")}), 0) << console.err;
    // A form feed stands before every page except the first, and none follows the last. The empty
    // line stays empty and the line of two blanks keeps them.
    EXPECT_EQ(ReadFile(File("book.brf")),
              "  #A\r\nA B  \r\n\r\n\f  \r\n#A,B;C\r\n_^\\@[]\r\n\f  #B\r\nC\r\n");
    ASSERT_EQ(Run({"vka", File("book.brf"), File("back.vka"), "--cells", "10", "--lines", "3"}), 0)
        << console.err;
    std::string back = ReadFile(File("back.vka"));
    EXPECT_EQ(back.substr(kVkaHeaderSize), vka.substr(kVkaHeaderSize));
    // The ten bytes after the 504 of the catalog are four digits of pages, two of cells, two of
    // lines and CR LF. Eight lines at 3 a page need 3 pages, hence 0003, 10 and 03.
    EXPECT_EQ(back.substr(504, 10),
              "0003"
              "1003"
              "\r\n");
  }
}

TEST_F(RovoconvBrf, AHandMadeBrfWithLowerCaseReads) {
  options.SetCellsPerLine(6);
  options.SetLinesPerPage(2);
  // The form feed at the very end opens no further page: the book has just its two pages of 2
  // lines. The { is read as [, in the same way as a lower case letter is read as its capital.
  WriteFile(File("hand.brf"), "  #a\r\nabc d\r\n\f  #b\r\n,hi{\r\n\f");
  ASSERT_EQ(Run({"vka", File("hand.brf"), File("hand.vka")}), 0) << console.err;
  EXPECT_EQ(ReadFile(File("hand.vka")), VkaFile(6, 2, {"  #A", "ABC D", "  #B", ",HI["}));
}

TEST_F(RovoconvBrf, WhatDoesNotFitNamesPageAndLine) {
  WriteFile(File("long.brf"), "ABC\r\n\fABCDEFG\r\n");
  WriteFile(File("out.vka"), "kept");
  EXPECT_EQ(Run({"vka", File("long.brf"), File("out.vka"), "--cells", "5", "--lines", "2"}), 1);
  EXPECT_NE(console.err.find("2ページ 1行目"), std::string::npos) << console.err;
  EXPECT_EQ(ReadFile(File("out.vka")), "kept");
  // A cell count of 0 is a usage error whatever the file holds, hence status 2 and not 1.
  EXPECT_EQ(Run({"vka", File("long.brf"), File("out.vka"), "--cells", "0"}), 2);
}

using RovoconvCheck = RovoconvTest;

TEST_F(RovoconvCheck, EveryFaultOfTheBookIsListed) {
  // Page lines on: the page line is not checked, body lines are.
  std::vector<std::string> lines = {"  #A", " A", "  #K", "  #B", "  AB", "  A4 B"};
  WriteFile(File("book.vka"), VkaFile(12, 3, lines));
  options.SetDataCheckLevel(0);
  EXPECT_EQ(Run({"check", File("book.vka"), "--page-line-processing", "on"}), 1);
  std::string in = File("book.vka");
  // Page, line and cell count from 1, and the line follows after one separating blank with its own
  // leading blanks kept, so " A" shows two blanks after the colon. Status 1 here means that faults
  // were found, although the check itself ran to its end.
  EXPECT_EQ(console.out, in + ":1:2:1:  A\n" + in + ":1:3:3:   #K\n" + in + ":2:3:4:   A4 B\n");

  WriteFile(File("clean.vka"), VkaFile(12, 3, {"  #A", "  AB", "  CD"}));
  EXPECT_EQ(Run({"check", File("clean.vka")}), 0);
  EXPECT_TRUE(console.out.empty());
}

using RovoconvCatalog = RovoconvTest;

TEST_F(RovoconvCatalog, TheTenFieldsAsLabelAndText) {
  CatalogRecord record;
  record.fields[CatalogRecord::kTitle] = "\x93\x5F\x8E\x9A";  // 点字
  record.fields[CatalogRecord::kRemarks] = "memo";
  WriteFile(File("book.vka"), VkaFile(8, 3, {"A"}, PackCatalog(record)));
  ASSERT_EQ(Run({"catalog", File("book.vka")}), 0) << console.err;
  // All ten labels are printed in a fixed order, and an empty field still has its label and tab,
  // so a script can count on ten lines. The title goes in as Shift-JIS and comes out as UTF-8.
  EXPECT_EQ(console.out,
            "［書　名］\t点字\n［サブタイトル］\t\n［著　者］\t\n［出版社］\t\n［発行日］\t\n"
            "［図書コード］\t\n［点　訳］\t\n［校　正］\t\n［作成日］\t\n［備　考］\tmemo\n");
}

TEST_F(RovoconvTest, UsageAndHelp) {
  EXPECT_EQ(Run({}), 2);
  EXPECT_EQ(Run({"convert"}), 2);
  // The named file does not exist, yet the status is 2: the missing output argument is reported
  // before any file is opened.
  EXPECT_EQ(Run({"brf", File("only-one.vka")}), 2);
  EXPECT_EQ(Run({"--help"}), 0);
  EXPECT_NE(console.out.find("rovoconv kana IN.vka OUT.txt"), std::string::npos);
}

}  // namespace
}  // namespace rovo::testing
