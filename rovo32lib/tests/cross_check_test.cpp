// The editor's translator and the library's converter must give the same text
// on generated lines built only from constructs where the two rule sets
// agree: kana with voicing, contractions and special sounds, numbers,
// letter words, quotations closed on the same line, balanced brackets and
// parentheses, and the two-cell symbols both share.
//
// Screen form (separate voicing marks off) against mode 1, the translator's
// full-width blank read as the library's blank sign; reading form against
// mode 0 without the number sign's glyph.
#include <gtest/gtest.h>

#include <string>

#include "platform/codec.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/translation/cell_tables.h"
#include "rovo/core/translation/kana_translator.h"
#include "rovo/core/translation/tests/glyph_notation.h"
#include "rovo32.h"
#include "tests/support/cell_picker.h"
#include "tests/support/sandbox.h"

namespace {

using rovo::cells::kTables;

// Generates lines of words separated by single blanks.
class AgreeingLines : rovo::testing::CellPicker {
 public:
  explicit AgreeingLines(unsigned seed) : CellPicker(seed) {}

  // The single blank before a word matters for brackets: the library opens a plain "-" or "7"
  // after a blank whatever its flag says.
  std::string Line() {
    std::string line;
    const int words = Pick(1, 6);
    for (int i = 0; i < words; ++i) {
      if (i) line += ' ';
      line += Word();
    }
    return line;
  }

 private:
  std::string Word() {
    switch (Pick(0, 11)) {
      case 0:
        return NumberWord();
      case 1:
        return LetterWord();
      case 2:
        return QuotationWord();
      case 3:
        // The kana between are at least one cell without a blank, so the last "-" finds
        // corner_open_ set, or one of the closing cells before it, and closes.
        return '-' + Kana(1, 5) + '-';
      case 4:
        // In "7A7" at the start of a line the closing "7" is the third cell. The library opens on
        // any "7" in the first two cells, so an empty middle would not close.
        return '7' + Kana(1, 5) + '7';
      case 5:
        return ";-" + Kana(1, 5) + "-2";
      case 6:
        // The opening sets tortoise_open_, and "71" writes "〕" only while parenthesis_open_ is
        // false; the balanced "7" words before it leave it so.
        return "\"7" + Kana(1, 5) + "71";
      case 7:
        // Kana may add nothing here. As it never starts with "1", "2", "3" or "-", it cannot turn
        // "--" into "--1" or lengthen a run such as "11".
        return Symbol() + Kana(0, 3);
      default:
        return Kana(1, 8);
    }
  }

  // Kana that never starts with "1", "2", "3", "7" or "-" (so it can follow
  // an opening bracket) and never holds a run of three "3".
  std::string Kana(int low, int high) {
    std::string word;
    // Counts units, not cells: a unit is a prefix with its partner or one single cell, so five
    // units take five to ten cells.
    const int units = Pick(low, high);
    // A table entry whose first character is 0 has no partner cell; the converter makes the same
    // test before it takes the second cell.
    auto pair = [](const rovo::cells::KanaPair& p) { return p.first != 0; };
    auto voiced = [](const rovo::cells::VoicedKana& v) { return v.voiced != 0; };
    for (int i = 0; i < units; ++i) {
      int kind = Pick(0, 15);
      if (word.empty() && (kind == 8 || kind == 9)) kind = 10;  // those follow a cell
      switch (kind) {
        case 0:
          word += '"';
          word += PartnerOf(kTables.voicing, voiced);
          break;
        case 1:
          word += ',';
          word += PartnerOf(kTables.semi_voicing, voiced);
          break;
        case 2:
          word += '@';
          word += PartnerOf(kTables.contraction, pair);
          break;
        case 3:
          word += '^';
          word += PartnerOf(kTables.voiced_contraction, pair);
          break;
        case 4:
          word += '.';
          word += PartnerOf(kTables.semi_voiced_contraction, pair);
          break;
        case 5:
          word += '5';
          word += PartnerOf(kTables.special, pair);
          break;
        case 6:
          word += '4';
          word += PartnerOf(kTables.voiced_special, pair);
          break;
        case 7:
          word += '_';
          word += PartnerOf(kTables.voiced_contracted_special, pair);
          break;
        case 8:
          // An "A" replaces a "3" after "3" or "[", so this case does not begin the dash "33" or
          // the arrow "[33".
          word += word.back() == '3' || word.back() == '[' ? 'A' : '3';
          break;
        case 9:
          // These cells have rules that look at the next cell, which here may belong to the next
          // unit: two units of "1" in a row make the ellipsis "11", two of "9" the star "99".
          word += From("1459");
          break;
        default:
          // Of the cells the library has a rule for, only "[" is in this list. A stray "8", for
          // instance, would open a quotation that takes in everything up to a "0" or the end of
          // the line.
          word += From("ABCDEFGHIJKLMNOPQRSTUVWXYZ!$%&'()*+/0:<=>?[\\]6");
          break;
      }
    }
    return word;
  }

