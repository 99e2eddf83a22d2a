// The editor's symbol-panel command: an open panel comes to the front,
// otherwise the panel program starts.
#pragma once

#include <string>

namespace platform {
class WindowBus;
}

namespace rovo {

class MessageHost;

// The panel is found by its window title; otherwise `program` (as
// CompanionProgram finds it) starts, and a failed start is said. The title,
// message and program name are in protocols/symbol_panel.h.
void ShowSymbolPanel(platform::WindowBus& bus, const std::string& program, MessageHost& messages);

}  // namespace rovo
