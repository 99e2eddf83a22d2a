// EditorScreen: the drawing behaviour of the editor window.
// It computes every drawing as a display list and hands it to a
// ScreenSurface at once, as the original drew straight into its device
// context: a typed cell redraws its row, a one-row scroll moves the pixels
// and draws one row, only a full repaint translates every visible row.
// The key dispatcher and the commands call these operations.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "rovo/core/screen/accessible_text.h"
#include "rovo/core/screen/display_list.h"
#include "rovo/core/screen/function_keys.h"
#include "rovo/core/screen/geometry.h"
#include "rovo/core/screen/row_states.h"
#include "rovo/core/screen/screen_surface.h"
#include "rovo/core/screen/scroll_direction.h"

namespace rovo {
class BrailleDocument;
class KanaTranslator;
class OptionStore;
}  // namespace rovo

namespace rovo::screen {

// What the window knows that the document does not.
struct ScreenSources {
  FunctionKeyLabels labels = NoFunctionKeyLabels;
  // The keyboard's kana lock; nothing when the platform does not report it.
  std::function<std::optional<bool>()> kana_lock;
  // The current file's full path, empty for a new document.
  std::function<std::string()> file_path;
};

// Which rows the next paint has to draw after a one-row scroll.
enum class ScrollHint { kAll = 0, kFirstRow = 1, kLastRow = 2 };

class EditorScreen {
 public:
  EditorScreen(BrailleDocument& document, KanaTranslator& translator, OptionStore& options,
               ScreenSurface& surface, ScreenSources sources = {});

  // Creation: keeps the text font's measures and stores cell spacing 1.
  void Create(FontMeasures measures);
  // After every resize of the client area; `ordinary` is false for a
  // maximise or minimise. Stores the screen rows.
  void Resize(int client_width, int client_height, bool ordinary = true);
  // A document has been set up: paints draw it from now on.
  void DocumentSetUp();
  bool document_ready() const { return document_ready_; }

  // The paint message: the whole screen, or one row after a one-row scroll.
  void Paint();

  void EraseScreen();
  void RedrawScreen();
  void RedrawRows(int first, int last);
  void ClearRows(int first, int last);
  void DrawRow(int row);
  void RedrawInfoBand();
  void ShowInfoMessage(int code, int count = 0);
  // A message of the editor's own in the band (a failure to be told).
  void ShowInfoText(const std::u16string& text);
  // The caret row with the found string of `length` cells in reverse colours.
  void ShowHit(unsigned length);
  void EchoPendingKeys(std::u16string_view text);
  void EraseEcho(std::u16string_view text);
  void PlaceCaret();
  void UpdateTitle();
  // Draws both bands for the modifier keys held.
  void DrawFunctionKeyBands(HeldModifiers held);
  // The idle refresh: draws the bands only when their text changed or
  // something drew over them.
  void RefreshFunctionKeyBands(HeldModifiers held);
  void ScrollText(int dx, int dy);
  // page and line counted from 1.
  void CentreOnLine(int page, int line);

  // The scroll bar.
  void UpdateScrollRange();
  void SetThumbToTopLine();
  void ScrollLineUp();
  void ScrollLineDown();
  void ScrollPageUp();
  void ScrollPageDown();
  void ScrollToThumb(int position);
  // One run of continuous scrolling; `key_waiting` tells (and takes) a
  // waiting key message, which ends the run.
  void ScrollContinuously(ScrollDirection direction, const std::function<bool()>& key_waiting);

  // Left-button release at (x, y) in the client area.
  void Click(int x, int y);
  void FocusGained();
  void FocusLost();

  // State, for the window and for tests.
  const FontMeasures& measures() const { return measures_; }
  const ScreenGeometry& geometry() const { return geometry_; }
  DrawSettings Settings() const;
  int guide_line_y() const { return guide_y_; }
  std::optional<PixelRect> caret_box() const { return caret_box_; }
  bool caret_shown() const { return caret_shown_; }
  int steady_cursor_x() const { return steady_.x; }
  int steady_cursor_y() const { return steady_.y; }
  ScrollHint scroll_hint() const { return hint_; }
  // The caret line, the info band and the status as assistive tools read them.
  AccessibleView Accessible();
  // A braille display's routing key: the caret to `column` of its row.
  void RouteCaret(unsigned column);
  // The text of function-key band 1 or 2 as last drawn.
  const std::u16string& band_text(int band) const { return band_texts_[band == 2 ? 1 : 0]; }

 private:
  struct SteadyCursor {
    int x = -1;
    int y = -1;
    std::u16string text;
    int colour = 0;
    bool braille = false;
  };
  struct CursorCell {
    char16_t ch = 0;
    int colour = 0;
    FontKind font = FontKind::kText;
  };

  DisplayList NewList(const DrawSettings& d) const;
  void Draw(const DisplayList& list) { surface_.Draw(list); }
  void HideCaret();
  void ShowCaret();
  void UpdateSurfaceCaret();
  void ClearBelowDocument(const DrawSettings& d);
  void DrawSteadyCursor(const DrawSettings& d);
  void RemoveSteadyCursor(const DrawSettings& d);
  CursorCell CellUnderCaret(const DrawSettings& d);
  void DrawGuideLine(const DrawSettings& d);
  void RemoveGuideLine();
  void DrawPendingKeys(std::u16string_view text, bool erase);
  // Rows of the screen that show a document line.
  long long RowsWithLines() const;
  std::u16string Translate(std::string_view cells);
  bool RowLine(unsigned row, std::string& line) const;
  std::u16string RowText(unsigned row, std::string_view line,
                         KanaTranslator::CarriedState* start = nullptr);
  void DrawRowOnce(int row);
  void KeepRowsConsistent();
  void AfterScrollRequest();

  BrailleDocument& document_;
  KanaTranslator& translator_;
  OptionStore& options_;
  ScreenSurface& surface_;
  ScreenSources sources_;

  FontMeasures measures_;
  ScreenGeometry geometry_;
  bool document_ready_ = false;
  ScrollHint hint_ = ScrollHint::kAll;
  int scroll_range_updates_ = 0;

  bool focused_ = false;
  bool caret_shown_ = true;
  std::optional<PixelRect> caret_box_;
  std::optional<PixelRect> surface_caret_;

  int guide_y_ = -1;
  SteadyCursor steady_;

  bool bands_drawn_ = false;
  std::u16string band_texts_[2];
  std::string title_;
  // The info band's entry or message for readers; empty while it echoes.
  std::u16string band_reading_;
  RowStates row_states_;
};

}  // namespace rovo::screen
