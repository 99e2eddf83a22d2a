/*
 * Works out, without touching a window, which stored place the panel takes and how a change of
 * size updates the stored pair. PanelSettings is the shared state: panel_choice says which of
 * large and small is live, and only the two switches change it here. KeepReachable takes a bare
 * placement and stores nothing.
 */
#include "rvkigou/core/panel_switching.h"

#include <algorithm>

namespace rvkigou {

Placement PlacementToShow(const PanelSettings& settings) {
  return settings.small_shown() ? settings.small : settings.large;
}

// Call this only while the large size shows: current replaces settings.large without a check of
// panel_choice.
Placement SwitchToSmall(PanelSettings& settings, const Placement& current) {
  settings.panel_choice = 1;
  settings.large = current;
  return settings.small;
}

Placement SwitchToLarge(PanelSettings& settings, const Placement& current) {
  settings.panel_choice = 0;
  settings.small = current;
  return settings.large;
}

void StorePlacement(PanelSettings& settings, const Placement& current) {
  (settings.small_shown() ? settings.small : settings.large) = current;
}

ScrollBars ScrollBarsFor(const PanelSettings& settings, int client_width, int client_height) {
  const bool small = settings.small_shown();
  return {client_height < (small ? kSmallPanelHeight : kLargePanelHeight),
          client_width < (small ? kSmallPanelWidth : kLargePanelWidth)};
}

namespace {

// Edges that merely touch do not overlap: a window at left 1024 is off a screen spanning 0 to
// 1024.
bool Overlaps(const Placement& a, const ScreenArea& s) {
  return a.left < s.left + s.width && s.left < a.left + a.width && a.top < s.top + s.height &&
         s.top < a.top + a.height;
}

}  // namespace

Placement KeepReachable(const Placement& placement, const std::vector<ScreenArea>& screens) {
  if (screens.empty()) return placement;
  for (const ScreenArea& screen : screens) {
    if (Overlaps(placement, screen)) return placement;
  }
  const ScreenArea& primary = screens.front();
  Placement moved = placement;
  // The outer max wins when the window is wider than the screen, so its left edge stays visible.
  // With a screen at 0 and 1024 wide, a 450 wide window at 1200 moves to 574; on a 400 wide screen
  // it moves to 0.
  moved.left = primary.left + std::max(0, std::min(placement.left - primary.left,
                                                   primary.width - placement.width));
  moved.top = primary.top +
              std::max(0, std::min(placement.top - primary.top, primary.height - placement.height));
  return moved;
}

}  // namespace rvkigou
