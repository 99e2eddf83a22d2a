/*
 * Decides which cells go around a typed unit and rebuilds the caret line with them.
 * AddTypingIndicators splits the line at the caret and scans the part before it for letter runs,
 * quotations and numbers. PunctuationBlanks and then one of LetterSigns, DigitSigns or
 * KanaConnector record their additions in a Built. Signs already before the caret may be rewritten
 * in Typing as well, so the line is put together only after they have run.
 */
#include "rovo/core/indicators/typing_indicators.h"

#include "rovo/core/indicators/inside_number.h"
#include "rovo/core/input/input_methods.h"
#include "rovo/core/input/syllables.h"
#include "rovo/core/translation/cell_tables.h"

namespace rovo {
namespace {

using cells::IsDigitCell;
using cells::IsLetterCell;

// A typed key, either case; cells have capitals only.
bool IsLetterKey(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Everything one typed unit needs to decide its indicators.
struct Typing {
  int level;
  bool insert;
  bool quotation;  // open after the cells before the caret
  std::string before;
  std::string after;
  char at_caret;  // the cell the caret stands on, 0 past the line end
  // References to the caller's strings, so a Typing must not outlive the call that made it.
  const std::string& source;
  const std::string& cells;
  LetterContext letters;
  bool in_number;  // the cells before the caret
};

struct Built {
  std::string pre;   // before the cells, counted
  std::string post;  // after the cells, not counted
  unsigned blanks = 0;
  // Steps the caret takes beyond the typed cells: blanks, a sign inserted further back, and
  // finally the length of pre.
  unsigned added = 0;
};

char Previous(const Typing& t) {
  return t.before.empty() ? 0 : t.before.back();
}

// Blanks after a full stop or comma; in overwrite mode onto the same mark the
// blanks are already there, but the caret still steps over them.
void PunctuationBlanks(const Typing& t, int blanks_after_full_stop, Built& b) {
  if (t.level < 3 || t.in_number) return;
  bool full_stop = t.source == "." || t.source == "\xA1";
  bool comma = t.source == "," || t.source == "\xA4";
  unsigned count = 0;
  char existing = 0;
  if (full_stop) {
    // Two blanks are given only outside letter runs and quotations; inside them a full stop takes
    // one whatever the setting.
    bool open = t.letters.run || t.quotation;
    count = (blanks_after_full_stop == 1 && !open) ? 2 : 1;
    existing = '4';
  } else if (comma) {
    count = 1;
    existing = ';';
  } else {
    return;
  }
  b.added += count;
  if (t.insert || t.at_caret != existing) b.blanks = count;
}

void LetterSigns(Typing& t, Built& b) {
  if (t.level < 1) return;
  bool upper = t.source[0] >= 'A' && t.source[0] <= 'Z';
  bool quotation = t.quotation;
  char prev = Previous(t);
  if (!t.letters.run && !quotation) {
    b.pre = upper ? ";," : ";";
  } else if (t.letters.double_capital) {
    // After a double capital sign a capital needs nothing, while a small letter opens a new run,
    // which drops the capital state.
    if (!upper && !quotation) b.pre = ";";
  } else if (t.letters.capital) {
    if (!upper) {
      if (prev == ',' && !quotation) b.pre = ";";
    } else if (prev == ';') {
      b.pre = ",";
    } else if (IsLetterCell(prev) && t.before.size() >= 2 && t.before[t.before.size() - 2] == ',') {
      t.before.insert(t.before.size() - 1, ",");
      b.added += 1;
    } else if (IsLetterCell(prev)) {
      b.pre = ",";
    }
  } else if (upper) {
    b.pre = ",";
  }
}

void DigitSigns(Typing& t, const std::string& line, unsigned column, Built& b) {
  char prev = Previous(t);
  if (t.in_number) {
    // A mark typed after a digit is reinterpreted once another digit follows: "#A4" and 2 give
    // "#A1B", "#A;" and 2 give "#A#B".
    if (prev == '4') t.before.back() = '1';
    if (prev == ';') t.before.back() = '#';
  } else if (t.level >= 1) {
    if (prev == '\'') {
      bool word_start = t.before.size() == 1 || t.before[t.before.size() - 2] == ' ';
      // At a word start the apostrophe changes places with the sign, so "'" and 1 give "#'A";
      // otherwise the sign follows the apostrophe.
      if (t.level >= 2 && word_start) {
        t.before.back() = '#';
        b.pre = "'";
      } else {
        b.pre = "#";
      }
    } else if (prev != '#') {
      b.pre = "#";
    }
  }
  // Keeps a following digit-shaped cell from being read as part of the new number. The untouched
  // line is tested, because if the caret was already in a number those cells belong to it. This
  // applies at every level.
  if (!t.after.empty() && IsDigitCell(t.after[0]) && !InsideNumber(line, column)) b.post = "-";
}

void KanaConnector(const Typing& t, Built& b) {
  // Some kana share their cell with a digit. Inside a number such a kana is fenced off at level 2:
  // "#A" and the kana "A" give "#A-A#", with the caret before the last '#'.
  bool digit_shape = IsDigitCell(t.cells[0]);
  if (digit_shape && t.in_number) {
    if (t.level >= 2) {
      b.pre = "-";
      b.post = "#";
    }
    return;
  }
  if (t.in_number || !t.letters.run || !IsSyllableCells(t.cells)) return;
  // After a letter run a digit-shaped kana needs level 2, but other syllables are connected even
  // at level 0.
  if (digit_shape ? t.level >= 2 : (t.source != "#" && t.source != "/")) b.pre = "-";
}

}  // namespace

IndicatorResult AddTypingIndicators(const IndicatorPolicy& policy, const std::string& line,
                                    unsigned column, const std::string& source,
                                    const std::string& cells, bool& quotation) {
  size_t skip = policy.insert ? 0 : cells.size();
  // The column must not lie past the line end, or substr throws.
  Typing t{policy.follow_level,
           policy.insert,
           false,
           line.substr(0, column),
           column + skip < line.size() ? line.substr(column + skip) : std::string(),
           column < line.size() ? line[column] : '\0',
           source,
           cells,
           {},
           false};
  // Scan before copying the flag, since the scan updates it; this happens even when no cells are
  // typed.
  t.letters = ScanLetterContext(t.before, quotation, policy.quotation_end);
  t.quotation = quotation;
  t.in_number = InsideNumber(t.before, t.before.size());

  Built b;
  if (!cells.empty()) {
    PunctuationBlanks(t, policy.blanks_after_full_stop, b);
    bool letter = source.size() == 1 && IsLetterKey(source[0]);
    bool digit = source.size() == 1 && source[0] >= '0' && source[0] <= '9';
    // In the other methods a letter key is the romaji of a kana, so it goes to KanaConnector.
    if (policy.input_method == kAlphanumericKana && letter) {
      LetterSigns(t, b);
    } else if (digit && IsDigitCell(cells[0])) {
      DigitSigns(t, line, column, b);
    } else {
      KanaConnector(t, b);
    }
  }
  b.added += static_cast<unsigned>(b.pre.size());
  std::string result = t.before + b.pre + cells + b.post + std::string(b.blanks, ' ') + t.after;
  return {std::move(result), b.added};
}

}  // namespace rovo
