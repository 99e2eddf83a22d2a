// The editor's symbol-panel command: an open panel comes to the front,
// otherwise the panel program starts.
#pragma once

#include <string>

namespace platform {
class WindowBus;
}

namespace rovo {

inline constexpr unsigned kSymbolPanelToFront = 0x428;
inline constexpr const char* kSymbolPanelProgram = "rvkigou";

// The panel is found by its window title; its start result is not reported.
void ShowSymbolPanel(platform::WindowBus& bus, const std::string& program_folder);

}  // namespace rovo
