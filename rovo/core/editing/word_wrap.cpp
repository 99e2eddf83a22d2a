#include "rovo/core/editing/word_wrap.h"

#include <algorithm>
#include <vector>

#include "rovo/core/editing/edit_support.h"

namespace rovo {
namespace {

// Two blanks after a full stop when the user asked for them.
size_t SeparatorAfter(const BrailleDocument& document, const std::string& text) {
  bool stop = !text.empty() && text.back() == '4';
  return stop && document.options().SpaceAfterPeriod() == 1 ? 2 : 1;
}

bool StartsParagraph(const std::string& line) {
  return !line.empty() && line[0] == ' ';
}

std::string DropLeadingBlanks(const std::string& text, size_t from) {
  size_t start = text.find_first_not_of(' ', from);
  return start == std::string::npos ? std::string() : text.substr(start);
}

// A wrap worked out in staged lines: body lines [first, first + replaced)
// are to become them.
struct WrapPlan {
  size_t replaced = 0;
  FlowOutcome outcome;
};

// Works a wrap out without changing the body: the new lines are staged in
// the body's own gap at the paragraph's first line. The text still to place
// is text[pos..]. Following lines of the paragraph are taken in order but
// appended to the text only when the next cut needs them, and the placed
// front is dropped (and its room given back) as the text is used up, so a
// long line is wrapped without growing or copying the whole text, and holds
// little more than its new lines; every piece is a fresh string of its own
// length. A followed cell's index moves with the front dropped.
class WrapPlanner {
 public:
  WrapPlanner(const BrailleDocument& document, LineList::Staging& lines, size_t first,
              std::string text, std::optional<size_t> follow)
      : document_(document),
        body_(document.body()),
        lines_(lines),
        cpl_(document.Layout().cells_per_line),
        first_(first),
        text_(std::move(text)),
        follow_(follow) {
    lines_.reserve(text_.size() / std::max<size_t>(cpl_, 1) + 2);
  }

  WrapPlan Run() {
    while (true) {
      ++plan_.outcome.lines_changed;
      const size_t k = lines_.size();
      if (RestFits()) {
        PushRest(k);
        break;
      }
      if (RestIsBlank()) {
        // The slot keeps what it holds; past the last line a blank one follows.
        lines_.push_back(slot_held_line_ ? body_[next_line_ - 1] : std::string());
        if (next_line_ >= body_.size()) lines_.push_back(kBlankLine);
        if (follow_) Place(k, std::min(*follow_ - pos_, cpl_));
        break;
      }
      const auto [end, next] = NextCut();
      if (follow_ && *follow_ < end) {
        Place(k, *follow_ - pos_);
      } else if (follow_ && *follow_ < next) {
        Place(k + 1, 0);  // a blank dropped at the break
      }
      lines_.push_back(text_.substr(pos_, end - pos_));
      pos_ = next;
      ShrinkText();
      if (!TakeNextSlot()) break;
      if (!slot_held_line_ && RestFits()) {
        PushRest(k + 1);
        break;
      }
    }
    plan_.replaced = next_line_ - first_;
    return std::move(plan_);
  }

 private:
  // Drops the placed front once it is at least half the text; gives how
  // far the text moved down.
  size_t DropPlacedFront() {
    if (pos_ == 0 || pos_ < text_.size() - pos_) return 0;
    const size_t shift = pos_;
    text_.erase(0, pos_);
    if (follow_) *follow_ -= std::min(*follow_, pos_);
    pos_ = 0;
    return shift;
  }

  // A long text gives its room back as it is placed (each time it halves, so
  // the copying stays linear).
  void ShrinkText() {
    // An empty rest is kept: the separator after it depends on its last cell.
    if (text_.capacity() < kShrinkFrom || pos_ == text_.size() || DropPlacedFront() == 0) return;
    std::string(text_).swap(text_);
  }

  // Appends the next taken line (after the separator the text's end asks
  // for, unless nothing is left); gives how far the text moved down.
  size_t AppendTaken(bool separated) {
    size_t separator = separated ? SeparatorAfter(document_, text_) : 0;
    size_t shift = DropPlacedFront();
    text_.append(separator, ' ');
    text_ += body_[appended_++];
    return shift;
  }

  bool RestFits() {
    while (appended_ < next_line_ && text_.size() - pos_ <= cpl_) AppendTaken(true);
    return text_.size() - pos_ <= cpl_;
  }

  bool RestIsBlank() {
    while (appended_ < next_line_ && text_.find_first_not_of(' ', pos_) == std::string::npos) {
      AppendTaken(true);
    }
    return text_.find_first_not_of(' ', pos_) == std::string::npos;
  }

