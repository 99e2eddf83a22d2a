// EditorScreen: scrolling, the scroll bar, the mouse, resizing and centring.
#include <algorithm>

#include "rovo/core/document/braille_document.h"
#include "rovo/core/screen/editor_screen.h"
#include "rovo/core/settings/option_store.h"

namespace rovo::screen {

void EditorScreen::Resize(int client_width, int client_height, bool ordinary) {
  geometry_ = ComputeGeometry(measures_, client_width, client_height);
  // A window too low for one full row still counts as one, which keeps rows - 1 below from going
  // negative before its cast to unsigned.
  const int rows = std::max(geometry_.screen_rows, 1);
  options_.SetScreenRows(rows);
  // A caret left below the last row is pulled up onto it: with 15 rows, caret row 19 becomes 14. A
  // maximise or minimise leaves the caret row as it was.
  if (ordinary && document_.CursorRow() >= static_cast<unsigned>(rows)) {
    document_.SetCaret(document_.CursorColumn(), static_cast<unsigned>(rows - 1));
  }
  hint_ = ScrollHint::kAll;
  bands_drawn_ = false;
  UpdateScrollRange();
  PlaceCaret();
}

void EditorScreen::DocumentSetUp() {
  document_ready_ = true;
  UpdateScrollRange();
  PlaceCaret();
}

void EditorScreen::UpdateScrollRange() {
  // The counter stops re-entry: a call that arrives while the surface is still being given its
  // range returns at once.
  if (scroll_range_updates_ > 0) return;
  ++scroll_range_updates_;
  surface_.SetScrollRange(ScrollMaximum(document_.LineCount(), document_.Layout().screen_rows));
  surface_.SetScrollPosition(0);
  --scroll_range_updates_;
}

void EditorScreen::SetThumbToTopLine() {
  surface_.SetScrollPosition(static_cast<int>(document_.GetTopLine()));
}

void EditorScreen::ScrollText(int /*dx*/, int dy) {
  const DrawSettings d = Settings();
  // The guide line and steady cursor belong to the screen, not to the text, so they come off
  // before the pixels move. Otherwise their images would travel with the text and stay behind as
  // stray marks.
  RemoveGuideLine();
  RemoveSteadyCursor(d);
  surface_.ScrollPixels(0, geometry_.text_area_height, dy);
  DrawSteadyCursor(d);
  DrawGuideLine(d);
}

// The line and thumb scrolls come here even when nothing moved, so the thumb goes back to the real
// top line after a refused request.
void EditorScreen::AfterScrollRequest() {
  SetThumbToTopLine();
  PlaceCaret();
}

void EditorScreen::ScrollLineUp() {
  if (document_.GetTopLine() > 0) {
    hint_ = ScrollHint::kFirstRow;
    document_.SetTopLine(document_.GetTopLine() - 1);
    row_states_.MoveDrawn(1);
    ScrollText(0, measures_.h);
    Paint();
  }
  AfterScrollRequest();
}

void EditorScreen::ScrollLineDown() {
  // With 50 lines and 20 screen rows the last permitted top line is 30.
  const size_t maximum =
      static_cast<size_t>(ScrollMaximum(document_.LineCount(), document_.Layout().screen_rows));
  if (document_.GetTopLine() < maximum) {
    hint_ = ScrollHint::kLastRow;
    document_.SetTopLine(document_.GetTopLine() + 1);
    row_states_.MoveDrawn(-1);
    ScrollText(0, -measures_.h);
    Paint();
  }
  AfterScrollRequest();
}

void EditorScreen::ScrollPageUp() {
  const size_t rows = document_.Layout().screen_rows;
  const size_t top = document_.GetTopLine();
  document_.SetTopLine(top < rows ? 0 : top - rows);
  hint_ = ScrollHint::kAll;
  ScrollText(0, -measures_.h * static_cast<int>(rows));
  Paint();
  AfterScrollRequest();
}

void EditorScreen::ScrollPageDown() {
  const size_t rows = document_.Layout().screen_rows;
  const size_t count = document_.LineCount();
  const size_t top = document_.GetTopLine();
  if (top + rows < count) {
    document_.SetTopLine(top + rows);
  } else {
    document_.SetTopLine(count > rows ? count - rows : 0);
  }
  hint_ = ScrollHint::kAll;
  ScrollText(0, -measures_.h * static_cast<int>(rows));
  Paint();
  AfterScrollRequest();
}

void EditorScreen::ScrollToThumb(int position) {
  const long long top = static_cast<long long>(document_.GetTopLine());
  if (position >= 0 && position != top) {
    hint_ = ScrollHint::kAll;
    // The distance needs the old top line, read before SetTopLine: going from 10 to 4 moves the
    // pixels six rows down.
    ScrollText(0, measures_.h * static_cast<int>(top - position));
    document_.SetTopLine(static_cast<size_t>(position));
    Paint();
  }
  AfterScrollRequest();
}

void EditorScreen::ScrollContinuously(ScrollDirection direction,
                                      const std::function<bool()>& key_waiting) {
  const bool towards_end = direction == ScrollDirection::kTowardsEnd;
  for (;;) {
    const size_t top = document_.GetTopLine();
    const size_t maximum =
        static_cast<size_t>(ScrollMaximum(document_.LineCount(), document_.Layout().screen_rows));
    // The limit is tested before the key, because key_waiting takes the message it finds; a run
    // that is already at its end leaves the key in the queue.
    if (towards_end ? top >= maximum : top == 0) return;
    if (key_waiting && key_waiting()) return;
    if (towards_end) {
      ScrollLineDown();
    } else {
      ScrollLineUp();
    }
  }
}

void EditorScreen::CentreOnLine(int page, int line) {
  const DocumentLayout layout = document_.Layout();
  const auto view = CentreView(layout.lines_per_page, layout.screen_rows, page, line);
  // Page 0 has no view, and the top line and caret then stay untouched.
  if (!view) return;
  document_.SetTopLine(view->top_line);
  document_.SetCaret(0, view->caret_row);
  RedrawScreen();
  SetThumbToTopLine();
  PlaceCaret();
}

void EditorScreen::Click(int x, int y) {
  const CaretCell cell =
      ClickedCell(Settings(), x, y, {document_.CursorColumn(), document_.CursorRow()});
  // Only the caret moves; the top line stays, so neither a repaint nor a thumb update follows.
  document_.SetCaret(cell.column, cell.row);
  PlaceCaret();
}

}  // namespace rovo::screen
