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

FlowOutcome WrapBody(BrailleDocument& document, size_t i, std::string text) {
  LineList& body = document.body();
  size_t cpl = document.Layout().cells_per_line;
  FlowOutcome outcome;
  document.marks().modified = true;
  while (true) {
    ++outcome.lines_changed;
    if (text.size() <= cpl) {
      body[i] = std::move(text);
      return outcome;
    }
    if (IsAllBlank(text)) {
      if (i + 1 >= body.size()) body.insert(i + 1, kBlankLine);
      return outcome;
    }
    size_t blank = text.rfind(' ', cpl);
    std::string tail;
    if (blank == std::string::npos) {
      tail = text.substr(cpl);
      text.resize(cpl);
    } else {
      tail = DropLeadingBlanks(text, blank);
      text.resize(blank);
    }
    body[i] = std::move(text);
    ++i;
    if (i < body.size() && !StartsParagraph(body[i])) {
      text = tail.empty() ? body[i]
                          : tail + std::string(SeparatorAfter(document, tail), ' ') + body[i];
      continue;
    }
    if (tail.empty()) return outcome;
    outcome.whole_screen = outcome.whole_screen || i < body.size();
    body.insert(i, tail);
    // A tail still wider than the line (several cells typed at once, or a
    // break at the line start) is wrapped on in its own new line.
    if (tail.size() <= cpl) return outcome;
    text = std::move(tail);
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
