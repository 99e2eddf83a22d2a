// What the commands need of the editor window: drawing, the scroll bar,
// the info band, and the dialogs. The window implements it; tests use a
// fake, so every command runs headless.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "rovo/core/common/message_box.h"
#include "rovo/core/pages/page_range.h"
#include "rovo/core/screen/scroll_direction.h"

namespace rovo::commands {

// Dialog 159: the range offered and the stored all flag.
struct PageDeleteRequest {
  size_t from = 1;
  size_t to = 1;
  size_t pages = 1;
  bool all = false;
};

struct PageDeleteChoice {
  PageRange range;
  bool all = false;
};

class CommandTarget {
 public:
  virtual ~CommandTarget() = default;

  virtual void RedrawScreen() = 0;
  virtual void RedrawRows(unsigned first, unsigned last) = 0;
  // Erase and redraw everything: after display settings change.
  virtual void Repaint() = 0;
  virtual void PlaceCaret() = 0;
  virtual void UpdateTitle() = 0;
  // The scroll bar's range after lines came or went; its thumb to the top line.
  virtual void UpdateScrollRange() = 0;
  virtual void SetScrollThumb() = 0;
  // Runs until keys arrive; moves the top line itself.
  virtual void ContinuousScroll(ScrollDirection direction) = 0;
  virtual void ShowInfoMessage(int code) = 0;
  // Message 7: the replacements of the last replace run.
  virtual void ShowReplacedCount(int count) = 0;

  // The info band's entry mode (screen/entry_modes.h): kNoEntry, a string
  // typed (1..4), or replacing (5, 6).
  virtual int EntryMode() const = 0;
  virtual void SetEntryMode(int mode) = 0;
  virtual void RedrawInfoBand() = 0;
  // Caret, delete and Enter commands while a string is typed in the band.
  virtual void EntryCommand(int /*number*/) {}
  // The caret row with the `length` cells from the caret in reverse colours.
  virtual void ShowHit(unsigned length) = 0;
  // Cells from the buffers or another program arrived: the window comes to
  // the front.
  virtual void ActivateWindow() {}

  // Dialog 137 with this caption.
  virtual void ShowNotAvailable(const std::string& caption) = 0;
  // Dialog 121: the page typed, 0 for anything else or Cancel.
  virtual unsigned AskJumpPage() = 0;
  // Dialog 159; nothing on Cancel.
  virtual std::optional<PageDeleteChoice> AskPagesToDelete(const PageDeleteRequest& request) = 0;
  virtual MessageHost& Messages() = 0;

  // Menu commands of the other subsystems (file, search, speech...).
  virtual void RunMenuCommand(int /*menu_id*/) {}
  virtual void RequestClose() {}
  // The six-dot layout changed: the chord keys follow it.
  virtual void SixDotLayoutChanged() {}
};

}  // namespace rovo::commands
