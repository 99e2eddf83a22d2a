/*
 * Judges single cells of a body line against the writing rules. CellRule wraps line and position
 * in an At and tries the tests in turn, the first failure giving the number; CellPasses reduces
 * that to yes or no. WrapPasses stands apart because it also needs the next line and the line
 * width.
 */
#include "rovo/core/check/check_rules.h"

#include <algorithm>

#include "rovo/core/indicators/inside_number.h"
#include "rovo/core/translation/cell_tables.h"

namespace rovo::check {
namespace {

constexpr char kVoicing = '"';

constexpr CellSet kAfterPeriod("$*<[&UV!N-");
constexpr CellSet kAfterLetterSign("'-72P&%*,");
constexpr CellSet kEndingParticle(" 4567;-");
constexpr CellSet kAfterVoicing(" 7-1Z(Y=)*<%$[:\\?]WORNQTUVX&!C");
constexpr CellSet kAfterSpecialSign("2'-578UVX&!");
constexpr CellSet kBeforeHa("\",5@^.4");
constexpr CellSet kBeforeHe(";\",5@4");
constexpr CellSet kBeforeU("C%?NMXY+D1I[WTS!)>J");
constexpr CellSet kBeforeLongVowel("A*:OKUZ/E'B<\\RLV(2HF$]QP&=6G");

struct At {
  std::string_view line;
  size_t p;
  // Outside the line this gives 0, which is in none of the sets above, so tests can look ahead
  // without checking bounds.
  char Cell(size_t i) const { return i < line.size() ? line[i] : 0; }
  bool Last() const { return p + 1 >= line.size(); }
  char Next() const { return Cell(p + 1); }
  char Prev() const { return p > 0 ? line[p - 1] : 0; }
  bool NonBlankFrom(size_t i) const {
    for (; i < line.size(); ++i) {
      if (line[i] != ' ') return true;
    }
    return false;
  }
};

// A line indented by exactly one blank.
bool IndentPasses(const At& a) {
  return !(a.p == 0 && a.line.size() > 1 && a.line[0] == ' ' && a.line[1] != ' ');
}

// A period is followed by exactly two blanks, or by blanks to the line end.
bool PeriodPasses(const At& a) {
  if (a.Last() || kAfterPeriod(a.Next())) return true;
  size_t p = a.p;
  // Three blanks are a fault only when text follows: "4  B" and "4   " pass, "4 B" and "4   B"
  // fail.
  bool three_blanks = a.Cell(p + 2) == ' ' && a.Cell(p + 3) == ' ';
  return a.Next() == ' ' && (p + 2 >= a.line.size() || a.Cell(p + 2) == ' ') &&
         !(three_blanks && a.NonBlankFrom(p + 4));
}

// After the letter sign, one blank or blanks to the line end.
bool CommaSignPasses(const At& a) {
  char next = a.Next();
  if (a.Last() || kAfterLetterSign(next) || cells::IsLetterCell(next)) return true;
  if (next != ' ') return false;
  return !(a.Cell(a.p + 2) == ' ' && a.NonBlankFrom(a.p + 3));
}

// The particle written as は or へ where わ or え belongs: at a word end.
bool ParticlePasses(const At& a, const CellSet& allowed_before) {
  if (a.p == 0 || allowed_before(a.Prev()) || a.Prev() == ' ') return true;
  // The cell before is neither blank nor in the allowed set here, so ending the word is a fault:
  // in "KU A" the U fails, in "KUA" it passes.
  if (a.Last() || kEndingParticle(a.Next())) return false;
  if (a.p + 2 >= a.line.size()) return true;
  std::string_view pair = a.line.substr(a.p + 1, 2);
  return !(pair == ",2" || pair == "-2" || pair == "71" || pair == "72" || pair == "22");
}

bool SignPartnerPasses(const At& a) {
  char c = a.line[a.p];
  if (a.Last()) return true;
  char next = a.Next();
  if (c == kVoicing) return kAfterVoicing(next);
  if (c == '#') return next >= 'A' && next <= 'J';
  if (c == ',') {
    char prev = a.Prev();
    if (a.p > 0 && (prev == ';' || prev == '8')) return true;
    if (a.p > 1 && prev == ',' && (a.Cell(a.p - 2) == ';' || a.Cell(a.p - 2) == '8')) return true;
    return kAfterSpecialSign(next);
  }
  return true;
}

}  // namespace

// Needs p inside the line, since line[p] is read unchecked. Level 0 stops after rule 6, level 1
// adds rule 8, and rule 9 runs at level 2 only. A cell tested here must also be in
// kCellsRulesLookAt, or FindDataFault skips it inside a line's text.
int CellRule(std::string_view line, size_t p, int level) {
  At a{line, p};
  char c = line[p];
  if (!IndentPasses(a)) return 1;
  if (c == '4' && !InsideNumber(line.substr(0, p), p) && !PeriodPasses(a)) return 2;
  if (c == ';' && !CommaSignPasses(a)) return 3;
  if (c == 'U' && !ParticlePasses(a, kBeforeHa)) return 4;
  if (c == '&' && !ParticlePasses(a, kBeforeHe)) return 5;
  if (!SignPartnerPasses(a)) return 6;
  if (level >= 1 && c == 'C' && p > 0 && !InsideNumber(line.substr(0, p), p) &&
      kBeforeU(a.Prev())) {
    return 8;
  }
  if (level == 2 && c == '3' && p > 0 && kBeforeLongVowel(a.Prev())) {
    return 9;
  }
  return 0;
}

bool CellPasses(std::string_view line, size_t p, int level) {
  return CellRule(line, p, level) == 0;
}

bool WrapPasses(std::string_view line, size_t p, std::string_view next_line,
                size_t cells_per_line) {
  if (next_line.empty() || next_line[0] == ' ') return true;
  for (size_t i = p; i < line.size(); ++i) {
    if (line[i] != ' ') return true;
  }
  // Room counts to the full line width even when the stored line is shorter. With 32 cells and p =
  // 28, b is 4; one cell goes to the blank between words, so a first word of 3 cells would have
  // fitted and the test fails.
  size_t end = std::max(line.size(), cells_per_line);
  if (p >= end) return true;
  size_t b = end - p;
  if (b < 2) return true;
  size_t w = next_line.find(' ');
  if (w == std::string_view::npos) w = next_line.size();
  // After a period two blanks are due, so that same word no longer fits: b becomes 3, and 2 < 3.
  if (p > 0 && p <= line.size() && line[p - 1] == '4') --b;
  return !(b >= 1 && b - 1 >= w);
}

}  // namespace rovo::check