  std::string NumberWord() {
    std::string word = Pick(0, 4) == 0 ? "#'" : "#";
    for (int parts = Pick(1, 3), i = 0; i < parts; ++i) {
      if (i) {
        // The joins that end in "#" after another cell are operators: in "#A5#B" the number loop
        // writes "＋" for "5" and returns, and the main loop takes the second "#" as a new number
        // sign. A bare "#" before a digit is "、" and "3" is "：", both inside the same loop.
        static const char* const kJoins[] = {"5#", "9#", "*#", "//#", "33#", "#", "3"};
        word += kJoins[Pick(0, 6)];
      }
      for (int digits = Pick(1, 4), d = 0; d < digits; ++d) word += From("ABCDEFGHIJ");
    }
    switch (Pick(0, 5)) {
      case 0:
        // The apostrophe is left out because the library reads it as "，" or "わ" depending on
        // whether three digit cells follow anywhere later in the line.
        word += From("KLMNOPQRSTUVWXYZ!$%&()+0:<=>?[\\]6");
        break;
      case 1:
        // A blank or the end of the line follows, not "#", so "5", "9" and "*" are no operators
        // here: the number ends before them and the main loop reads them. The same holds for the
        // "//" below.
        word += From("59*");
        break;
      case 2:
        word += "//";
        break;
      default:
        break;
    }
    return word;
  }

  std::string Letters(int low, int high) {
    std::string letters;
    for (int n = Pick(low, high), i = 0; i < n; ++i) letters += From("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return letters;
  }

  // A lone "P" is "％" only straight after ";" in the library.
  std::string LetterWord() {
    static const char* const kCaps[] = {"", "", ",", ",,"};
    const std::string caps = kCaps[Pick(0, 3)];
    std::string letters = Letters(1, 6);
    // With a capital sign, ";,P" is a letter run in the library, so it is made ";,PA". A plain
    // ";P" stays, and the library writes "％" for it.
    if (!caps.empty() && letters == "P") letters += 'A';
    return ';' + caps + letters;
  }

  // Capitals for one letter anywhere; capitals for a word only in the last.
  std::string QuotationWord() {
    std::string word = "8";
    const int words = Pick(1, 3);
    for (int i = 0; i < words; ++i) {
      if (i) word += ' ';
      // In the library ",," sets capitals to 2, and a blank does not reset it: in "8,,AB CD0" the
      // letters C and D would be capitals too. Hence two commas are drawn only for the last word.
      const int caps = Pick(0, i + 1 == words ? 2 : 1);
      word += std::string(static_cast<size_t>(caps), ',') + Letters(1, 5);
    }
    return word + '0';
  }

  std::string Symbol() {
    static const char* const kSymbols[] = {";'",  ";2",  ";7",   ";&",  ";%",   ";*",  "99",  "11",
                                           "111", "[33", "[33O", "33O", "\"1",  "\"Y", "\"Z", "\"(",
                                           "\"=", "\")", "\"--", "55",  "_XXL", ",5",  ",'",  ",-",
                                           "\"-", "--",  ";--",  "--1", "--2"};
    return kSymbols[Pick(0, static_cast<int>(std::size(kSymbols)) - 1)];
  }
};

class CrossCheck : public ::testing::Test {
 protected:
  // A fatal failure here skips the test body, but TearDown still runs.
  void SetUp() override { ASSERT_EQ(RovoLibInitialize(), 1); }
  void TearDown() override { RovoLibTerminate(); }

  std::u16string Library(const std::string& cells, int16_t mode) {
    char* text = nullptr;
    const int32_t length = CnvNABCCtoKANA(cells.c_str(), &text, mode);
    return platform::SjisToUtf16(std::string_view(text, static_cast<size_t>(length)));
  }

  std::u16string Translator(const std::string& cells, rovo::TranslationForm form) {
    // One translator serves all lines of a test, so its state is cleared to make each line start
    // afresh, as Convert does with its flags.
    translator.ResetState();
    std::u16string text;
    translator.Translate(cells, text, form);
    return text;
  }

  rovo::testing::Sandbox sandbox;
  rovo::OptionStore options;
  // Must stay after options, which it is constructed from; members are built in the order of
  // declaration.
  rovo::KanaTranslator translator{options};
};

TEST_F(CrossCheck, ScreenFormAgreesWithModeOne) {
  options.SetDakutenDisplay(0);
  AgreeingLines lines(20240601);
  for (int i = 0; i < 20000; ++i) {
    const std::string cells = lines.Line();
    std::u16string screen = Translator(cells, rovo::TranslationForm::kScreen);
    for (char16_t& ch : screen) {
      if (ch == rovo::cells::kFullWidthBlank) ch = rovo::cells::kBlankSign;
    }
    const std::u16string library = Library(cells, 1);
    ASSERT_EQ(rovo::testing::ToNotation(library), rovo::testing::ToNotation(screen))
        << "cells \"" << rovo::testing::ShowCells(cells) << "\"";
  }
}

TEST_F(CrossCheck, ReadingFormAgreesWithModeZeroLessTheNumberSign) {
  AgreeingLines lines(777);
  for (int i = 0; i < 20000; ++i) {
    const std::string cells = lines.Line();
    std::u16string reading = Translator(cells, rovo::TranslationForm::kReading);
    for (char16_t& ch : reading) {
      if (ch == rovo::cells::kFullWidthBlank) ch = rovo::cells::kBlankSign;
    }
    std::u16string library = Library(cells, 0);
    // Mode 0 writes this glyph for every number sign, also after an operator: "#A5#B" gives two,
    // and both are removed.
    std::erase(library, rovo::cells::Glyph('#'));
    ASSERT_EQ(rovo::testing::ToNotation(library), rovo::testing::ToNotation(reading))
        << "cells \"" << rovo::testing::ShowCells(cells) << "\"";
  }
}

}  // namespace
