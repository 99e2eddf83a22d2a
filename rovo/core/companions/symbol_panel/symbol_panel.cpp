/*
 * Looks for the panel on the window bus by its Shift_JIS title, then either posts to it or spawns
 * the program.
 */
#include "rovo/core/companions/symbol_panel/symbol_panel.h"

#include "platform/codec.h"
#include "platform/spawn.h"
#include "platform/window_bus/window_bus.h"

namespace rovo {

void ShowSymbolPanel(platform::WindowBus& bus, const std::string& program_folder) {
  static const std::string title = platform::Utf8ToSjis("記号一覧");
  if (auto panel = bus.FindWindow(std::nullopt, title)) {
    bus.PostMessage(*panel, kSymbolPanelToFront);
    return;
  }
  // The name is joined on directly, so program_folder must end with a slash.
  platform::SpawnProgram(program_folder + kSymbolPanelProgram, {});
}

}  // namespace rovo