  void PushRest(size_t line) {
    lines_.push_back(text_.substr(pos_));
    if (follow_) Place(line, *follow_ - pos_);
  }

  // The end of the next piece (the last blank within the line's width, else
  // the width) and where the text after it starts.
  std::pair<size_t, size_t> NextCut() {
    size_t blank = std::string::npos;
    for (size_t c = pos_ + cpl_ + 1; c-- > pos_;) {
      if (text_[c] == ' ') {
        blank = c;
        break;
      }
    }
    while (blank != std::string::npos && appended_ < next_line_ &&
           text_.find_first_not_of(' ', blank) == std::string::npos) {
      blank -= AppendTaken(true);
    }
    size_t end = blank == std::string::npos ? pos_ + cpl_ : blank;
    size_t next = blank == std::string::npos ? end : text_.find_first_not_of(' ', blank);
    return {end, next == std::string::npos ? text_.size() : next};
  }

  // Moves on to the next slot: the paragraph's next line (taken), or a new
  // line for a tail still to place. False when the paragraph is done.
  bool TakeNextSlot() {
    const bool tail_empty = pos_ == text_.size() && appended_ == next_line_;
    if (next_line_ < body_.size() && !StartsParagraph(body_[next_line_])) {
      // With nothing left the line follows without a separator.
      if (tail_empty) AppendTaken(false);
      ++next_line_;
      slot_held_line_ = true;
      return true;
    }
    if (tail_empty) return false;
    plan_.outcome.whole_screen = plan_.outcome.whole_screen || next_line_ < body_.size();
    // A tail still wider than the line (several cells typed at once, a long
    // line of a foreign book) is wrapped on in new lines of its own.
    slot_held_line_ = false;
    return true;
  }

  // The followed cell is placed once it stays in a line's head.
  void Place(size_t line, size_t column) {
    if (!plan_.outcome.followed) plan_.outcome.followed = CellPlace{line, column};
  }

  static constexpr size_t kShrinkFrom = 1024;

  const BrailleDocument& document_;
  const LineList& body_;
  LineList::Staging& lines_;
  const size_t cpl_;
  const size_t first_;
  std::string text_;
  std::optional<size_t> follow_;
  WrapPlan plan_;
  size_t pos_ = 0;
  size_t next_line_ = first_ + 1;  // the first body line not yet taken
  size_t appended_ = next_line_;   // taken lines up to here are in the text
  bool slot_held_line_ = true;     // the slot being filled held body[next_line_ - 1]
};

}  // namespace

// Two phases: the new lines are all made first, staged in the body's room,
// then take the old lines' place without allocating, so that running out of
// memory leaves the paragraph exactly as it was.
FlowOutcome WrapBody(BrailleDocument& document, size_t first, std::string text,
                     std::optional<size_t> follow) {
  LineList::Staging lines(document.body(), first);
  WrapPlan plan = WrapPlanner(document, lines, first, std::move(text), follow).Run();
  lines.Commit(plan.replaced);
  document.marks().modified = true;
  return plan.outcome;
}

FlowOutcome PullUpLines(BrailleDocument& document, size_t i) {
  LineList& body = document.body();
  size_t cpl = document.Layout().cells_per_line;
  FlowOutcome outcome;
  while (i >= 1 && i < body.size()) {
    std::string current = TrimRight(body[i]);
    if (PadTo(body[i], 2).compare(0, 2, "  ") == 0) break;
    std::string previous = body[i - 1];
    size_t end = TextEnd(previous);
    size_t separator = end == 0 ? 0 : SeparatorAfter(document, previous.substr(0, end));
    if (end + separator >= cpl) break;
    size_t room = cpl - end - separator;
    size_t cut = current.size();
    if (cut > room) {
      cut = current.rfind(' ', room);
      if (cut == std::string::npos) break;
    }
    std::string moved = TrimRight(current.substr(0, cut));
    if (moved.empty()) break;
    body.Set(i - 1, previous.substr(0, end) + std::string(separator, ' ') + moved);
    std::string rest = DropLeadingBlanks(current, cut);
    document.marks().modified = true;
    // Each step changes the line above and this one; steps share a line.
    outcome.lines_changed = outcome.lines_changed == 0 ? 2 : outcome.lines_changed + 1;
    if (rest.empty()) {
      body.erase(i);
      outcome.whole_screen = true;
    } else {
      body.Set(i, std::move(rest));
      ++i;
    }
  }
  return outcome;
}

}  // namespace rovo
