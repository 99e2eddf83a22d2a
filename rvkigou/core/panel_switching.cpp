/*
 * Works on PanelSettings and plain placements alone: panel_choice picks which of the two stored
 * places is read or overwritten. A switch sets the choice, files the current place under the
 * outgoing size and returns the other one. KeepReachable settles the size before the position,
 * since the clamped size decides whether the window overlaps its screen and how far it has to
 * move.
 */
#include "rvkigou/core/panel_switching.h"

#include <algorithm>

namespace rvkigou {

Placement PlacementToShow(const PanelSettings& settings) {
  return settings.small_shown() ? settings.small : settings.large;
}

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

bool Overlaps(const Placement& a, const ScreenArea& s) {
  return a.left < s.left + s.width && s.left < a.left + a.width && a.top < s.top + s.height &&
         s.top < a.top + a.height;
}

}  // namespace

Placement KeepReachable(const Placement& placement, const std::vector<ScreenArea>& screens) {
  if (screens.empty()) return placement;
  const ScreenArea* home = &screens.front();
  for (const ScreenArea& screen : screens) {
    if (Overlaps(placement, screen)) {
      home = &screen;
      break;
    }
  }
  // A size read from the file is the user's to edit: 32767 square would be a
  // window of hundreds of megabytes, 1 by 1 one that cannot be seen.
  Placement sized = placement;
  // The inner min lowers the floor on a screen narrower than kSmallestSide, because std::clamp
  // must not be given a lower bound above its upper one.
  sized.width = std::clamp(placement.width, std::min(kSmallestSide, home->width), home->width);
  sized.height = std::clamp(placement.height, std::min(kSmallestSide, home->height), home->height);
  if (Overlaps(sized, *home)) return sized;
  Placement moved = sized;
  // The min holds the far edge on the screen and the max the near one; both can hold because the
  // width was clamped first.
  moved.left =
      home->left + std::max(0, std::min(sized.left - home->left, home->width - sized.width));
  moved.top = home->top + std::max(0, std::min(sized.top - home->top, home->height - sized.height));
  return moved;
}

}  // namespace rvkigou
