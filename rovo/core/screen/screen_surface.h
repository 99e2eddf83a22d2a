// What the screen behaviour needs of a window: somewhere to draw display
// lists at once, to move the pixels of the text area, a caret, a title and a
// vertical scroll bar. The Qt client widget implements it; tests use a fake
// that records what was asked.
#pragma once

#include <optional>
#include <string>

#include "rovo/core/screen/display_list.h"

namespace rovo::screen {

class ScreenSurface {
 public:
  virtual ~ScreenSurface() = default;

  // Draws the list into the window's pixels now.
  virtual void Draw(const DisplayList& list) = 0;
  // Moves the pixels between y = top and y = bottom by dy (down when
  // positive); what is uncovered keeps its old pixels until drawn over.
  virtual void ScrollPixels(int top, int bottom, int dy) = 0;
  // The system caret: a solid box shown at its place, or hidden (nothing).
  virtual void SetCaret(std::optional<PixelRect> box) = 0;
  // The window title, UTF-8.
  virtual void SetTitle(const std::string& title) = 0;
  // The scroll bar: range 0..maximum and the thumb.
  virtual void SetScrollRange(int maximum) = 0;
  virtual void SetScrollPosition(int position) = 0;
};

}  // namespace rovo::screen
