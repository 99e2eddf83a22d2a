/*
 * Gives an editor frame the handlers for two menu commands; each handler makes its message host,
 * and the panel's also its window bus, anew whenever the command runs.
 */
#include "rovo/ui/companions/symbol_panel_menu.h"

#include "platform/window_bus/window_bus.h"
#include "protocols/symbol_panel.h"
#include "rovo/core/companions/print/print_command.h"
#include "rovo/core/companions/symbol_panel/symbol_panel.h"
#include "rovo/core/files/file_command_names.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/qt_message_host.h"

namespace rovo::ui {

void ServeSymbolPanelMenu(EditorFrame& frame) {
  // The handler holds the frame by reference, so it must not run once the frame is gone.
  frame.SetCommandHandler(screen::kMenuToolSymbolPanel, [&frame] {
    platform::WindowBus bus;
    QtMessageHost messages(&frame);
    ShowSymbolPanel(bus, CompanionProgram(protocols::symbol_panel::kPanelProgram), messages);
  });
}

void ServePrintMenu(EditorFrame& frame) {
  frame.SetCommandHandler(screen::kMenuFilePrint, [&frame] {
    QtMessageHost messages(&frame);
    PrintDocument(PrintCopyPath(), frame.document(), frame.catalog(), messages);
  });
}

}  // namespace rovo::ui
