// Typing in the info band: the entry string and cursor before, the keys,
// the string, cursor and pending keys after.
#include <gtest/gtest.h>

#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/indicators/automatic_indicators.h"
#include "rovo/core/search/string_entry.h"
#include "rovo/core/translation/kana_translator.h"

namespace rovo::search {
namespace {

using rovo::testing::DocumentFixture;

struct Entry {
  Entry(int method, const std::string& text, int cursor, int level = 0) {
    // The width of 8 is what limits the band string; the document holds one blank line to show
    // that typing does not reach it.
    f.Set({8, 22, false, 20}, {"  "});
    f.document.SetInputMethod(method);
    f.document.SetFollowLevel(level);
    f.document.SetCurrentCopyString(text);
    f.document.SetCopyStringCursor(cursor);
  }
  void Type(const std::string& keys) {
    // One key per call, as from a keyboard; an unfinished syllable is carried from call to call in
    // pending.
    for (char ch : keys) TypeEntryCharacter(f.document, translator, indicators, pending, ch);
  }
  const std::string& Text() const { return f.document.CurrentCopyString(); }
  int Cursor() const { return f.document.CopyStringCursor(); }

  DocumentFixture f;
  // Takes f.options, so f must be declared first.
  KanaTranslator translator{f.options};
  AutomaticIndicators indicators;
  std::string pending;
};

struct TypingCase {
  const char* name;
  int method, level;
  std::string text;
  int cursor;
  std::string keys;
  std::string text_after;
  // Typing stops one cell short of the width: ABCDEF takes one more kana cell to reach 7, and the
  // second is refused. The number sign and A together would make 8, so neither enters.
  int cursor_after;
  std::string pending_after;
};

// clang-format off
const TypingCase kTyping[] = {
    {"romaji syllable", 2, 0, "", 0, "KA", "*", 1, ""},
    {"inserted at the cursor", 2, 0, "AB", 1, "KYA", "A@*B", 3, ""},
    {"an unfinished key stays pending", 2, 0, "A", 1, "KY", "A", 1, "KY"},
    {"small a joins the kana before the cursor", 2, 0, "", 0, "FUXA", "5U", 2, ""},
    {"alphanumeric-kana letter key", 1, 0, "", 0, "k", "K", 1, ""},
    {"indicators of typing: number sign", 2, 1, "", 0, "1", "#A", 2, ""},
    {"indicators of typing: capital sign", 1, 1, "", 0, "A", ";,A", 3, ""},
    {"nothing reaches the line width", 2, 0, "ABCDEF", 6, "KAKA", "ABCDEF*", 7, ""},
    {"a unit that would overflow is refused whole", 2, 1, "ABCDEF", 6, "1", "ABCDEF", 6, ""},
};
// clang-format on

TEST(EntryTyping, KeysGoIntoTheStringAtTheCursor) {
  for (const TypingCase& c : kTyping) {
    SCOPED_TRACE(c.name);
    // This flag belongs to no document, so it could carry over from one case to the next if it
    // were not reset.
    SetForeignQuotationOpen(false);
    Entry e(c.method, c.text, c.cursor, c.level);
    e.Type(c.keys);
    EXPECT_EQ(e.Text(), c.text_after);
    EXPECT_EQ(e.Cursor(), c.cursor_after);
    EXPECT_EQ(e.pending, c.pending_after);
    EXPECT_EQ(e.f.Lines(), (std::vector<std::string>{"  "})) << "the document is not typed into";
  }
}

TEST(EntryTyping, ChordsAndSpacesInsertEvenInOverwriteMode) {
  Entry e(0, "AB", 1);
  // Overwriting would turn AB into AC; the band still inserts, giving ACB and then AC B, and the
  // mode stays as set.
  e.f.document.SetInsertMode(0);
  IndicatorRules none;
  EXPECT_TRUE(InsertIntoEntry(e.f.document, none, "C", "C"));
  EXPECT_TRUE(InsertIntoEntry(e.f.document, none, " ", " "));
  EXPECT_EQ(e.Text(), "AC B");
  EXPECT_EQ(e.Cursor(), 3);
  EXPECT_EQ(e.f.document.InsertMode(), 0);
}

TEST(EntryEditing, CursorKeysAndDeletionStayInsideTheString) {
  struct Case {
    const char* name;
    // One signature for all four operations lets a single loop run them; the result tells whether
    // the string or the cursor changed.
    bool (*op)(BrailleDocument&);
    std::string text;
    int cursor;
    bool changed;
    std::string text_after;
    int cursor_after;
  } cases[] = {
      {"left", EntryCursorLeft, "AB", 1, true, "AB", 0},
      {"left at the start", EntryCursorLeft, "AB", 0, false, "AB", 0},
      {"right", EntryCursorRight, "AB", 1, true, "AB", 2},
      {"right at the end", EntryCursorRight, "AB", 2, false, "AB", 2},
      {"backspace", EntryBackspace, "ABC", 2, true, "AC", 1},
      {"backspace at the start", EntryBackspace, "ABC", 0, false, "ABC", 0},
      {"delete", EntryDelete, "ABC", 1, true, "AC", 1},
      {"delete at the end", EntryDelete, "ABC", 3, false, "ABC", 3},
      {"a cursor past the end counts from the end", EntryBackspace, "AB", 9, true, "A", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cursor 9 in AB lies past the end on purpose: it counts as 2, so backspace removes B and
    // leaves the cursor at 1.
    Entry e(2, c.text, c.cursor);
    EXPECT_EQ(c.op(e.f.document), c.changed);
    EXPECT_EQ(e.Text(), c.text_after);
    EXPECT_EQ(e.Cursor(), c.cursor_after);
  }
}

TEST(EntryEditing, AStringFromTheBufferIsCutAtTheLineWidth) {
  Entry e(2, "", 0);
  // A stored string may fill all eight cells, unlike a typed one, which ends at seven; the rest is
  // dropped and the cursor starts at 0.
  BeginEntryString(e.f.document, "ABCDEFGHIJ");
  EXPECT_EQ(e.Text(), "ABCDEFGH");
  EXPECT_EQ(e.Cursor(), 0);
}

}  // namespace
}  // namespace rovo::search
