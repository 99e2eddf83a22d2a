/*
 * Holds the size choice and both window places in memory between one read of an INI file and one
 * write back. The constructor fills settings_, callers change it through settings(), and the
 * destructor stores it. Reading and writing walk the same kPlaceKeys table, so a row added there
 * is loaded and saved alike.
 */
#include "rvkigou/core/panel_settings.h"

#include <utility>

#include "platform/codec.h"
#include "platform/process_paths.h"
#include "platform/profile_file.h"

namespace rvkigou {
namespace {

// Section names are UTF-8 here and converted to Shift-JIS at each use; reading and writing must
// convert alike, or saved values would not be found again.
constexpr const char* kChoiceSection = "表示タイプ";
constexpr const char* kPlaceSection = "表示位置";

// The eight place values in the order they are read and written.
struct PlaceKey {
  const char* name;
  // Two member pointers lead to one int: the LTop row picks large, then top, whose default is 75.
  Placement PanelSettings::*size;
  int Placement::*field;
};
constexpr PlaceKey kPlaceKeys[] = {
    {"LTop", &PanelSettings::large, &Placement::top},
    {"LLeft", &PanelSettings::large, &Placement::left},
    {"LHeight", &PanelSettings::large, &Placement::height},
    {"LWidth", &PanelSettings::large, &Placement::width},
    {"STop", &PanelSettings::small, &Placement::top},
    {"SLeft", &PanelSettings::small, &Placement::left},
    {"SHeight", &PanelSettings::small, &Placement::height},
    {"SWidth", &PanelSettings::small, &Placement::width},
};

}  // namespace

std::string PanelSettingsPath() {
  return platform::ConfigFolder() + "ROVO.INI";
}

TRovoKigouIni::TRovoKigouIni(std::string path) : path_(std::move(path)) {
  ReadSettings();
}

// Changes made through settings() reach the file only here, so a process that ends without running
// this destructor loses them.
TRovoKigouIni::~TRovoKigouIni() {
  WriteSettings();
}

void TRovoKigouIni::ReadSettings() {
  platform::ProfileFile file(path_);
  const PanelSettings defaults;
  settings_.panel_choice =
      file.ReadInt(platform::Utf8ToSjis(kChoiceSection), "SelectPanel", defaults.panel_choice);
  const std::string place = platform::Utf8ToSjis(kPlaceSection);
  for (const PlaceKey& key : kPlaceKeys) {
    settings_.*key.size.*key.field = file.ReadInt(place, key.name, defaults.*key.size.*key.field);
  }
}

void TRovoKigouIni::WriteSettings() {
  platform::ProfileFile file(path_);
  // One read-change-write of the file, so another program's sections survive.
  platform::ProfileFile::Batch batch(file);
  file.WriteInt(platform::Utf8ToSjis(kChoiceSection), "SelectPanel", settings_.panel_choice);
  const std::string place = platform::Utf8ToSjis(kPlaceSection);
  for (const PlaceKey& key : kPlaceKeys) {
    file.WriteInt(place, key.name, settings_.*key.size.*key.field);
  }
}

}  // namespace rvkigou
