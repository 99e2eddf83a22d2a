// The panel's two sizes: which one shows, where the window stands for each,
// and when the window's scroll bars show. The Qt form applies what these
// answer; the rules themselves are tested here without a display.
#pragma once

#include <vector>

#include "rvkigou/core/panel_settings.h"

namespace rvkigou {

// Client sizes of the two panels.
inline constexpr int kLargePanelWidth = 442;
inline constexpr int kLargePanelHeight = 588;
inline constexpr int kSmallPanelWidth = 373;
inline constexpr int kSmallPanelHeight = 494;

// The placement the window takes when it shows: that of the remembered size.
Placement PlacementToShow(const PanelSettings& settings);

// The size buttons: the current place is kept as the place of the size that
// goes, and the place of the size that comes is returned.
Placement SwitchToSmall(PanelSettings& settings, const Placement& current);
Placement SwitchToLarge(PanelSettings& settings, const Placement& current);

// On close: the current place becomes the place of the shown size.
void StorePlacement(PanelSettings& settings, const Placement& current);

struct ScrollBars {
  bool vertical = false;
  bool horizontal = false;
  bool operator==(const ScrollBars&) const = default;
};
// Each bar shows exactly when the client area is smaller than the panel.
ScrollBars ScrollBarsFor(const PanelSettings& settings, int client_width, int client_height);

// A screen's available area, in the same terms as a placement.
using ScreenArea = Placement;
// The least width and height a stored size is given (less on a smaller screen).
inline constexpr int kSmallestSide = 150;
// A stored size is clamped to the screen the place lies on (the first,
// primary one when it lies on none) and to at least kSmallestSide. A place
// that lies wholly off every screen would leave the panel unreachable: it
// moves onto the first screen. Any place that shows at least part of the
// window is kept where it is.
Placement KeepReachable(const Placement& placement, const std::vector<ScreenArea>& screens);

}  // namespace rvkigou
