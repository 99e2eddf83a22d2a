// Small pieces the editing operations share: what an operation reports to
// the window, the body-index arithmetic, and caret row steps that scroll
// instead of leaving the screen.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "rovo/core/document/braille_document.h"

namespace rovo {

// rows_to_redraw counts screen rows from the caret's row; the screen's row
// count means the whole screen.
struct EditResult {
  bool ok = false;
  unsigned rows_to_redraw = 0;
  unsigned scrolled = 0;  // lines the window moved towards the end
};

struct DeleteResult {
  bool ok = false;
  std::optional<char> deleted;
  unsigned rows_to_redraw = 0;
};

inline constexpr const char* kBlankLine = "  ";

// Document line index of body line i, and the body index of document line L
// (nothing for a page line).
size_t LineOfBody(const DocumentLayout& layout, size_t body_index);
std::optional<size_t> BodyOfLine(const DocumentLayout& layout, size_t line);

bool IsAllBlank(const std::string& text);
// Index one past the last non-blank cell; 0 for a blank or empty text.
size_t TextEnd(const std::string& text);
std::string PadTo(std::string text, size_t width);
std::string TrimRight(std::string text);

// One row down; on the last screen row the window scrolls instead. Returns the
// lines scrolled (0 or 1).
unsigned StepRowDown(BrailleDocument& document);
// One row up; on row 0 the window scrolls up instead (when it can).
void StepRowUp(BrailleDocument& document);
// Steps once more when the caret's row shows a page line.
unsigned LeavePageLineDown(BrailleDocument& document);
void LeavePageLineUp(BrailleDocument& document);

// Moves the caret down by one line as the Down key does: only when a line
// exists below, and never onto a page-line row.
void CaretDownLikeKey(BrailleDocument& document);

}  // namespace rovo
