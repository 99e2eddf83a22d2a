/*
 * Turns the document, the options and the caret into drawing lists for the window, and keeps its
 * title and blinking caret up to date. A drawing method reads the settings, fills a DisplayList
 * and passes it to Draw; Paint picks the rows to redraw from the scroll hint. In text display a
 * row's print form depends on the kana state left by the rows above, so row_states_ records what
 * each row was drawn from and KeepRowsConsistent redraws rows that no longer fit. The steady
 * cursor and the guide line are painted over the picture, so their last places are remembered and
 * restored before they move.
 */
#include "rovo/core/screen/editor_screen.h"

#include <algorithm>

#include "rovo/core/document/braille_document.h"
#include "rovo/core/screen/colours.h"
#include "rovo/core/screen/info_band.h"
#include "rovo/core/screen/row_drawing.h"
#include "rovo/core/screen/title.h"
#include "rovo/core/search/show_hit.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/translation/kana_translator.h"

namespace rovo::screen {
namespace {

// A text of one Shift-JIS byte (ASCII or half-width katakana) covers half a
// cell; the echo appends a blank so that it covers the whole cell.
bool IsHalfWidth(char16_t ch) {
  return ch < 0x80 || (ch >= 0xFF61 && ch <= 0xFF9F);
}

}  // namespace

EditorScreen::EditorScreen(BrailleDocument& document, KanaTranslator& translator,
                           OptionStore& options, ScreenSurface& surface, ScreenSources sources)
    : document_(document),
      translator_(translator),
      options_(options),
      surface_(surface),
      sources_(std::move(sources)) {}

// Forgets any steady cursor, stores the measures that Settings() hands to later drawings, and sets
// the cell spacing option to 1 whatever it held.
void EditorScreen::Create(FontMeasures measures) {
  steady_ = {};
  measures_ = measures;
  options_.SetCellSpacing(1);
}

// Read anew for each drawing, so a changed option or layout takes effect with the next one and no
// copy can go stale.
DrawSettings EditorScreen::Settings() const {
  DrawSettings d = ReadDrawSettings(options_, measures_);
  // The book's own shape, which another editor's settings do not change.
  const DocumentLayout layout = document_.Layout();
  // Has to follow ReadDrawSettings, since it replaces the page shape found there.
  d.columns = layout.cells_per_line;
  d.lines_per_page = layout.lines_per_page;
  return d;
}

// The scheme goes into the list because its operations hold colour indexes, which mean nothing
// without one.
DisplayList EditorScreen::NewList(const DrawSettings& d) const {
  DisplayList list;
  list.scheme = d.scheme;
  list.glyph_style = d.glyph_style;
  return list;
}

// Translates a string that is not part of the rows. The translator is shared with them, so its
// carried state is put aside, cleared for this text and put back; otherwise a bracket opened in
// the entry would leak into the next row translated.
std::u16string EditorScreen::Translate(std::string_view cells) {
  // A string of its own (the info band's entry) starts from the fresh state.
  const KanaTranslator::CarriedState kept = translator_.State();
  translator_.ResetState();
  std::u16string text;
  translator_.Translate(cells, text, TranslationForm::kScreen);
  translator_.SetState(kept);
  return text;
}

// The range check comes first so that the document is not asked for a row past its end.
bool EditorScreen::RowLine(unsigned row, std::string& line) const {
  return row < RowsWithLines() && document_.GetScreenLine(row, line);
}

// Translates a row in the state the rows above it leave, fetching their lines through the callback
// when needed. `start` receives the state the row began with; callers that only want the text
// leave it out.
std::u16string EditorScreen::RowText(unsigned row, std::string_view line,
                                     KanaTranslator::CarriedState* start) {
  return row_states_.TranslateRow(
      translator_, document_.GetTopLine(), row, line,
      [this](unsigned r, std::string& text) { return RowLine(r, text); }, start);
}

// Redraws the rows whose pixels were drawn from another state than the rows
// above now leave them (an edit opened or closed a bracket above them, or a
// one-row scroll moved them under another row).
void EditorScreen::KeepRowsConsistent() {
  // Braille display draws each cell by itself, so no row depends on another.
  if (!Settings().text_display) return;
  const size_t top = document_.GetTopLine();
  const long long rows = std::min<long long>(RowsWithLines(), geometry_.screen_rows);
  // The top row is expected to start from the default state, and the loop carries the state down
  // from there.
  KanaTranslator::CarriedState expected;
  std::string line;
  for (unsigned r = 0; r < rows; ++r) {
    if (!RowLine(r, line)) break;
    const RowStates::Drawn& drawn = row_states_.DrawnAt(r);
    // A row not drawn yet has no stale pixels and is passed over. DrawRowOnce is used because
    // DrawRow would call this method again.
    if (drawn.valid && (drawn.line_index != top + r || !(drawn.start == expected)))
      DrawRowOnce(static_cast<int>(r));
    // The state at the end of this row is what the next must have started from: if row 2 opens a
    // bracket, row 3 has to be drawn with it open.
    expected = row_states_.EndOf(translator_, top, r, line, expected);
  }
}

long long EditorScreen::RowsWithLines() const {
  return static_cast<long long>(document_.LineCount()) -
         static_cast<long long>(document_.GetTopLine());
}

// Caret -----------------------------------------------------------------

void EditorScreen::UpdateSurfaceCaret() {
  // The one place that decides on the blinking caret: it needs focus, no HideCaret in force, a
  // known box and the blinking option. In any other case the surface is told to show none.
  std::optional<PixelRect> wanted;
  if (focused_ && caret_shown_ && caret_box_ && options_.CaretBlinking() == 1) wanted = caret_box_;
  // Calls that change nothing do not reach the surface.
  if (wanted == surface_caret_) return;
  surface_caret_ = wanted;
  surface_.SetCaret(wanted);
}

// A flag, not a count: one ShowCaret undoes any number of HideCaret calls, so pairs must not be
// nested around drawing that still needs the caret hidden.
void EditorScreen::HideCaret() {
  if (!caret_shown_) return;
  caret_shown_ = false;
  UpdateSurfaceCaret();
}

void EditorScreen::ShowCaret() {
  if (caret_shown_) return;
  caret_shown_ = true;
  UpdateSurfaceCaret();
}

// The box and the shown flag outlive a loss of focus, so the caret returns where it was without
// PlaceCaret.
void EditorScreen::FocusGained() {
  focused_ = true;
  UpdateSurfaceCaret();
}

void EditorScreen::FocusLost() {
  focused_ = false;
  UpdateSurfaceCaret();
}

// Moves the caret display to the document's caret. A blinking caret gets a new box, in the entry
// string or in the text; a steady one is drawn by RedrawInfoBand further down. A blinking caret in
// a string entry returns early, without redrawing the band or the title.
void EditorScreen::PlaceCaret() {
  const DrawSettings d = Settings();
  const int mode = InfoBandEntryMode();
  if (d.caret_blinking) {
    if (IsStringEntry(mode)) {
      caret_box_ = PixelRect{EntryCellX(d, document_.CopyStringCursor()),
                             geometry_.info_band.y + kInfoTextOffset, std::max(d.m.w, 0),
                             std::max(d.m.h, 0)};
      UpdateSurfaceCaret();
      return;
    }
    if (document_.body().empty()) return;
  }
  if (!IsStringEntry(mode)) {
    // Keep the caret on a row that shows a line.
    const long long rows = RowsWithLines();
    // With two lines left on screen, a caret on row 5 moves to row 1. With no line left there is
    // no row to move to, and everything stays as it is.
    if (static_cast<long long>(document_.CursorRow()) >= rows) {
      if (rows <= 0) return;
      document_.SetCaret(document_.CursorColumn(), static_cast<unsigned>(rows - 1));
    }
  }
  if (d.caret_blinking) {
    const auto at = CaretCellPosition(d, static_cast<int>(document_.CursorColumn()),
                                      static_cast<int>(document_.CursorRow()));
    // A caret without a cell position keeps the former box, and band and title are left alone.
    if (!at) return;
    caret_box_ = PixelRect{at->first, at->second, std::max(d.m.w, 0), std::max(d.m.h, 0)};
    UpdateSurfaceCaret();
  } else {
    HideCaret();
  }
  // This also moves the steady cursor and the guide line, which RedrawInfoBand draws after the
  // band.
  RedrawInfoBand();
  UpdateTitle();
}

// Whole screen and rows ---------------------------------------------------

void EditorScreen::Paint() {
  // Redraws what the scroll hint asks for. The strip between the last full row and the bottom of
  // the text area belongs to no row, so it is cleared separately, even while no document is ready.
  const DrawSettings d = Settings();
  const int rows_bottom = geometry_.screen_rows * d.m.h;
  auto clear_below_rows = [&] {
    DisplayList list = NewList(d);
    list.Fill(0, rows_bottom, geometry_.width, geometry_.text_area_height - rows_bottom,
              kBackground);
    Draw(list);
  };
  // After a full repaint the key bands count as not drawn, so the next RefreshFunctionKeyBands
  // draws them even if their texts are the same.
  bands_drawn_ = bands_drawn_ && hint_ != ScrollHint::kAll;
  // Returns before the hint is reset, so it still holds for the first paint with a document.
  if (!document_ready_) {
    clear_below_rows();
    return;
  }
  switch (hint_) {
    // After a one-row scroll only the row that came into view is drawn from scratch; RedrawRows
    // then also corrects rows whose kana state changed.
    case ScrollHint::kFirstRow:
      ClearRows(0, 0);
      RedrawRows(0, 0);
      break;
    case ScrollHint::kLastRow: {
      const int last = static_cast<int>(d.screen_rows) - 1;
      ClearRows(last, last);
      RedrawRows(last, last);
      break;
    }
    case ScrollHint::kAll:
      // The pixels are about to be erased, so the records of what they were drawn from must go
      // too.
      row_states_.ForgetDrawn();
      EraseScreen();
      RedrawScreen();
      break;
  }
  // A hint serves one paint. Unless a new one is set, the next paint redraws everything.
  hint_ = ScrollHint::kAll;
  clear_below_rows();
}

void EditorScreen::EraseScreen() {
  const DrawSettings d = Settings();
  HideCaret();
  DisplayList list = NewList(d);
  // The fill reaches down through the info band, so cursor, guide line and band frame have to be
  // drawn after it.
  list.Fill(0, 0, geometry_.width, geometry_.info_band.Bottom(), kBackground);
  Draw(list);
  DrawSteadyCursor(d);
  DrawGuideLine(d);
  DisplayList frame = NewList(d);
  frame.Frame(geometry_.info_band, kEchoCells);
  Draw(frame);
  ShowCaret();
}

void EditorScreen::RedrawScreen() {
  const DrawSettings d = Settings();
  HideCaret();
  const int rows = static_cast<int>(std::min<size_t>(document_.LineCount(), d.screen_rows));
  for (int r = 0; r < rows; ++r) DrawRowOnce(r);
  RedrawInfoBand();
  ClearBelowDocument(d);
  ShowCaret();
  // Comes last because it may pull the caret back onto a row with a line, and then redraws the
  // band for the new place.
  PlaceCaret();
}

// Redraws rows `first` to `last`, both included, and checks the kana states once after the loop,
// which may redraw rows outside the range.
void EditorScreen::RedrawRows(int first, int last) {
  const DrawSettings d = Settings();
  HideCaret();
  for (int r = first; r <= last; ++r) DrawRowOnce(r);
  KeepRowsConsistent();
  RedrawInfoBand();
  ClearBelowDocument(d);
  ShowCaret();
}

void EditorScreen::ClearRows(int first, int last) {
  // An empty range would give a fill of zero or negative height. Rows 2 to 4 at a height of 20
  // clear 60 pixels from y = 40.
  if (last < first) return;
  const DrawSettings d = Settings();
  DisplayList list = NewList(d);
  list.Fill(0, first * d.m.h, geometry_.width, (last - first + 1) * d.m.h, kBackground);
  Draw(list);
}

// Blanks the part of the text area under the document's last line, where old rows would otherwise
// stay visible. With 3 rows left at height 20 it fills from y = 60; a top line past the end counts
// as 0 rows and clears the whole area.
void EditorScreen::ClearBelowDocument(const DrawSettings& d) {
  const long long rows = std::max(RowsWithLines(), 0LL);
  if (rows >= static_cast<long long>(d.screen_rows)) return;
  const int top = static_cast<int>(rows) * d.m.h;
  if (top >= geometry_.text_area_height) return;
  DisplayList list = NewList(d);
  list.Fill(0, top, geometry_.width, geometry_.text_area_height - top, kBackground);
  Draw(list);
}

// For a single changed row: the edit may have changed the state handed down, so the rows under it
// are checked as well.
void EditorScreen::DrawRow(int row) {
  DrawRowOnce(row);
  KeepRowsConsistent();
}

// Draws one row and touches no other, so loops and KeepRowsConsistent can use it without
// recursion.
void EditorScreen::DrawRowOnce(int row) {
  // A row past the document's end shows no line: nothing is drawn, and no
  // page line is created for it.
  if (row < 0 || row >= RowsWithLines()) return;
  const unsigned r = static_cast<unsigned>(row);
  std::string line;
  if (!document_.GetScreenLine(r, line)) return;
  const DrawSettings d = Settings();
  DisplayList list = NewList(d);
  const int y = row * d.m.h;
  const bool page_line = document_.IsPageLineRow(r);
  const int number = LineNumberOfRow(document_.GetTopLine(), r, d.lines_per_page);
  if (d.text_display) {
    KanaTranslator::CarriedState start;
    AppendTextRow(d, y, RowText(r, line, &start), page_line, number, list);
    // Records the document line and the start state behind these pixels, the two things
    // KeepRowsConsistent compares.
    row_states_.RecordDrawn(r, document_.GetTopLine() + r, start);
  } else {
    AppendBrailleRow(d, y, line, page_line, number, list);
  }
  Draw(list);
}

// Info band ------------------------------------------------------------------

void EditorScreen::RedrawInfoBand() {
  // Shows the string being entered or else the caret row in the form the text area does not use:
  // cells in text display, print text in braille display.
  const DrawSettings d = Settings();
  const PixelRect& band = geometry_.info_band;
  DisplayList list = NewList(d);
  // Keeps a long entry or echo from running out of the band.
  list.clip = band;
  AppendBandGround(band, list);
  const int mode = InfoBandEntryMode();
  // Only a string entry or a message leaves a reading text; a plain echo of the caret row leaves
  // it empty.
  band_reading_.clear();
  if (IsStringEntry(mode)) {
    const std::string& entry = document_.CurrentCopyString();
    const std::u16string translated = d.text_display ? Translate(entry) : std::u16string();
    AppendEntry(d, band, mode, entry, translated, list);
    band_reading_ = EntryLabel(mode) +
                    (d.text_display ? ReadableScreenText(translated) : BraillePatterns(entry));
  } else {
    const unsigned row = document_.CursorRow();
    std::string line;
    if (row < RowsWithLines() && document_.GetScreenLine(row, line)) {
      if (d.text_display) {
        const bool page_end = (document_.GetTopLine() + row) % d.lines_per_page == 0;
        AppendCellEcho(d, band, line, page_end, list);
      } else {
        AppendTextEcho(d, band, RowText(row, line), document_.IsPageLineRow(row), list);
      }
    }
  }
  Draw(list);
  // Drawn after the band, whose ground would otherwise cover a cursor standing in the entry
  // string. The frame comes last and stays whole.
  DrawSteadyCursor(d);
  DrawGuideLine(d);
  DisplayList frame = NewList(d);
  frame.Frame(band, kEchoCells);
  Draw(frame);
}

void EditorScreen::ShowInfoMessage(int code, int count) {
  ShowInfoText(InfoMessageText(code, count));
}

// The text stays until the next RedrawInfoBand paints over it.
void EditorScreen::ShowInfoText(const std::u16string& text) {
  const DrawSettings d = Settings();
  DisplayList list = NewList(d);
  list.clip = geometry_.info_band;
  AppendBandGround(geometry_.info_band, list);
  AppendMessage(geometry_.info_band, text, list);
  Draw(list);
  // Leading blanks are dropped for the reader. For a text of blanks only, the search returns npos,
  // which the minimum turns into the text's length; substr then gives an empty string instead of
  // throwing.
  band_reading_ = text.substr(std::min(text.find_first_not_of(u' '), text.size()));
}

// Marks `length` cells from the caret as a search hit. The row is drawn afresh first, so the
// overlay goes onto plain cells and not onto an earlier mark.
void EditorScreen::ShowHit(unsigned length) {
  const unsigned row = document_.CursorRow();
  std::string line;
  if (row >= RowsWithLines() || !document_.GetScreenLine(row, line)) return;
  HideCaret();
  DrawRow(static_cast<int>(row));
  const DrawSettings d = Settings();
  DisplayList list = NewList(d);
  search::AppendHitOverlay(d, static_cast<int>(row) * d.m.h, document_.CursorColumn(), length, line,
                           d.text_display ? Translate(line) : std::u16string(),
                           document_.IsPageLineRow(row), list);
  Draw(list);
  ShowCaret();
}

void EditorScreen::EchoPendingKeys(std::u16string_view text) {
  DrawPendingKeys(text, false);
}

void EditorScreen::EraseEcho(std::u16string_view text) {
  DrawPendingKeys(text, true);
}

// Erasing draws the same text in the background colour, so EraseEcho needs the text that was
// echoed and a caret that has not moved since.
void EditorScreen::DrawPendingKeys(std::u16string_view text, bool erase) {
  const DrawSettings d = Settings();
  const bool entry = IsStringEntry(InfoBandEntryMode());
  int x = 0;
  int y = 0;
  int colour = kPendingKeys;
  int blank_colour = kRowBlank;
  if (entry) {
    x = EntryCellX(d, document_.CopyStringCursor());
    y = geometry_.info_band.y + kInfoTextOffset;
    colour = kEchoCells;
    blank_colour = kEchoBlank;
  } else {
    // At the caret cell, which the concave display mirrors.
    const auto at = CaretCellPosition(d, static_cast<int>(document_.CursorColumn()),
                                      static_cast<int>(document_.CursorRow()));
    if (!at) return;
    std::tie(x, y) = *at;
    if (document_.IsPageLineRow(document_.CursorRow())) blank_colour = kPageLineBlank;
  }
  std::u16string shown(text);
  // A full-width blank appears as the blank sign in the blank colour, also when erasing, so that
  // the cell looks like an ordinary blank again.
  if (text == u"　") {
    shown = std::u16string(1, d.BlankSign());
    colour = blank_colour;
  } else {
    if (shown.size() == 1 && IsHalfWidth(shown[0])) shown += u' ';
    if (erase) colour = kBackground;
  }
  HideCaret();
  DisplayList list = NewList(d);
  list.Text(x, y, std::move(shown), colour, kBackground, FontKind::kText, 0);
  Draw(list);
  ShowCaret();
}

// Steady cursor and guide line ------------------------------------------------

EditorScreen::CursorCell EditorScreen::CellUnderCaret(const DrawSettings& d) {
  // Finds the character, colour and font of the cell at the caret, so that the steady cursor can
  // invert it and later put it back. The entry string is looked at first, then the caret row.
  const FontKind braille = d.concave ? FontKind::kBrailleConcave : FontKind::kBrailleConvex;
  if (IsStringEntry(InfoBandEntryMode())) {
    const std::string& entry = document_.CurrentCopyString();
    const size_t cursor = static_cast<size_t>(std::max(document_.CopyStringCursor(), 0));
    if (d.text_display) {
      // The print text has one character per cell, so the cell index of the cursor also finds its
      // character.
      const std::u16string text = Translate(entry);
      if (cursor >= text.size()) return {kEndMark, kEntryCells, FontKind::kText};
      const char16_t unit = text[cursor];
      if (unit == kFullWidthBlank) return {d.BlankSign(), kEntryBlank, FontKind::kText};
      // A cell without print form is drawn in the convex font in text display, whatever the
      // concave setting; in braille display the font follows that setting.
      if (IsCellGlyph(unit)) {
        return {CellChar(CellOfGlyph(unit)), kEntryCells, FontKind::kBrailleConvex};
      }
      return {unit, kEntryCells, FontKind::kText};
    }
    if (cursor >= entry.size()) return {kEndMark, kEntryCells, FontKind::kText};
    const auto cell = static_cast<unsigned char>(entry[cursor]);
    if (cell == ' ') return {d.BlankSign(), kEntryBlank, FontKind::kText};
    return {CellChar(cell), kEntryCells, braille};
  }
  const unsigned row = document_.CursorRow();
  const unsigned column = document_.CursorColumn();
  const bool page_line = document_.IsPageLineRow(row);
  const RowColours colours = RowColoursOf(page_line);
  std::string line;
  const bool has_line = row < RowsWithLines() && document_.GetScreenLine(row, line);
  // Past the line's text the cell is a blank, except in the column just after the last cell: with
  // 32 cells per line, column 32 shows the end mark and column 10 of a shorter line the blank
  // sign.
  if (!has_line || column >= line.size()) {
    if (column == d.columns) {
      return {page_line ? kPageLineEndMark : kEndMark, colours.cells, FontKind::kText};
    }
    return {d.BlankSign(), colours.blank, FontKind::kText};
  }
  if (d.text_display) {
    const std::u16string text = RowText(row, line);
    // A print text shorter than the line is read as blank there instead of past its end.
    const char16_t unit = column < text.size() ? text[column] : kFullWidthBlank;
    if (unit == kFullWidthBlank) return {d.BlankSign(), colours.blank, FontKind::kText};
    if (IsCellGlyph(unit)) {
      return {CellChar(CellOfGlyph(unit)), colours.cells, FontKind::kBrailleConvex};
    }
    return {unit, colours.cells, FontKind::kText};
  }
  const auto cell = static_cast<unsigned char>(line[column]);
  if (cell == ' ') return {d.BlankSign(), colours.blank, FontKind::kText};
  return {CellChar(cell), colours.cells, braille};
}

// Repaints the remembered character in its normal colours. A negative x means no cursor is on the
// screen, so a second call does nothing.
void EditorScreen::RemoveSteadyCursor(const DrawSettings& d) {
  if (steady_.x < 0) return;
  DisplayList list = NewList(d);
  const FontKind font = !steady_.braille ? FontKind::kText
                        : d.concave      ? FontKind::kBrailleConcave
                                         : FontKind::kBrailleConvex;
  list.Text(steady_.x, steady_.y, steady_.text, steady_.colour, kBackground, font, 0);
  Draw(list);
  steady_.x = -1;
  steady_.y = -1;
}

void EditorScreen::DrawSteadyCursor(const DrawSettings& d) {
  // With the blinking caret the surface shows the position, and nothing is painted into the
  // picture.
  if (d.caret_blinking) return;
  // Runs before the new position is known, so the old cursor goes even when the caret has no cell
  // to show.
  RemoveSteadyCursor(d);
  int x = 0;
  int y = 0;
  if (IsStringEntry(InfoBandEntryMode())) {
    x = EntryCellX(d, document_.CopyStringCursor());
    y = geometry_.info_band.y + kInfoTextOffset;
  } else {
    const auto at = CaretCellPosition(d, static_cast<int>(document_.CursorColumn()),
                                      static_cast<int>(document_.CursorRow()));
    if (!at) return;
    std::tie(x, y) = *at;
  }
  const CursorCell cell = CellUnderCaret(d);
  DisplayList list = NewList(d);
  list.Text(x, y, std::u16string(1, cell.ch), cell.colour, kSteadyCursor, cell.font, 0);
  // Text() sets no complement, so the flag goes onto the operation just added.
  list.ops.back().complement = true;
  Draw(list);
  // Keeps the plain colour, not the complement, since RemoveSteadyCursor repaints the cell with
  // it.
  steady_ = {x, y, std::u16string(1, cell.ch), cell.colour, cell.font != FontKind::kText};
}

// Underlines the caret row with a line one pixel high. The old line is erased in the same list,
// before the new one is drawn, so a caret that stays on its row keeps its line.
void EditorScreen::DrawGuideLine(const DrawSettings& d) {
  if (!d.guide_line) return;
  DisplayList list = NewList(d);
  if (guide_y_ >= 0) list.Fill(0, guide_y_, geometry_.width, 1, kBackground);
  // The last pixel line of the row: row 2 at height 20 gives 2 * 20 + 20 - 1 = 59.
  guide_y_ = static_cast<int>(document_.CursorRow()) * d.m.h + d.m.h - 1;
  list.Fill(0, guide_y_, geometry_.width, 1, kLineNumber);
  Draw(list);
}

// Does not ask for the option, so it can also take the line away once the option is off, when
// DrawGuideLine returns without erasing.
void EditorScreen::RemoveGuideLine() {
  if (guide_y_ < 0) return;
  DisplayList list = NewList(Settings());
  list.Fill(0, guide_y_, geometry_.width, 1, kBackground);
  Draw(list);
  guide_y_ = -1;
}

// Title and function-key bands -------------------------------------------------

void EditorScreen::UpdateTitle() {
  // With no lines the title stays as it is.
  if (document_.LineCount() == 0) return;
  // Without a kana lock source the value stays empty, which ReadTitleFields can tell from a lock
  // that is off.
  std::optional<bool> kana_lock;
  if (sources_.kana_lock) kana_lock = sources_.kana_lock();
  std::string path = sources_.file_path ? sources_.file_path() : std::string();
  std::string title = BuildTitle(ReadTitleFields(document_, options_, kana_lock, std::move(path)));
  // PlaceCaret comes here on caret moves, so the surface is called only when the text differs.
  if (title == title_) return;
  title_ = std::move(title);
  surface_.SetTitle(title_);
}

// Draws both key bands for the modifiers held and keeps their texts for RefreshFunctionKeyBands to
// compare.
void EditorScreen::DrawFunctionKeyBands(HeldModifiers held) {
  const DrawSettings d = Settings();
  band_texts_[0] = FunctionKeyBandText(sources_.labels, held, 1);
  band_texts_[1] = FunctionKeyBandText(sources_.labels, held, 2);
  DisplayList list = NewList(d);
  AppendFunctionKeyBand(geometry_.key_band1, band_texts_[0], list);
  AppendFunctionKeyBand(geometry_.key_band2, band_texts_[1], list);
  HideCaret();
  Draw(list);
  ShowCaret();
  bands_drawn_ = true;
}

// Skips the drawing when both bands are on screen with the texts these modifiers give, so repeated
// key events cause no redraw. Paint clears bands_drawn_ on a full repaint, which forces one.
void EditorScreen::RefreshFunctionKeyBands(HeldModifiers held) {
  if (bands_drawn_ && band_texts_[0] == FunctionKeyBandText(sources_.labels, held, 1) &&
      band_texts_[1] == FunctionKeyBandText(sources_.labels, held, 2)) {
    return;
  }
  DrawFunctionKeyBands(held);
}

}  // namespace rovo::screen
