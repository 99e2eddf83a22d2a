#include "rovo/core/editing/word_wrap.h"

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

// The text still to place is text[pos..]: pieces are cut from its front and
// following lines appended at its end, so that a line of any length is
// wrapped in time and memory linear in the paragraph, and every stored line
// is a fresh string of its own length (never one keeping a long tail's room).
// A followed cell keeps its index into text, which only grows at its end.
FlowOutcome WrapBody(BrailleDocument& document, size_t i, std::string text,
                     std::optional<size_t> follow) {
  LineList& body = document.body();
  const size_t cpl = document.Layout().cells_per_line;
  FlowOutcome outcome;
  size_t lines_after = 0;
  size_t pos = 0;
  // The followed cell is placed once it stays in a line's head.
  auto place = [&](size_t line, size_t column) {
    if (follow && !outcome.followed) outcome.followed = CellPlace{line, column};
  };
  document.marks().modified = true;
  while (true) {
    ++outcome.lines_changed;
    const size_t left = text.size() - pos;
    if (left <= cpl) {
      body[i] = text.substr(pos);
      if (follow) place(lines_after, *follow - pos);
      return outcome;
    }
    if (text.find_first_not_of(' ', pos) == std::string::npos) {
      if (i + 1 >= body.size()) body.insert(i + 1, kBlankLine);
      if (follow) place(lines_after, std::min(*follow - pos, cpl));
      return outcome;
    }
    // The last blank within the line's width, if any.
    size_t blank = std::string::npos;
    for (size_t k = pos + cpl + 1; k-- > pos;) {
      if (text[k] == ' ') {
        blank = k;
        break;
      }
    }
    size_t piece_end = blank == std::string::npos ? pos + cpl : blank;
    size_t next = blank == std::string::npos ? piece_end : text.find_first_not_of(' ', blank);
    if (next == std::string::npos) next = text.size();
    if (follow && *follow < piece_end) {
      place(lines_after, *follow - pos);
    } else if (follow && *follow < next) {
      place(lines_after + 1, 0);  // a blank dropped at the break
    }
    body[i] = text.substr(pos, piece_end - pos);
    pos = next;
    ++i;
    ++lines_after;
    const bool tail_empty = pos == text.size();
    if (i < body.size() && !StartsParagraph(body[i])) {
      if (!tail_empty) text.append(SeparatorAfter(document, text), ' ');
      text += body[i];
      continue;
    }
    if (tail_empty) return outcome;
    outcome.whole_screen = outcome.whole_screen || i < body.size();
    // A tail still wider than the line (several cells typed at once, a long
    // line of a foreign book) is wrapped on in new lines of its own.
    body.insert(i, std::string());
    if (text.size() - pos <= cpl) {
      body[i] = text.substr(pos);
      if (follow) place(lines_after, *follow - pos);
      return outcome;
    }
  }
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
