// The library's pair codes are only a faster way to its rules' result: a
// conversion that uses them gives exactly what the rules alone give.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "rovo32lib/rovo_cnv.h"

namespace rovo32 {
namespace {

// Copies the text out, since the converter reuses its buffer for the next conversion.
std::string Convert(TRovoCnv& converter, const std::string& cells, int16_t mode) {
  char* text = nullptr;
  const int32_t length = converter.Convert(cells.c_str(), &text, mode);
  return std::string(text, static_cast<size_t>(length));
}

std::string Hex(const std::string& bytes) {
  std::string out;
  for (unsigned char b : bytes) {
    static const char* digits = "0123456789ABCDEF";
    out += digits[b >> 4];
    out += digits[b & 15];
    out += ' ';
  }
  return out;
}

class PairCodes : public ::testing::Test {
 protected:
  void ExpectSame(const std::string& cells) {
    // Mode 0 goes through RunPairsInSequence and mode 1 through RunPairsInParallel, so both ways
    // of using the codes are compared.
    for (int16_t mode : {0, 1}) {
      const std::string fast = Convert(with_codes, cells, mode);
      const std::string rules = Convert(rules_only, cells, mode);
      if (fast != rules) {
        // Not fatal, so the remaining inputs are still compared.
        ADD_FAILURE() << "cells " << Hex(cells) << "mode " << mode << "\n  codes: " << Hex(fast)
                      << "\n  rules: " << Hex(rules);
      }
    }
  }

  TRovoCnv with_codes{true};
  TRovoCnv rules_only{false};
};

// Every cell and some bytes that are no cells (NUL ends the input).
std::string Alphabet() {
  std::string bytes;
  for (int c = 0x20; c <= 0x5F; ++c) bytes += static_cast<char>(c);
  return bytes + "\n\r\x1A\x80\xDE";
}

// Two bytes skip the loop of RunPairsInParallel (last is 1) and reach only the step after it;
// three enter the loop once (last is 2). One byte uses no pair code. The 69 bytes of the alphabet
// give 69 + 4761 + 328509 inputs.
TEST_F(PairCodes, EveryInputOfUpToThreeBytes) {
  const std::string alphabet = Alphabet();
  for (char a : alphabet) {
    ExpectSame(std::string(1, a));
    for (char b : alphabet) {
      ExpectSame(std::string{a, b});
      for (char c : alphabet) ExpectSame(std::string{a, b, c});
    }
  }
}

TEST_F(PairCodes, GeneratedLines) {
  std::mt19937 random(1234);
  const std::string alphabet = Alphabet();
  const std::string rule_cells = "\"#,-.1345789;@[^_ ";
  auto pick = [&](const std::string& from) {
    return from[std::uniform_int_distribution<size_t>(0, from.size() - 1)(random)];
  };
  for (int n = 0; n < 60000; ++n) {
    std::string cells;
    const int length = std::uniform_int_distribution<int>(1, 40)(random);
    for (int i = 0; i < length; ++i) {
      const int kind = std::uniform_int_distribution<int>(0, 99)(random);
      // Rule cells get 30 in 100 draws on their own, so that prefixes often meet and pair runs
      // stop and resume. The first 64 bytes of the alphabet are the cells 0x20 to 0x5F; only the
      // last 2 in 100 draws can give other bytes.
      cells += kind < 30   ? pick(rule_cells)
               : kind < 98 ? pick(alphabet.substr(0, 64))
                           : pick(alphabet);
    }
    ExpectSame(cells);
  }
}

}  // namespace
}  // namespace rovo32
