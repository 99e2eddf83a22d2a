/*
 * Turns braille cell bytes into Japanese text by two routes. The rule-based route picks a voicing
 * shape from the form and the settings, then runs one TranslatePass over the cells with the
 * carried bracket and quotation state and the pair table of that shape. The braille-font route is
 * a plain table look-up that neither reads nor changes that state. The caret look-up takes one of
 * the two by the display format and picks a single character from the result.
 */
#include "rovo/core/translation/kana_translator.h"

#include "rovo/core/document/braille_document.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/translation/cell_tables.h"
#include "rovo/core/translation/translate_pass.h"

namespace rovo {

// Keeps a reference to the options, so they must outlive the translator. The pair tables are
// static and shared by all translators; the first call to PairTables builds them.
KanaTranslator::KanaTranslator(OptionStore& options)
    : options_(options), pair_tables_(translation::PairTables()) {}

int KanaTranslator::Translate(std::string_view cells, std::u16string& text, TranslationForm form) {
  using translation::VoicingShape;
  // The screen form reads the dakuten display setting once for the call.
  VoicingShape shape = VoicingShape::kKanaAlone;
  if (form == TranslationForm::kScreen) {
    shape =
        options_.DakutenDisplay() == 1 ? VoicingShape::kKanaAndMark : VoicingShape::kGlyphAndKana;
  }
  return Run(cells, text, form, static_cast<int>(shape));
}

int KanaTranslator::TranslateScreen(std::string_view cells, std::u16string& text,
                                    bool separate_marks) {
  using translation::VoicingShape;
  VoicingShape shape = separate_marks ? VoicingShape::kKanaAndMark : VoicingShape::kGlyphAndKana;
  return Run(cells, text, TranslationForm::kScreen, static_cast<int>(shape));
}

// The shape travels as an int because the header declares no VoicingShape. The same number selects
// the pair table, so the pass and its table agree on the shape.
int KanaTranslator::Run(std::string_view cells, std::u16string& text, TranslationForm form,
                        int shape_number) {
  const auto shape = static_cast<translation::VoicingShape>(shape_number);
  const size_t before = text.size();
  // No rule writes more characters than it consumes cells; one more for the
  // pair-table step, which stores two characters at once.
  text.resize(before + cells.size() + 1);
  const auto* begin = reinterpret_cast<const uint8_t*>(cells.data());
  translation::TranslatePass pass(begin, begin + cells.size(), text.data(), text.data() + before,
                                  form, shape, {corner_bracket_open_, quotation_mode_},
                                  &pair_tables_[shape_number]);
  char16_t* end = pass.Run();
  // Cuts the spare room off. The end is measured from the start of the text, so characters present
  // before the call are counted too.
  text.resize(static_cast<size_t>(end - text.data()));
  return static_cast<int>(text.size());
}

void KanaTranslator::ResetState() {
  corner_bracket_open_ = false;
  quotation_mode_ = 0;
}

std::u16string KanaTranslator::ReadingText(std::string_view cells) {
  std::u16string text;
  Translate(cells, text, TranslationForm::kReading);
  return text;
}

int KanaTranslator::BrailleFontText(std::string_view cells, std::u16string& text) {
  text.clear();
  const char16_t blank =
      options_.BlankCellDisplay() == 1 ? cells::kBlankSign : cells::kFullWidthBlank;
  for (char b : cells) {
    const auto cell = static_cast<uint8_t>(b);
    if (cell == ' ') {
      text += blank;
    } else if (const char16_t ch = cells::kTables.braille_font[cell]) {
      text += ch;
    }
  }
  return static_cast<int>(text.size());
}

bool KanaTranslator::CaretCellKana(std::string_view line, unsigned column, char16_t& kana) {
  if (column >= line.size()) return false;
  std::u16string text;
  if (options_.DisplayFormat() != 0) {
    Translate(line, text, TranslationForm::kScreen);
  } else {
    BrailleFontText(line, text);
  }
  // The text can be shorter than the line, for instance when the screen form stops at a line feed,
  // so the column is checked again. On false, kana is left untouched.
  if (column >= text.size()) return false;
  kana = text[column];
  // The screen form writes blanks full-width whatever the setting says, so the setting is applied
  // here. Braille-font text has it already and passes through unchanged.
  if (kana == cells::kFullWidthBlank) {
    kana = options_.BlankCellDisplay() == 1 ? cells::kBlankSign : cells::kFullWidthBlank;
  }
  return true;
}

bool KanaTranslator::CaretCellKana(BrailleDocument& document, char16_t& kana) {
  std::string line;
  if (!document.GetScreenLine(document.CursorRow(), line)) return false;
  return CaretCellKana(line, document.CursorColumn(), kana);
}

}  // namespace rovo
