/*
 * Finds the kana before the caret in the modifier's combination group, cuts its cells from the
 * text and hands back the romaji key of the pair. The string overload does this work on a screen
 * translation of the text. The target overload wraps it in Load and Store and stores only after a
 * match, so a failed combination leaves the target untouched.
 */
#include "rovo/core/input/combine.h"

#include "rovo/core/input/combination_table.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/translation/cell_tables.h"
#include "rovo/core/translation/kana_translator.h"

namespace rovo {
namespace {

// The kana before the caret must read as one character per cell, voiced kana
// included, so the separate-marks display is off while translating.
std::u16string ScreenText(const KanaTranslator& translator, OptionStore& options,
                          const std::string& text) {
  KanaTranslator reader = translator;
  int dakuten = options.DakutenDisplay();
  if (dakuten != 0) options.SetDakutenDisplay(0);
  std::u16string screen;
  reader.Translate(text, screen, TranslationForm::kScreen);
  if (dakuten != 0) options.SetDakutenDisplay(dakuten);
  return screen;
}

bool IsRyKey(std::string_view key) {
  return key == "RYA" || key == "RYU" || key == "RYO";
}

}  // namespace

bool CombineWithPrevious(const KanaTranslator& translator, OptionStore& options, int modifier,
                         std::string& text, unsigned& caret, std::string& pending) {
  unsigned c = caret;
  if (c == 0 || c > text.size()) return false;
  std::u16string screen = ScreenText(translator, options, text);
  // The lookup indexes the translation by cell column, so one shorter than the caret has no
  // character to test.
  if (screen.size() < c) return false;
  char16_t kana = screen[c - 1];
  for (const Combination& entry : CombinationGroup(modifier)) {
    if (entry.kana != kana) continue;
    unsigned r = IsTwoCellKana(kana) ? 2 : 1;
    // The RY keys also take a dash glyph standing before the kana: for "\"-H with the caret at 3,
    // r becomes 2 and only the quote cell stays.
    if (c > 2 && IsRyKey(entry.romaji) && screen[c - 2] == cells::Glyph('-')) ++r;
    if (r > c) return false;
    pending = std::string(entry.romaji);
    text.erase(c - r, r);
    caret = c - r;
    return true;
  }
  return false;
}

bool CombineWithPrevious(const KanaTranslator& translator, OptionStore& options, int modifier,
                         EditTarget& target, std::string& pending) {
  std::string text;
  unsigned caret = 0;
  if (!target.Load(text, caret)) return false;
  if (!CombineWithPrevious(translator, options, modifier, text, caret, pending)) return false;
  target.Store(text, caret);
  return true;
}

}  // namespace rovo
