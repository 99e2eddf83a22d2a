/*
 * Deletes a run of cells by repeating the one-cell operations Backspace and DeleteCell, so each
 * removed cell becomes its own undo entry, tagged with the side it went from. The three cell
 * deletions check that the caret is on an existing line and work out their extent before removing
 * anything. DeleteLine instead edits the body list directly, hands the text to the delete buffer
 * and then has the page lines normalized.
 */
#include "rovo/core/editing/buffered_deletion.h"

#include <algorithm>

#include "rovo/core/editing/backspace.h"
#include "rovo/core/editing/edit_support.h"

namespace rovo {
namespace {

// One Backspace or DeleteCell whose removed cell goes onto the undo buffer.
bool DeleteInto(UndoBuffer& undo, DeleteResult (*remove)(BrailleDocument&), const char* type,
                BrailleDocument& document) {
  DeleteResult result = remove(document);
  // A successful call can remove no cell, as when Backspace only moves the caret; that also counts
  // as false here, so the calling loops stop.
  if (!result.ok || !result.deleted) return false;
  undo.PushUndo(std::string(1, *result.deleted), type);
  return true;
}

// Past the document's end there is nothing to delete (and reading there would
// create page lines).
bool PastTheEnd(const BrailleDocument& document) {
  return document.CaretLine() >= document.LineCount();
}

std::string CaretLineText(BrailleDocument& document) {
  std::string line;
  document.GetLine(document.CaretLine(), line);
  return line;
}

}  // namespace

bool DeleteToLineStart(BrailleDocument& document, UndoBuffer& undo) {
  if (PastTheEnd(document)) return false;
  bool any = false;
  // One Backspace can cross several trailing blanks, so the column is checked as well as k. From
  // column 5 of "AB   " the first call moves to column 2 and two more reach column 0 with k still
  // at 2; another call there would act on the line above.
  for (unsigned k = document.CursorColumn(); k > 0 && document.CursorColumn() > 0; --k) {
    DeleteResult result = Backspace(document);
    if (!result.ok) break;
    if (result.deleted) {
      undo.PushUndo(std::string(1, *result.deleted), kUndoBackspace);
      any = true;
    }
  }
  return any;
}

bool DeleteToLineEnd(BrailleDocument& document, UndoBuffer& undo) {
  std::string line;
  if (PastTheEnd(document) || !document.GetLine(document.CaretLine(), line)) return false;
  // Only the cells that stood after the caret go; words pulled up from the
  // next line as the line shrinks are kept.
  size_t count = std::max<size_t>(
      1, line.size() > document.CursorColumn() ? line.size() - document.CursorColumn() : 0);
  bool any = false;
  // With "AB CD" above "EF" and the caret at column 2, count is 5 - 2 = 3: the blank, C and D go,
  // and the EF pulled up stays.
  for (size_t k = 0; k < count; ++k) {
    if (!DeleteInto(undo, DeleteCell, kUndoDelete, document)) break;
    any = true;
    // The line is read again because each removal changes it; once the caret has no cell under it
    // the loop ends, even with count not used up.
    if (document.CursorColumn() >= CaretLineText(document).size()) break;
  }
  return any;
}

bool DeleteWord(BrailleDocument& document, UndoBuffer& undo) {
  if (PastTheEnd(document)) return false;
  std::string line = CaretLineText(document);
  unsigned column = document.CursorColumn();
  if (column >= line.size() || line[column] == ' ') return false;
  size_t start = line.rfind(' ', column);
  start = start == std::string::npos ? 0 : start + 1;
  size_t end = std::min(line.find(' ', column), line.size());
  // In "AB CDE FG" at column 4 the word spans 3 to 6 (end exclusive), so one Backspace takes C and
  // leaves the caret on D; the next loop then takes D and E without moving it.
  for (size_t k = start; k < column; ++k) {
    if (!DeleteInto(undo, Backspace, kUndoBackspace, document)) break;
  }
  for (size_t k = column; k < end; ++k) {
    if (!DeleteInto(undo, DeleteCell, kUndoDelete, document)) break;
  }
  return true;
}

bool DeleteLine(BrailleDocument& document, DeleteBuffer& deleted) {
  std::optional<size_t> body = BodyOfLine(document.Layout(), document.CaretLine());
  if (!body || *body >= document.body().size()) return false;
  LineList& lines = document.body();
  deleted.PushLineGroup({lines[*body]});
  lines.erase(*body);
  // The body keeps at least one line, so deleting the sole line leaves a blank one for the caret.
  if (lines.empty()) lines.push_back(kBlankLine);
  document.marks().modified = true;
  document.NormalizePageLines();
  document.SetCaret(0, document.CursorRow());
  return true;
}

}  // namespace rovo
