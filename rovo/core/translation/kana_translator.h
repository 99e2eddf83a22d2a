// KanaTranslator: braille cell codes to Japanese display text.
// It is the one place where the editor knows what Japanese braille means. It
// keeps a small state between calls, so that an open corner bracket or a
// foreign-language quotation continues on the next line; one translator
// belongs to each window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rovo {

class BrailleDocument;
class OptionStore;
namespace translation {
struct PairTable;
}

enum class TranslationForm {
  kScreen,   // one character per cell: indicators show as their cell glyph
  kReading,  // for speech and look-up: no number sign, one character per voiced kana
};

class KanaTranslator {
 public:
  // The dakuten display, blank-cell display and display format settings are
  // read from `options` at the moment of use, never kept.
  explicit KanaTranslator(OptionStore& options);

  // Appends the translation of `cells` to `text` (callers pass an empty
  // string) and returns the number of characters in the whole of `text`.
  // The input ends at the first 0x00, 0x0A or 0x1A; 0x0D is skipped. The
  // screen form reads the dakuten display setting once, at the start of the
  // call, and shapes every voiced kana of the call by it.
  int Translate(std::string_view cells, std::u16string& text, TranslationForm form);
  // The screen form with separate voicing marks on or off for this call
  // alone, whatever the setting says (the kana export chooses its own).
  int TranslateScreen(std::string_view cells, std::u16string& text, bool separate_marks);

  // Back to the start state: no corner bracket open, no quotation.
  void ResetState();

  // Translate in the reading form into a fresh string.
  std::u16string ReadingText(std::string_view cells);

  // The cells as the full-width characters the braille font draws; `text` is
  // emptied first. Returns the number of characters.
  int BrailleFontText(std::string_view cells, std::u16string& text);

  // The character that stands for the caret's cell of `document` (kana display:
  // the screen form; braille display: the braille-font text), a blank shown by
  // the blank-cell display setting. False when the caret's row has no line or
  // the caret is past the line end.
  bool CaretCellKana(BrailleDocument& document, char16_t& kana);
  // The same for the cell at `column` of `line`.
  bool CaretCellKana(std::string_view line, unsigned column, char16_t& kana);

  // The state carried between calls.
  bool CornerBracketOpen() const { return corner_bracket_open_; }
  int QuotationMode() const { return quotation_mode_; }
  struct CarriedState {
    bool corner_bracket_open = false;
    uint8_t quotation_mode = 0;
    bool operator==(const CarriedState&) const = default;
  };
  CarriedState State() const { return {corner_bracket_open_, quotation_mode_}; }
  // The screen gives each row the state the rows above it leave.
  void SetState(const CarriedState& state) {
    corner_bracket_open_ = state.corner_bracket_open;
    quotation_mode_ = state.quotation_mode;
  }

 private:
  int Run(std::string_view cells, std::u16string& text, TranslationForm form, int shape);

  OptionStore& options_;
  const translation::PairTable* pair_tables_;  // by voicing shape
  bool corner_bracket_open_ = false;           // the state "2"
  uint8_t quotation_mode_ = 0;                 // 0 off, 1 small, 2 next capital, 3 capitals
};

}  // namespace rovo
