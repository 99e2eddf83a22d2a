// The pair tables are only a faster way to the rules' result: a pass that
// uses them must give exactly what a pass through the rules alone gives, on
// every short input and on generated lines, in every voicing shape and from
// every carried state.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "rovo/core/translation/tests/glyph_notation.h"
#include "rovo/core/translation/translate_pass.h"

namespace rovo::translation {
namespace {

// Everything a pass leaves behind: the text and the two carried values. The defaulted comparison
// covers all three, so a pass that writes the right text but hands on the wrong state still counts
// as different.
struct Result {
  std::u16string text;
  bool corner_open;
  uint8_t quotation;
  bool operator==(const Result&) const = default;
};

// CarriedState holds references, so the pass changes r.corner_open and r.quotation directly, and
// after Run they hold the state the next call would start from.
Result Translate(std::string_view cells, VoicingShape shape, bool with_pairs, bool corner_open,
                 uint8_t quotation, std::u16string_view before = {}) {
  Result r{std::u16string(before), corner_open, quotation};
  // One place more than the cells, because a pair-table step may store one character ahead. The
  // resize must come before the data() pointers are taken.
  r.text.resize(before.size() + cells.size() + 1);
  const auto* begin = reinterpret_cast<const uint8_t*>(cells.data());
  TranslatePass pass(
      begin, begin + cells.size(), r.text.data(), r.text.data() + before.size(),
      shape == VoicingShape::kKanaAlone ? TranslationForm::kReading : TranslationForm::kScreen,
      shape, {r.corner_open, r.quotation},
      with_pairs ? &PairTables()[static_cast<int>(shape)] : nullptr);
  // Run returns the end of the output; cutting there drops the spare place and whatever a pass
  // that stopped early left unused.
  r.text.resize(static_cast<size_t>(pass.Run() - r.text.data()));
  return r;
}

void ExpectSame(std::string_view cells, VoicingShape shape, bool corner_open, uint8_t quotation,
                std::u16string_view before = {}) {
  const Result fast = Translate(cells, shape, true, corner_open, quotation, before);
  const Result rules = Translate(cells, shape, false, corner_open, quotation, before);
  if (fast == rules) return;
  ADD_FAILURE() << "cells \"" << testing::ShowCells(cells) << "\" shape " << static_cast<int>(shape)
                << " corner " << corner_open << " quotation " << int{quotation}
                << "\n  pairs: " << testing::ToNotation(fast.text) << " " << fast.corner_open
                << int{fast.quotation} << "\n  rules: " << testing::ToNotation(rules.text) << " "
                << rules.corner_open << int{rules.quotation};
}

// Every cell and the bytes that end the input, are skipped or are no cell.
std::string Alphabet() {
  std::string bytes;
  for (int c = 0x20; c <= 0x5F; ++c) bytes += static_cast<char>(c);
  // The explicit length 6 is needed because the literal starts with a zero byte, which would
  // otherwise end it at once. GeneratedLines relies on these bytes coming after the 64 cells.
  bytes += std::string("\0\n\r\x1A\x80\xDE", 6);
  return bytes;
}

// The three lengths reach different code in the screen shapes: one byte uses the entry for a lone
// cell, two bytes the single step after the loop, three bytes one turn of the two-cell loop.
TEST(PairTable, EveryInputOfUpToThreeBytesInEveryShape) {
  const std::string alphabet = Alphabet();
  for (int shape = 0; shape < kVoicingShapes; ++shape) {
    for (char a : alphabet) {
      ExpectSame(std::string(1, a), static_cast<VoicingShape>(shape), false, 0);
      for (char b : alphabet) {
        ExpectSame(std::string{a, b}, static_cast<VoicingShape>(shape), false, 0);
        for (char c : alphabet) {
          ExpectSame(std::string{a, b, c}, static_cast<VoicingShape>(shape), false, 0);
        }
      }
    }
  }
}

TEST(PairTable, InputsOfThreeCellsFromEveryCarriedState) {
  const std::string alphabet = Alphabet();
  for (bool corner_open : {false, true}) {
    // A nonzero quotation keeps the pass off the pair tables until the quotation closes, so these
    // runs check the switch back to them.
    for (uint8_t quotation = 0; quotation <= 3; ++quotation) {
      if (!corner_open && quotation == 0) continue;  // the test above
      for (char a : alphabet) {
        for (char b : alphabet) {
          for (char c : alphabet) {
            ExpectSame(std::string{a, b, c}, VoicingShape::kGlyphAndKana, corner_open, quotation);
          }
        }
      }
    }
  }
}

TEST(PairTable, GeneratedLines) {
  // The fixed seed makes a failing line come up again on the next run.
  std::mt19937 random(4711);
  const std::string alphabet = Alphabet();
  // Mostly cells, with more of the cells that start rules.
  const std::string rule_cells = "\"#,-.1345789;@[^_ ";
  auto pick = [&](const std::string& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
  };
  for (int n = 0; n < 60000; ++n) {
    std::string cells;
    const int length = std::uniform_int_distribution<int>(1, 40)(random);
    for (int i = 0; i < length; ++i) {
      const int kind = std::uniform_int_distribution<int>(0, 99)(random);
      // Of 100 values, 30 pick a rule cell, 68 one of the 64 cells and 2 any byte. Bytes that end
      // the input stay rare, so most lines are not cut short.
      cells += kind < 30   ? pick(rule_cells)
               : kind < 98 ? pick(alphabet.substr(0, 64))
                           : pick(alphabet);
    }
    const auto shape = static_cast<VoicingShape>(n % kVoicingShapes);
    const bool corner_open = (n / 3) % 2;
    const uint8_t quotation = (n / 6) % 4 == 3 ? 1 : 0;
    // The rules look at the whole output, so one blank already there plus one from this call
    // counts as a two-blank indent.
    const std::u16string_view before = n % 5 == 0 ? u"　" : u"";
    ExpectSame(cells, shape, corner_open, quotation, before);
  }
}

}  // namespace
}  // namespace rovo::translation
