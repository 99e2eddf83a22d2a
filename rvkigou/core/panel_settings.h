// TRovoKigouIni: which panel was shown last and where each size stood, kept
// in "ROVO.INI" in the user's settings folder. Read when the panel starts and
// written when it ends, nothing in between.
#pragma once

#include <string>

namespace rvkigou {

// The window's place as top, left, height and width in pixels.
struct Placement {
  int top = 0;
  int left = 0;
  int height = 0;
  int width = 0;
  bool operator==(const Placement&) const = default;
};

inline constexpr Placement kDefaultLarge{75, 573, 615, 450};
inline constexpr Placement kDefaultSmall{75, 640, 521, 381};

struct PanelSettings {
  int panel_choice = 0;  // 0 large, anything else small
  Placement large = kDefaultLarge;
  Placement small = kDefaultSmall;
  bool small_shown() const { return panel_choice != 0; }
};

// "ROVO.INI" in the user's settings folder.
std::string PanelSettingsPath();

class TRovoKigouIni {
 public:
  // Reads the nine values; a missing or foreign file gives the defaults.
  explicit TRovoKigouIni(std::string path = PanelSettingsPath());
  // Writes the nine values back.
  ~TRovoKigouIni();
  TRovoKigouIni(const TRovoKigouIni&) = delete;
  TRovoKigouIni& operator=(const TRovoKigouIni&) = delete;

  PanelSettings& settings() { return settings_; }

 private:
  void ReadSettings();
  void WriteSettings();

  std::string path_;
  PanelSettings settings_;
};

}  // namespace rvkigou
