/*
 * Records line changes as they are about to happen, groups them into steps, and replays them in
 * either direction. The line lists call Replacing before they change, Record copies the old lines
 * into open_, and Seal closes open_ into a step or joins it to the last typing step. Undo and Redo
 * go through Apply, which exchanges the stored lines with those in the book, so one record serves
 * both directions. position_ separates applied steps from those that can be redone, and saved_
 * must be shifted or cut whenever steps are dropped.
 */
#include "rovo/core/document/edit_history.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace rovo {
namespace {

// Charged even when a change stores no lines, so pure insertions also count toward the byte limit.
constexpr size_t kChangeOverhead = sizeof(std::vector<std::string>) + 3 * sizeof(size_t);

// Puts `lines` in place of [at, at + count) and hands back what stood there.
void Swap(LineList& list, size_t at, size_t count, std::vector<std::string>& lines) {
  std::vector<std::string> standing;
  standing.reserve(count);
  for (size_t k = 0; k < count; ++k) standing.push_back(list[at + k]);
  // Equal counts replace lines in place, without moving the gap of the list.
  if (count == lines.size()) {
    for (size_t k = 0; k < count; ++k) list.Set(at + k, std::move(lines[k]));
  } else {
    list.erase(at, count);
    for (size_t k = 0; k < lines.size(); ++k) list.insert(at + k, std::move(lines[k]));
  }
  // Handing back the replaced lines turns the caller's record into its own inverse.
  lines = std::move(standing);
}

}  // namespace

EditHistory::EditHistory(BrailleDocument& document, HistoryLimits limits)
    : document_(document), limits_(limits) {
  // The lists now hold a pointer to this object, so the document must outlive the history; the
  // destructor takes the pointer back.
  document_.body().SetRecorder(this);
  document_.page_lines().SetRecorder(this);
  Clear();
}

EditHistory::~EditHistory() {
  document_.body().SetRecorder(nullptr);
  document_.page_lines().SetRecorder(nullptr);
}

void EditHistory::SetLimits(HistoryLimits limits) {
  limits_ = limits;
  Trim();
}

size_t EditHistory::BytesOf(const std::vector<std::string>& lines) {
  size_t bytes = kChangeOverhead;
  for (const std::string& line : lines) bytes += sizeof(std::string) + line.size();
  return bytes;
}

bool EditHistory::Marked() const {
  const DocumentMarks& marks = document_.marks();
  return marks.modified || marks.width_changed || marks.height_changed;
}

EditHistory::View EditHistory::Now() const {
  const DocumentLayout layout = document_.Layout();
  return {document_.CursorColumn(), document_.CursorRow(), document_.GetTopLine(),
          layout.cells_per_line, layout.lines_per_page};
}

bool EditHistory::SameView(const View& a, const View& b) {
  return a.column == b.column && a.row == b.row && a.top == b.top &&
         a.cells_per_line == b.cells_per_line && a.lines_per_page == b.lines_per_page;
}

void EditHistory::Clear() {
  steps_.clear();
  open_ = Step{};
  position_ = 0;
  bytes_ = 0;
  typing_open_ = false;
  saved_.reset();
  // A book already marked as changed has no saved position, so undoing to the start will not
  // report it as saved.
  if (!Marked()) saved_ = SavedRun{0, 0};
  view_at_seal_ = Now();
}

void EditHistory::Replacing(const LineList& list, size_t at, size_t count, size_t new_count) {
  ++change_count_;
  // Undo and redo edit the lists as well; they are counted above but must not be recorded as new
  // changes.
  if (applying_) return;
  // Nothing may escape from here: list operations such as Staging::Commit are noexcept, and an
  // exception would end the program.
  try {
    Record(list, at, count, new_count);
  } catch (...) {
    // No room to remember the change: the history is given up, the edit
    // itself goes on.
    steps_.clear();
    open_ = Step{};
    position_ = 0;
    bytes_ = 0;
    saved_.reset();
  }
}

