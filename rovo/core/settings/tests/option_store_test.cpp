/*
 * Writes values through the setters and reads them back through the getters, to catch a wrong
 * ordinal, a wrong block size or a swapped field. Integer settings are driven from a table of
 * member pointers, while texts, positions and blocks are checked one by one. Several checks depend
 * on order, as they look at a value before the test has written it.
 */
#include "rovo/core/settings/option_store.h"

#include <gtest/gtest.h>

#include "tests/support/sandbox.h"

namespace rovo {
namespace {

// Each getter must read the value its own setter wrote, not a neighbour's.
TEST(OptionStore, EverySettingRoundTripsThroughItsOwnPair) {
  // Declared before the store, so it is destroyed after it.
  testing::Sandbox sandbox;
  OptionStore options;
  struct Pair {
    const char* name;
    // Pointers to members let one loop call every pair; a setting joins the test by adding a row.
    int (OptionStore::*get)() const;
    void (OptionStore::*set)(int);
  } pairs[] = {
      {"ScreenRows", &OptionStore::ScreenRows, &OptionStore::SetScreenRows},
      {"CellSpacing", &OptionStore::CellSpacing, &OptionStore::SetCellSpacing},
      {"ResumeMode", &OptionStore::ResumeMode, &OptionStore::SetResumeMode},
      {"SpeechDevice", &OptionStore::SpeechDevice, &OptionStore::SetSpeechDevice},
      {"SentenceHeadColumn", &OptionStore::SentenceHeadColumn, &OptionStore::SetSentenceHeadColumn},
      {"TitleColumn", &OptionStore::TitleColumn, &OptionStore::SetTitleColumn},
      {"ShortTextFileType", &OptionStore::ShortTextFileType, &OptionStore::SetShortTextFileType},
      {"ReadOnlyMode", &OptionStore::ReadOnlyMode, &OptionStore::SetReadOnlyMode},
      {"BackupOnSave", &OptionStore::BackupOnSave, &OptionStore::SetBackupOnSave},
      {"ConfirmOverwrite", &OptionStore::ConfirmOverwrite, &OptionStore::SetConfirmOverwrite},
      {"LinesPerPage", &OptionStore::LinesPerPage, &OptionStore::SetLinesPerPage},
      {"CellsPerLine", &OptionStore::CellsPerLine, &OptionStore::SetCellsPerLine},
      {"DataCheckLevel", &OptionStore::DataCheckLevel, &OptionStore::SetDataCheckLevel},
      {"SpaceAfterPeriod", &OptionStore::SpaceAfterPeriod, &OptionStore::SetSpaceAfterPeriod},
      {"BrailleGlyphStyle", &OptionStore::BrailleGlyphStyle, &OptionStore::SetBrailleGlyphStyle},
      {"CaretBlinking", &OptionStore::CaretBlinking, &OptionStore::SetCaretBlinking},
      {"GuideLine", &OptionStore::GuideLine, &OptionStore::SetGuideLine},
      {"BlankCellDisplay", &OptionStore::BlankCellDisplay, &OptionStore::SetBlankCellDisplay},
      {"LineNumbers", &OptionStore::LineNumbers, &OptionStore::SetLineNumbers},
      {"PageLineProcessing", &OptionStore::PageLineProcessing, &OptionStore::SetPageLineProcessing},
      {"ConcaveDisplay", &OptionStore::ConcaveDisplay, &OptionStore::SetConcaveDisplay},
      {"DakutenDisplay", &OptionStore::DakutenDisplay, &OptionStore::SetDakutenDisplay},
      {"DisplayFormat", &OptionStore::DisplayFormat, &OptionStore::SetDisplayFormat},
      {"SixDotKeyLayout", &OptionStore::SixDotKeyLayout, &OptionStore::SetSixDotKeyLayout},
      {"FollowLevel", &OptionStore::FollowLevel, &OptionStore::SetFollowLevel},
      {"KeyInputMethod", &OptionStore::KeyInputMethod, &OptionStore::SetKeyInputMethod},
      {"ColourScheme", &OptionStore::ColourScheme, &OptionStore::SetColourScheme},
      {"InsertAllPages", &OptionStore::InsertAllPages, &OptionStore::SetInsertAllPages},
      {"WriteOutAllPages", &OptionStore::WriteOutAllPages, &OptionStore::SetWriteOutAllPages},
      {"DeleteAllPages", &OptionStore::DeleteAllPages, &OptionStore::SetDeleteAllPages},
      {"PindorTreeViewWidth", &OptionStore::PindorTreeViewWidth,
       &OptionStore::SetPindorTreeViewWidth},
      {"PindorViewStyle", &OptionStore::PindorViewStyle, &OptionStore::SetPindorViewStyle},
  };
  int value = 1000;
  // All values are written before any is read, each one different: ScreenRows gets 1001,
  // CellSpacing 1002, and the last row 1032. If two setters shared an ordinal, the later write
  // would replace the earlier and its getter would fail below. Writing and reading row by row
  // would miss that.
  for (const Pair& p : pairs) (options.*p.set)(++value);
  // Counting restarts so that each row expects the number it was given; the table must be walked
  // in the same order both times.
  value = 1000;
  for (const Pair& p : pairs) EXPECT_EQ((options.*p.get)(), ++value) << p.name;
}

TEST(OptionStore, TextsRecordsAndBlocks) {
  testing::Sandbox sandbox;
  OptionStore options;
  options.SetLastDocumentPath("/b/本.vka");
  options.SetDataFolder("/data/");
  options.SetDictionaryFolder("/dic/");
  EXPECT_EQ(options.LastDocumentPath(), "/b/本.vka");
  EXPECT_EQ(options.DataFolder(), "/data/");
  EXPECT_EQ(options.DictionaryFolder(), "/dic/");
  // Checked before the setter runs, so this is the default command and not a stored one.
  EXPECT_EQ(options.SpeakerCommand(), "espeak-ng -v ja");
  options.SetSpeakerCommand("/usr/bin/say -r 5");
  options.SetChosenHelpFolder("/help/");
  EXPECT_EQ(options.SpeakerCommand(), "/usr/bin/say -r 5");
  EXPECT_EQ(options.ChosenHelpFolder(), "/help/");
  // Read again after other texts were written, to show that they did not land on this one.
  EXPECT_EQ(options.DataFolder(), "/data/");

  // An empty document path is a key like any other: it has its own entry, and another document
  // without one gets an empty string, not this value.
  options.SetShortTextFileOf("", "/default.qpn");
  EXPECT_EQ(options.ShortTextFileOf(""), "/default.qpn");
  EXPECT_EQ(options.ShortTextFileOf("/other.vka"), "");

  DocumentPosition position;
  // Setting the last document path above does not create a position for that document.
  EXPECT_FALSE(options.Position("/b/本.vka", position));
  // Three different numbers, so a mix-up of line, column and row would show.
  options.SetPosition("/b/本.vka", {40, 3, 9});
  // Stops the test on failure, since the fields below would mean nothing.
  ASSERT_TRUE(options.Position("/b/本.vka", position));
  EXPECT_EQ(position.top_line, 40);
  EXPECT_EQ(position.caret_column, 3);
  EXPECT_EQ(position.caret_row, 9);

  options.SetWindowRect({1, 2, 300, 400});
  EXPECT_EQ(options.WindowRect().right, 300);
  std::array<uint8_t, 280> font{};
  // The last byte of the block is used because it is lost first if too few bytes are passed.
  font[279] = 7;
  options.SetPindorFontRecord(font);
  EXPECT_EQ(options.PindorFontRecord()[279], 7);
  options.SetPindorFormPos({5, 6, 7, 8});
  // The fourth number sits in bytes 12 to 15, so this fails if the size were given as 4 elements
  // instead of 16 bytes.
  EXPECT_EQ(options.PindorFormPos()[3], 8);
  std::array<uint8_t, 20> widths{};
  widths[0] = 99;
  options.SetPindorColumnWidths(widths);
  EXPECT_EQ(options.PindorColumnWidths()[0], 99);
  // Nothing here writes the table, so this reads its default content.
  EXPECT_EQ(options.SixKeyTable()[0], 'F');
}

// The store returns the empty string as it is and does not put DefaultDataFolder in its place;
// that choice is left to the caller.
TEST(OptionStore, AnEmptyDataFolderMeansNotSet) {
  testing::Sandbox sandbox;
  OptionStore options;
  EXPECT_EQ(options.DataFolder(), "");
  EXPECT_EQ(options.LastDocumentPath(), "");
}

}  // namespace
}  // namespace rovo
