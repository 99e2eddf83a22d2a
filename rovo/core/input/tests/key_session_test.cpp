// Typing sessions in the keyboard input methods: keys go in one at a time,
// the caret line and the pending keys come out.
#include <gtest/gtest.h>

#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/input/combine.h"
#include "rovo/core/input/typing_keys.h"
#include "rovo/core/translation/kana_translator.h"

namespace rovo::testing {
namespace {

struct KeyCase {
  const char* name;
  int method;
  std::string line;  // before typing; the caret at its end
  std::string keys;  // key bytes, half-width katakana as 0xA1..0xDF
  std::string line_after;
  std::string pending_after = "";
};

// clang-format off
const KeyCase kKeyCases[] = {
    {"syllable", 2, "", "KA", "*"},
    {"contracted syllable", 2, "", "KYA", "@*"},
    {"three-letter spelling of shi", 2, "", "SHI", "\\"},
    {"doubled consonant types the small tsu", 2, "", "KKA", "1*"},
    {"NN is one n", 2, "", "NN", "0"},
    {"N before a consonant", 2, "", "NKA", "0*"},
    {"N before a vowel makes na", 2, "", "NA", "K"},
    {"number sign and digits", 2, "", "#12", "#AB"},
    {"long vowel", 2, "", "-", "3"},
    {"escape for the single dot 5", 2, "", "@5", "\""},
    {"escape for a four-cell symbol", 2, "", "\\6", "_XXL"},
    {"an unfinished key stays pending", 2, "", "KY", "", "KY"},
    {"letter key in alphanumeric-kana", 1, "", "k", "K"},
    {"digit in alphanumeric-kana goes through romaji", 1, "", "1", "A"},
    {"small a joins fu", 2, "", "FUXA", "5U"},
    {"small a with nothing before it is dropped", 2, "", "XA", ""},
    {"small ya joins both cells of gi", 2, "", "GIXYA", "^*"},
    {"small ya after ri behind a dash glyph takes the glyph too", 2, "\"-H", "XYA", "\"@E"},
    {"tilde voices the kana before it", 2, "*", "~", "\"*"},
    {"kana keyboard: ka then voicing", 2, "", "\xB6\xDE", "\"*"},
    {"kana keyboard: ha then semi-voicing", 2, "", "\xCA\xDF", ",U"},
    {"kana keyboard: ki then small ya", 2, "", "\xB7\xAC", "@*"},
    {"kana keyboard: voicing after a is dropped", 2, "", "\xB1\xDE", "A"},
    {"kana keyboard: full stop and long vowel", 1, "", "\xA1\xB0", "43"},
    // A leftover character that is a key of its own is typed at once.
    {"vowel left after an unknown pair", 2, "", "CA", "A"},
    {"vowel left after an unknown prefix", 2, "", "KYI", "B"},
    {"digit left after a consonant", 2, "", "K1", "A"},
    {"consonant left after a consonant waits", 2, "", "TK", "", "K"},
};
// clang-format on

// One line of 32 cells with the caret at its end, typed into without
// indicators.
struct Typist {
  Typist(int method, const std::string& line) {
    f.Set({32, 22, false, 20}, {line}, {static_cast<unsigned>(line.size()), 0});
    f.document.SetInputMethod(method);
  }
  TypedKey Type(char ch) {
    return TypeKeyboardCharacter(f.document, translator, no_indicators, pending, ch);
  }
  DocumentFixture f;
  KanaTranslator translator{f.options};
  IndicatorRules no_indicators;
  std::string pending;
};

TEST(KeySession, KeysTypeTheirCells) {
  for (const KeyCase& c : kKeyCases) {
    SCOPED_TRACE(c.name);
    Typist typist(c.method, c.line);
    for (char ch : c.keys) typist.Type(ch);
    EXPECT_EQ(typist.f.Lines().at(0), c.line_after);
    EXPECT_EQ(typist.pending, c.pending_after);
  }
}

TEST(KeySession, SpaceDropsPendingKeysAndTypesABlank) {
  Typist typist(2, "*");
  typist.Type('K');
  EXPECT_TRUE(typist.Type(' ').produced);
  EXPECT_EQ(typist.f.Lines().at(0), "* ");
  EXPECT_EQ(typist.pending, "");
  EXPECT_EQ(typist.f.Where(), (Caret{2, 0, 0}));
}

TEST(CombineWithPrevious, WorksOnAnyTextWithItsCaret) {
  Sandbox sandbox;
  OptionStore options;
  options.SetDakutenDisplay(1);
  KanaTranslator translator(options);
  struct Case {
    std::string text;
    unsigned caret;
    int modifier;
    bool ok;
    std::string text_after;
    unsigned caret_after;
    std::string pending;
  } cases[] = {
      {"AX B", 2, 0, true, "A B", 1, "FA"},  // fu in the middle of a line
      {"\"<", 2, 7, true, "", 0, "GYO"},     // gi takes both cells
      {"U", 1, 10, true, "", 0, "PA"},       // ha with the semi-voicing key
      {"U", 1, 9, true, "", 0, "BA"},        // tilde is a voicing key
      {"A", 1, 8, false, "A", 1, ""},        // a takes no voicing
      {"X", 0, 0, false, "X", 0, ""},        // nothing before the caret
      {"X", 3, 0, false, "X", 3, ""},        // caret past the text
  };
  for (const Case& c : cases) {
    std::string text = c.text, pending;
    unsigned caret = c.caret;
    EXPECT_EQ(CombineWithPrevious(translator, options, c.modifier, text, caret, pending), c.ok)
        << c.text;
    EXPECT_EQ(text, c.text_after) << c.text;
    EXPECT_EQ(caret, c.caret_after) << c.text;
    EXPECT_EQ(pending, c.pending) << c.text;
  }
  EXPECT_EQ(options.DakutenDisplay(), 1);
}

}  // namespace
}  // namespace rovo::testing