void EditHistory::Record(const LineList& list, size_t at, size_t count, size_t new_count) {
  const bool page_list = &list == &document_.page_lines();
  if (!open_.changes.empty()) {
    Change& last = open_.changes.back();
    const size_t end = last.at + last.count;
    // Touching or overlapping the range the last change left: one change.
    if (last.page_list == page_list && at <= end && at + count >= last.at) {
      const size_t low = std::min(at, last.at);
      const size_t high = std::max(at + count, end);
      std::vector<std::string> lines;
      lines.reserve(last.lines.size() + (last.at - low) + (high - end));
      for (size_t i = low; i < last.at; ++i) lines.push_back(list[i]);
      std::move(last.lines.begin(), last.lines.end(), std::back_inserter(lines));
      for (size_t i = end; i < high; ++i) lines.push_back(list[i]);
      const size_t old_bytes = BytesOf(last.lines);
      last.lines = std::move(lines);
      last.at = low;
      last.count = high - low - count + new_count;
      open_.bytes += BytesOf(last.lines) - old_bytes;
      return;
    }
  }
  Change change{page_list, at, new_count, {}};
  change.lines.reserve(count);
  for (size_t i = at; i < at + count; ++i) change.lines.push_back(list[i]);
  open_.bytes += BytesOf(change.lines);
  open_.changes.push_back(std::move(change));
}

bool EditHistory::JoinsTyping(const EditUnit& unit) const {
  if (!unit.typing || !typing_open_ || position_ == 0 || position_ != steps_.size()) return false;
  if (IsSaved(position_)) return false;  // the saved book stays a step edge
  const Step& last = steps_.back();
  // The first test keeps the unsigned subtraction from wrapping if the clock value went back. The
  // pause is measured from the latest joined key: 1999 ms joins, 2000 ms does not.
  if (unit.time_ms < last.time_ms || unit.time_ms - last.time_ms >= kTypingPauseMs) return false;
  // A word typed after a blank starts a step of its own.
  return !(last.ended_blank && !unit.typed_blank);
}

void EditHistory::DropUnchanged() {
  // Works from the back because only the last change's positions are sure to match the list as it
  // stands; earlier ones refer to the list before later changes.
  while (!open_.changes.empty()) {
    const Change& last = open_.changes.back();
    const LineList& list = last.page_list ? document_.page_lines() : document_.body();
    if (last.count != last.lines.size()) return;
    for (size_t k = 0; k < last.count; ++k) {
      if (list[last.at + k] != last.lines[k]) return;
    }
    open_.bytes -= BytesOf(last.lines);
    open_.changes.pop_back();
  }
}

void EditHistory::Seal(const EditUnit& unit) {
  DropUnchanged();
  const View now = Now();
  bool pushed = false;
  // A new shape from the settings is a step even when it cut no line.
  const bool reshaped = now.cells_per_line != view_at_seal_.cells_per_line ||
                        now.lines_per_page != view_at_seal_.lines_per_page;
  if (!open_.changes.empty() || reshaped) {
    const size_t added = open_.bytes;
    // A new edit after an undo discards the steps that could be redone. Saved positions beyond
    // position_ go with them: saved at 5 and edited at 3, the saved state is out of reach.
    if (position_ < steps_.size()) {
      for (size_t i = position_; i < steps_.size(); ++i) bytes_ -= steps_[i].bytes;
      steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
      if (saved_ && saved_->from > position_) saved_.reset();
      if (saved_) saved_->to = std::min(saved_->to, position_);
    }
    open_.after = now;
    // Joining leaves the step's before view and position_ alone, so one undo returns to where the
    // run of typing began.
    if (!reshaped && JoinsTyping(unit)) {
      Step& last = steps_.back();
      std::move(open_.changes.begin(), open_.changes.end(), std::back_inserter(last.changes));
      last.after = open_.after;
      last.bytes += added;
      last.ended_blank = unit.typed_blank;
      last.time_ms = unit.time_ms;
    } else {
      open_.before = view_at_seal_;
      open_.label = unit.label.empty() ? kEditLabel : unit.label;
      open_.typing = unit.typing;
      open_.ended_blank = unit.typed_blank;
      open_.time_ms = unit.time_ms;
      steps_.push_back(std::move(open_));
      ++position_;
      pushed = true;
    }
    bytes_ += added;
    open_ = Step{};
    typing_open_ = unit.typing;
    Trim();
  } else if (!unit.typing && !(unit.idle && SameView(now, view_at_seal_))) {
    typing_open_ = false;
  } else if (unit.typed_blank && typing_open_ && position_ == steps_.size() && position_ > 0) {
    // A blank that changed no cell (one at the line end) still ends the word.
    steps_.back().ended_blank = true;
  }
  view_at_seal_ = now;
  // A change that leaves no mark (a page line made where one was missing)
  // keeps the book as saved.
  if (!Marked()) {
    // An unmarked step taken from the end of the saved run extends it, so {0, 0} becomes {0, 1}
    // and both positions count as saved. Otherwise an unmarked book outside the run starts a new
    // one here.
    if (saved_ && saved_->to + 1 == position_ && pushed) {
      saved_->to = position_;
    } else if (!IsSaved(position_)) {
      saved_ = SavedRun{position_, position_};
    }
  }
}

