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

}  // namespace

// The wrap worked out before the body changes: body lines [first,
// first + replaced) become `lines`.
namespace {

struct WrapPlan {
  std::vector<std::string> lines;
  size_t replaced = 0;
  FlowOutcome outcome;
};

// The text still to place is text[pos..]. Following lines of the paragraph
// are taken in order (read, never changed here) but appended to the text
// only when the cut of the next piece needs them, and the placed front is
// dropped first, so a long line is wrapped without growing or copying the
// whole text; every piece is a fresh string of its own length. A followed
// cell's index moves with the front dropped.
WrapPlan PlanWrap(const BrailleDocument& document, size_t first, std::string text,
                  std::optional<size_t> follow) {
  const LineList& body = document.body();
  const size_t cpl = document.Layout().cells_per_line;
  WrapPlan plan;
  plan.lines.reserve(text.size() / std::max<size_t>(cpl, 1) + 2);
  FlowOutcome& outcome = plan.outcome;
  size_t pos = 0;
  size_t next_line = first + 1;  // the first body line not yet taken
  size_t appended = next_line;   // taken lines up to here are in the text
  bool slot_held_line = true;    // the slot being filled held body[next_line - 1]
  auto place = [&](size_t line, size_t column) {
    if (follow && !outcome.followed) outcome.followed = CellPlace{line, column};
  };
  // Appends the next taken line (after the separator the text's end asks
  // for, unless nothing is left); gives how far the text moved down.
  auto append_taken = [&](bool separated) {
    size_t separator = separated ? SeparatorAfter(document, text) : 0;
    size_t shift = 0;
    if (pos > 0 && pos >= text.size() - pos) {
      shift = pos;
      text.erase(0, pos);
      if (follow) *follow -= std::min(*follow, pos);
      pos = 0;
    }
    text.append(separator, ' ');
    text += body[appended++];
    return shift;
  };
  while (true) {
    ++outcome.lines_changed;
    const size_t k = plan.lines.size();
    while (appended < next_line && text.size() - pos <= cpl) append_taken(true);
    if (text.size() - pos <= cpl) {
      plan.lines.push_back(text.substr(pos));
      if (follow) place(k, *follow - pos);
      break;
    }
    while (appended < next_line && text.find_first_not_of(' ', pos) == std::string::npos) {
      append_taken(true);
    }
    if (text.find_first_not_of(' ', pos) == std::string::npos) {
      plan.lines.push_back(slot_held_line ? body[next_line - 1] : std::string());
      if (next_line >= body.size()) plan.lines.push_back(kBlankLine);
      if (follow) place(k, std::min(*follow - pos, cpl));
      break;
    }
    // The last blank within the line's width, if any.
    size_t blank = std::string::npos;
    for (size_t c = pos + cpl + 1; c-- > pos;) {
      if (text[c] == ' ') {
        blank = c;
        break;
      }
    }
    while (blank != std::string::npos && appended < next_line &&
           text.find_first_not_of(' ', blank) == std::string::npos) {
      blank -= append_taken(true);
    }
    size_t piece_end = blank == std::string::npos ? pos + cpl : blank;
    size_t next = blank == std::string::npos ? piece_end : text.find_first_not_of(' ', blank);
    if (next == std::string::npos) next = text.size();
    if (follow && *follow < piece_end) {
      place(k, *follow - pos);
    } else if (follow && *follow < next) {
      place(k + 1, 0);  // a blank dropped at the break
    }
    plan.lines.push_back(text.substr(pos, piece_end - pos));
    pos = next;
    const bool tail_empty = pos == text.size() && appended == next_line;
    if (next_line < body.size() && !StartsParagraph(body[next_line])) {
      // With nothing left the line follows without a separator.
      if (tail_empty) append_taken(false);
      ++next_line;
      slot_held_line = true;
      continue;
    }
    if (tail_empty) break;
    outcome.whole_screen = outcome.whole_screen || next_line < body.size();
    // A tail still wider than the line (several cells typed at once, a long
    // line of a foreign book) is wrapped on in new lines of its own.
    slot_held_line = false;
    while (appended < next_line && text.size() - pos <= cpl) append_taken(true);
    if (text.size() - pos <= cpl) {
      plan.lines.push_back(text.substr(pos));
      if (follow) place(k + 1, *follow - pos);
      break;
    }
  }
  plan.replaced = next_line - first;
  return plan;
}

}  // namespace

// Two phases: the new lines are all made first, then moved into the body
// with room reserved beforehand, so that running out of memory leaves the
// paragraph exactly as it was.
FlowOutcome WrapBody(BrailleDocument& document, size_t first, std::string text,
                     std::optional<size_t> follow) {
  WrapPlan plan = PlanWrap(document, first, std::move(text), follow);
  LineList& body = document.body();
  const size_t count = plan.lines.size();
  if (count > plan.replaced) body.reserve(body.size() + count - plan.replaced);
  // Nothing below allocates.
  for (size_t k = 0; k < count; ++k) {
    if (k < plan.replaced) {
      body[first + k] = std::move(plan.lines[k]);
    } else {
      body.insert(first + k, std::move(plan.lines[k]));
    }
  }
  if (count < plan.replaced) body.erase(first + count, plan.replaced - count);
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
    body[i - 1] = previous.substr(0, end) + std::string(separator, ' ') + moved;
    std::string rest = DropLeadingBlanks(current, cut);
    document.marks().modified = true;
    outcome.lines_changed += 2;
    if (rest.empty()) {
      body.erase(i);
      outcome.whole_screen = true;
    } else {
      body[i] = std::move(rest);
      ++i;
    }
  }
  return outcome;
}

}  // namespace rovo
