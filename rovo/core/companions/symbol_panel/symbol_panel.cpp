/*
 * Raises the symbol panel by posting a message to its window, or starts the panel program when no
 * window has its title.
 */
#include "rovo/core/companions/symbol_panel/symbol_panel.h"

#include "platform/codec.h"
#include "platform/window_bus/window_bus.h"
#include "protocols/symbol_panel.h"
#include "rovo/core/common/message_box.h"
#include "rovo/core/companions/companion_start.h"

namespace rovo {

using protocols::symbol_panel::kPanelProgram;
using protocols::symbol_panel::kPanelTitle;
using protocols::symbol_panel::kToFrontMessage;

void ShowSymbolPanel(platform::WindowBus& bus, const std::string& program, MessageHost& messages) {
  // The bus is searched for the title's Shift-JIS bytes, converted once at the first call.
  static const std::string title = platform::Utf8ToSjis(kPanelTitle);
  if (auto panel = bus.FindWindow(std::nullopt, title)) {
    bus.PostMessage(*panel, kToFrontMessage);
    return;
  }
  StartCompanion(kPanelProgram, program, {}, messages, kApplicationName);
}

}  // namespace rovo