void EditHistory::Trim() {
  // A lone applied step stays even if it exceeds the byte limit by itself, so it can still be
  // undone.
  while (steps_.size() > 1 && (steps_.size() > limits_.steps || bytes_ > limits_.bytes) &&
         position_ > 0) {
    bytes_ -= steps_.front().bytes;
    steps_.pop_front();
    --position_;
    // Dropping the front step renumbers every position: a saved run {2, 4} becomes {1, 3}. A run
    // ending at 0 lay before the dropped step and can't be reached any more.
    if (saved_ && saved_->to == 0) {
      saved_.reset();
    } else if (saved_) {
      --saved_->to;
      if (saved_->from > 0) --saved_->from;
    }
  }
  // Steps beyond the caret of the history go before the ones that can be
  // undone when the bound still is not met.
  while (steps_.size() > position_ && (steps_.size() > limits_.steps || bytes_ > limits_.bytes)) {
    bytes_ -= steps_.back().bytes;
    steps_.pop_back();
  }
}

void EditHistory::Apply(Step& step, bool forwards) {
  applying_ = true;
  const size_t n = step.changes.size();
  for (size_t k = 0; k < n; ++k) {
    // Each change's position assumes the changes before it are in place, so undo must run last to
    // first and redo first to last.
    Change& change = step.changes[forwards ? k : n - 1 - k];
    LineList& list = change.page_list ? document_.page_lines() : document_.body();
    // Read before Swap, which refills change.lines. If one line had become three, undo leaves
    // count 1 and three stored lines, ready for redo.
    const size_t restored = change.lines.size();
    Swap(list, change.at, change.count, change.lines);
    change.count = restored;
  }
  applying_ = false;
  size_t bytes = 0;
  for (const Change& change : step.changes) bytes += BytesOf(change.lines);
  bytes_ = bytes_ - step.bytes + bytes;
  step.bytes = bytes;
  Show(forwards ? step.after : step.before);
  position_ = forwards ? position_ + 1 : position_ - 1;
  DocumentMarks& marks = document_.marks();
  marks.modified = !IsSaved(position_);
  if (!marks.modified) marks.width_changed = marks.height_changed = false;
  // Without this the next Seal would take a shape restored by undo for a new change of shape.
  view_at_seal_ = Now();
  typing_open_ = false;
}

void EditHistory::Show(const View& view) {
  const DocumentLayout layout = document_.Layout();
  // Adopting only on a difference lets a document without a shape of its own go on following the
  // settings.
  if (layout.cells_per_line != view.cells_per_line ||
      layout.lines_per_page != view.lines_per_page) {
    document_.AdoptLayout(static_cast<int>(view.cells_per_line),
                          static_cast<int>(view.lines_per_page));
  }
  document_.SetTopLine(view.top);
  document_.SetCaret(view.column, view.row);
}

std::optional<std::string> EditHistory::Undo() {
  // Unsealed changes become a step first, so they are what gets undone.
  if (!open_.changes.empty()) Seal({kEditLabel});
  if (position_ == 0) return std::nullopt;
  Step& step = steps_[position_ - 1];
  Apply(step, false);
  return step.label;
}

std::optional<std::string> EditHistory::Redo() {
  if (!open_.changes.empty() || position_ >= steps_.size()) return std::nullopt;
  Step& step = steps_[position_];
  // Apply does not trim, so the reference to the step stays valid for reading its label.
  Apply(step, true);
  return step.label;
}

}  // namespace rovo
