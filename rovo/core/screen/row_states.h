// The translator's carried state (an open corner bracket, a quotation) at the
// start of each visible row. The top row starts from the fresh state and
// every row below from the state the rows above it leave, so a row shows the
// same text whether it is drawn alone after typing, after a one-row scroll or
// in a full repaint; the states are kept per row and checked against the
// lines above before use.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rovo/core/translation/kana_translator.h"

namespace rovo::screen {

class RowStates {
 public:
  using State = KanaTranslator::CarriedState;
  // The line shown on a row; false when the row shows none.
  using RowLine = std::function<bool(unsigned row, std::string& line)>;

  // Row `row`'s line in the screen form, translated from the state the rows
  // above leave. The translator's own state is left as it was.
  std::u16string TranslateRow(KanaTranslator& translator, size_t top_line, unsigned row,
                              std::string_view line, const RowLine& row_line,
                              State* start_out = nullptr);
  State StartOf(KanaTranslator& translator, size_t top_line, unsigned row, const RowLine& row_line);
  // The state row `row` showing `line` leaves when it starts from `start`.
  State EndOf(KanaTranslator& translator, size_t top_line, unsigned row, std::string_view line,
              const State& start);

  // What each row was last drawn from, to find the rows whose pixels no
  // longer match (after an edit above them or a one-row scroll).
  struct Drawn {
    bool valid = false;
    size_t line_index = 0;
    State start;
  };
  void RecordDrawn(unsigned row, size_t line_index, const State& start);
  const Drawn& DrawnAt(unsigned row) const;
  // The pixels moved by `rows` rows (positive: down, as for a scroll up).
  void MoveDrawn(int rows);
  void ForgetDrawn() { drawn_.clear(); }

 private:
  struct Entry {
    size_t line_index = 0;
    std::string line;
    State start;
    State end;
    bool valid = false;
  };
  State Through(KanaTranslator& translator, size_t top_line, unsigned row, std::string_view line,
                const State& start, std::u16string* text);

  std::vector<Entry> rows_;
  std::vector<Drawn> drawn_;
};

}  // namespace rovo::screen
