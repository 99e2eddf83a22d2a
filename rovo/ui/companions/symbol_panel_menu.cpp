#include "rovo/ui/companions/symbol_panel_menu.h"

#include "platform/window_bus/window_bus.h"
#include "rovo/core/companions/symbol_panel/symbol_panel.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/ui/editor/editor_frame.h"

namespace rovo::ui {

inline constexpr int kSymbolPanelCommand = 40115;

void ServeSymbolPanelMenu(EditorFrame& frame) {
  frame.SetCommandHandler(kSymbolPanelCommand, [] {
    platform::WindowBus bus;
    ShowSymbolPanel(bus, ProgramFolder());
  });
}

}  // namespace rovo::ui
