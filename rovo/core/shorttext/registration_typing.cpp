#include "rovo/core/shorttext/registration_typing.h"

#include <algorithm>

#include "rovo/core/indicators/number_test.h"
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

struct Context {
  bool run = false;
  bool quotation = false;
  bool capital = false;
  bool double_capital = false;
};

// A run or quotation opener may carry its capital signs right behind it.
size_t TakeCapitals(std::string_view before, size_t i, Context& c) {
  c.capital = c.double_capital = false;
  if (i + 1 < before.size() && before[i + 1] == ',') {
    c.capital = true;
    ++i;
    if (i + 1 < before.size() && before[i + 1] == ',') {
      c.double_capital = true;
      ++i;
    }
  }
  return i;
}

Context ScanContext(std::string_view before) {
  Context c;
  for (size_t i = 0; i < before.size(); ++i) {
    const char cell = before[i];
    if (cell == ';') {
      c.run = true;
      i = TakeCapitals(before, i, c);
    } else if (cell == '8') {
      c.quotation = true;
      i = TakeCapitals(before, i, c);
    } else if (!c.run && !c.quotation) {
      continue;
    } else if (cell == ',') {
      c.capital = true;
      if (i + 1 < before.size() && before[i + 1] == ',') {
        c.double_capital = true;
        ++i;
      }
    } else if (cell == '/') {
      c.capital = c.double_capital = false;
    } else if (!IsLetterCell(cell) && cell != '4') {
      c.run = false;
      c.capital = c.double_capital = false;
    }
  }
  return c;
}

// The signs of a letter typed in the alphanumeric-kana method.
std::string LetterSigns(const Context& c, std::string& before, bool upper) {
  if (!c.run && !c.quotation) return upper ? ";," : ";";
  const char prev = before.empty() ? '\0' : before.back();
  if (c.double_capital) return upper ? "" : ";";
  if (c.capital) {
    if (!upper) return prev == ',' && !c.quotation ? ";" : "";
    if (prev == ';') return ",";
    if (IsLetterCell(prev) && before.size() >= 2 && before[before.size() - 2] == ',') {
      before.insert(before.end() - 1, ',');
      return "";
    }
    return IsLetterCell(prev) ? "," : "";
  }
  return upper ? "," : "";
}

std::string NumberSigns(const Context& c, std::string& before, bool in_number,
                        const std::string& source, const std::string& cells) {
  const char prev = before.empty() ? '\0' : before.back();
  const bool digit = source[0] >= '0' && source[0] <= '9';
  if (IsDigitCell(cells[0]) && digit) {
    if (in_number) {
      if (prev == '4') before.back() = '1';
      if (prev == ';') before.back() = '#';
      return "";
    }
    if (prev != '\'') return "#";
    if (before.size() == 1 || before[before.size() - 2] == ' ') {
      before.back() = '#';
      return "'";
    }
    return "#";
  }
  if (IsDigitCell(cells[0])) {
    if (in_number) return "-";
    return c.run && IsSyllableCells(cells) ? "-" : "";
  }
  if (!in_number && c.run && source != "#" && source != "/" && IsSyllableCells(cells)) return "-";
  return "";
}

}  // namespace

RegisteredValue TypeIntoValue(const std::string& value, unsigned column, const std::string& source,
                              std::string cells, const RegistrationTyping& typing) {
  column = std::min<unsigned>(column, static_cast<unsigned>(value.size()));
  std::string before = value.substr(0, column);
  const std::string after = value.substr(column);
  const size_t before_length = before.size();
  const bool in_number = InsideNumber(before, before.size());
  const Context context = ScanContext(before);

  if (!in_number && (source == "." || source == "\xA1")) {
    cells.append(typing.space_after_period == 1 ? 2 : 1, ' ');
  } else if (!in_number && (source == "," || source == "\xA4")) {
    cells += ' ';
  }
  std::string added;
  if (!source.empty() && !cells.empty()) {
    if (typing.input_method == 1 && IsLetterKey(source[0])) {
      added = LetterSigns(context, before, IsLetterCell(source[0]));
    } else {
      added = NumberSigns(context, before, in_number, source, cells);
    }
  }
  // A capital sign put in front of the letter before the caret counts too.
  const size_t moved = added.size() + cells.size() + (before.size() - before_length);
  RegisteredValue result;
  result.value.reserve(before.size() + added.size() + cells.size() + after.size());
  result.value.append(before).append(added).append(cells).append(after);
  if (result.value.size() > typing.entry_width) result.value.resize(typing.entry_width);
  result.column = static_cast<unsigned>(std::min<size_t>(column + moved, typing.entry_width));
  return result;
}

}  // namespace rovo
