// Translate, BrailleFontText and CaretCellKana on any bytes. The first byte
// chooses the form, the dakuten display setting and the carried state; the
// rest is the line. Checks: the screen form gives one character per byte up
// to the line's end (CR skipped; a byte that is no cell shows as a
// placeholder), the reading form no more than one per cell, and a pass with
// the pair tables gives exactly what a pass through the rules alone gives.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rovo/core/settings/option_store.h"
#include "rovo/core/translation/kana_translator.h"
#include "rovo/core/translation/translate_pass.h"
#include "tests/support/sandbox.h"

namespace {

struct World {
  rovo::testing::Sandbox sandbox;
  rovo::OptionStore options;
  int dakuten = -1;
};

World& TheWorld() {
  static World* world = new World;  // outlives every input
  return *world;
}

struct Counts {
  size_t cells = 0;  // bytes that are cells
  size_t shown = 0;  // bytes the screen shows: cells and placeholders
};

Counts Count(std::string_view line) {
  Counts n;
  for (unsigned char b : line) {
    if (b == 0x00 || b == 0x0A || b == 0x1A) break;
    n.cells += (b >= 0x20 && b <= 0x5F) || b == 0xDE || b == 0xDF;
    n.shown += b != 0x0D;
  }
  return n;
}

void CheckPairTables(std::string_view line, rovo::translation::VoicingShape shape, bool corner,
                     uint8_t quotation) {
  using rovo::translation::TranslatePass;
  std::u16string texts[2];
  bool corners[2] = {corner, corner};
  uint8_t quotations[2] = {quotation, quotation};
  for (int k = 0; k < 2; ++k) {
    texts[k].resize(line.size() + 1);
    const auto* begin = reinterpret_cast<const uint8_t*>(line.data());
    TranslatePass pass(
        begin, begin + line.size(), texts[k].data(), texts[k].data(),
        shape == rovo::translation::VoicingShape::kKanaAlone ? rovo::TranslationForm::kReading
                                                             : rovo::TranslationForm::kScreen,
        shape, {corners[k], quotations[k]},
        k == 0 ? &rovo::translation::PairTables()[static_cast<int>(shape)] : nullptr);
    texts[k].resize(static_cast<size_t>(pass.Run() - texts[k].data()));
  }
  if (texts[0] != texts[1] || corners[0] != corners[1] || quotations[0] != quotations[1]) {
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  World& world = TheWorld();
  const uint8_t control = data[0];
  const std::string_view line(reinterpret_cast<const char*>(data + 1), size - 1);

  const int dakuten = control & 1;
  if (dakuten != world.dakuten) {  // a write to the store is slow: only on change
    world.options.SetDakutenDisplay(dakuten);
    world.dakuten = dakuten;
  }
  const bool reading = control & 2;
  rovo::KanaTranslator translator(world.options);
  std::u16string opening;  // a corner bracket or a quotation left open
  if (control & 4) translator.Translate("-", opening, rovo::TranslationForm::kScreen);
  if (control & 8) translator.Translate("8", opening, rovo::TranslationForm::kScreen);
  const bool corner = translator.CornerBracketOpen();
  const uint8_t quotation = static_cast<uint8_t>(translator.QuotationMode());

  std::u16string text;
  const int count = translator.Translate(
      line, text, reading ? rovo::TranslationForm::kReading : rovo::TranslationForm::kScreen);
  if (count != static_cast<int>(text.size())) std::abort();
  const Counts counts = Count(line);
  if (reading ? text.size() > counts.cells : text.size() != counts.shown) std::abort();

  using rovo::translation::VoicingShape;
  CheckPairTables(line,
                  reading ? VoicingShape::kKanaAlone
                          : (dakuten ? VoicingShape::kKanaAndMark : VoicingShape::kGlyphAndKana),
                  corner, quotation);

  std::u16string font;
  if (translator.BrailleFontText(line, font) > static_cast<int>(line.size())) std::abort();
  char16_t kana;
  translator.CaretCellKana(line, control >> 4, kana);
  return 0;
}
