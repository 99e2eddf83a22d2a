/*
 * Keeps two records per visible row: the translator state before and after its line, and what the
 * row was last drawn from. A row's start state is found by walking down from row 0, each row's end
 * becoming the next one's start, and only rows whose line, position or start changed are
 * translated again.
 */
#include "rovo/core/screen/row_states.h"

#include <algorithm>

namespace rovo::screen {

// Leaves the translator in the row's end state, so both callers save and restore its state around
// the call.
RowStates::State RowStates::Through(KanaTranslator& translator, size_t top_line, unsigned row,
                                    std::string_view line, const State& start,
                                    std::u16string* text) {
  std::u16string scratch;
  translator.SetState(start);
  translator.Translate(line, text ? *text : scratch, TranslationForm::kScreen);
  if (rows_.size() <= row) rows_.resize(row + 1);
  rows_[row] = {top_line + row, std::string(line), start, translator.State(), true};
  return rows_[row].end;
}

RowStates::State RowStates::EndOf(KanaTranslator& translator, size_t top_line, unsigned row,
                                  std::string_view line, const State& start) {
  // The end state depends on the start as well as the text, so a bracket opened above invalidates
  // this entry even when the line is unchanged.
  const Entry* known = row < rows_.size() ? &rows_[row] : nullptr;
  if (known && known->valid && known->line_index == top_line + row && known->start == start &&
      known->line == line) {
    return known->end;
  }
  const State kept = translator.State();
  const State end = Through(translator, top_line, row, line, start, nullptr);
  translator.SetState(kept);
  return end;
}

RowStates::State RowStates::StartOf(KanaTranslator& translator, size_t top_line, unsigned row,
                                    const RowLine& row_line) {
  State state;
  std::string line;
  for (unsigned r = 0; r < row; ++r) {
    if (!row_line(r, line)) break;
    state = EndOf(translator, top_line, r, line, state);
  }
  return state;
}

void RowStates::RecordDrawn(unsigned row, size_t line_index, const State& start) {
  if (drawn_.size() <= row) drawn_.resize(row + 1);
  drawn_[row] = {true, line_index, start};
}

const RowStates::Drawn& RowStates::DrawnAt(unsigned row) const {
  // A row without a record yields one with valid false.
  static const Drawn kNone;
  return row < drawn_.size() ? drawn_[row] : kNone;
}

void RowStates::MoveDrawn(int rows) {
  if (rows > 0) {
    drawn_.insert(drawn_.begin(), static_cast<size_t>(rows), Drawn{});
  } else if (rows < 0) {
    // Rows pushed off the top lose their records; a move larger than the list clears it.
    drawn_.erase(drawn_.begin(), drawn_.begin() + std::min<ptrdiff_t>(-rows, std::ssize(drawn_)));
  }
}

std::u16string RowStates::TranslateRow(KanaTranslator& translator, size_t top_line, unsigned row,
                                       std::string_view line, const RowLine& row_line,
                                       State* start_out) {
  const State start = StartOf(translator, top_line, row, row_line);
  if (start_out) *start_out = start;
  const State kept = translator.State();
  std::u16string text;
  // Runs even for a known row, because the kept entries hold states but no text.
  Through(translator, top_line, row, line, start, &text);
  translator.SetState(kept);
  return text;
}

}  // namespace rovo::screen
