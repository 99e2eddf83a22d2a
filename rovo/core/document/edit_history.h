// EditHistory: undo and redo of every change to a window's book. It listens
// to the document's two line lists, so whatever path changes a line is
// recorded; a step holds only the line ranges that changed (the lines that
// stood there before), with the caret, the window and the book's shape
// before and after. Steps end where the window says a unit of work ended
// (a command, a typed key, a menu item); typed keys join into one step per
// word or per pause. The history is bounded by steps and by bytes, the
// oldest steps going first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "rovo/core/document/braille_document.h"

namespace rovo {

struct HistoryLimits {
  size_t steps = 1000;
  size_t bytes = size_t{64} << 20;
};

// What the unit of work that ends was.
struct EditUnit {
  std::string label;  // UTF-8, as the info band names the step
  bool typing = false;
  bool typed_blank = false;  // the typed unit was a blank (a word ends)
  uint64_t time_ms = 0;      // any steady clock; typing after a pause starts a step
  // The window went idle between units: a run of typing goes on through it
  // unless the caret moved meanwhile (a click).
  bool idle = false;
};

inline constexpr const char* kTypingLabel = "入力";
inline constexpr const char* kEditLabel = "編集";
// A pause this long ends a run of typing.
inline constexpr uint64_t kTypingPauseMs = 2000;

class EditHistory : private LineList::Recorder {
 public:
  explicit EditHistory(BrailleDocument& document, HistoryLimits limits = {});
  ~EditHistory();
  EditHistory(const EditHistory&) = delete;
  EditHistory& operator=(const EditHistory&) = delete;

  void SetLimits(HistoryLimits limits);

  // The unit of work ended: the changes since the last seal become a step
  // (or join the typing step before). A unit that changed nothing only
  // notes the caret as where the next step starts.
  void Seal(const EditUnit& unit);
  // Everything forgotten, as when a book is loaded or made new; the book as
  // it stands is the saved state unless it is marked modified.
  void Clear();

  bool CanUndo() const { return position_ > 0 || !open_.changes.empty(); }
  bool CanRedo() const { return open_.changes.empty() && position_ < steps_.size(); }
  // The label of the step undone or redone; nothing when there was none.
  std::optional<std::string> Undo();
  std::optional<std::string> Redo();

  // Counts every change to the book's lines, undo and redo included: what
  // a copy of the book compares to see whether it is behind.
  uint64_t ChangeCount() const { return change_count_; }

  size_t StepCount() const { return steps_.size(); }
  size_t ByteCount() const { return bytes_; }

 private:
  // Lines [at, at + count) of one list took the place of `lines`.
  struct Change {
    bool page_list = false;
    size_t at = 0;
    size_t count = 0;
    std::vector<std::string> lines;
  };
  struct View {
    unsigned column = 0;
    unsigned row = 0;
    size_t top = 0;
    unsigned cells_per_line = 0;
    unsigned lines_per_page = 0;
  };
  struct Step {
    std::vector<Change> changes;
    View before, after;
    std::string label;
    bool typing = false;
    bool ended_blank = false;
    uint64_t time_ms = 0;
    size_t bytes = 0;
  };

  void Replacing(const LineList& list, size_t at, size_t count, size_t new_count) override;
  void Record(const LineList& list, size_t at, size_t count, size_t new_count);
  // A line put back as it was (an alignment that did not move it) is no
  // change: the step would undo to the same book.
  void DropUnchanged();
  bool JoinsTyping(const EditUnit& unit) const;
  void Trim();
  void Apply(Step& step, bool forwards);
  View Now() const;
  static bool SameView(const View& a, const View& b);
  // The book differs from the one saved (its lines or its shape).
  bool Marked() const;
  void Show(const View& view);
  static size_t BytesOf(const std::vector<std::string>& lines);

  BrailleDocument& document_;
  HistoryLimits limits_;
  std::deque<Step> steps_;
  size_t position_ = 0;  // steps applied
  // The positions where the book is the one saved, when any is reachable.
  struct SavedRun {
    size_t from, to;
  };
  std::optional<SavedRun> saved_;
  bool IsSaved(size_t position) const {
    return saved_ && saved_->from <= position && position <= saved_->to;
  }
  Step open_;  // changes since the last seal
  View view_at_seal_;
  bool typing_open_ = false;  // the last step may take more typing
  bool applying_ = false;
  size_t bytes_ = 0;
  uint64_t change_count_ = 0;
};

}  // namespace rovo
