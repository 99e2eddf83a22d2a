// rvkigou: the symbol panel. Its buttons type braille symbols into the
// editor used last, over the window bus.
#include <QApplication>

#include <cstdio>
#include <memory>

#include "platform/codec.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/qt_translations.h"
#include "platform/standard_descriptors.h"
#include "platform/window_bus/qt/qt_bus_receiver.h"
#include "platform/window_bus/window_bus.h"
#include "protocols/symbol_panel.h"
#include "rvkigou/core/command_line.h"
#include "rvkigou/ui/symbol_panel_window.h"

int main(int argc, char* argv[]) {
  // Done before anything else is opened, because a new descriptor takes the lowest free number and
  // could otherwise become standard output.
  platform::OpenClosedStandardDescriptors();
  // Before QApplication, which ends the program where there is no display.
  if (const auto info = rvkigou::InfoToPrint(argc, argv)) {
    // Exit code 1 tells the caller that the text could not be written.
    return platform::WriteStandardOutput(*info) ? 0 : 1;
  }
  QApplication app(argc, argv);
  platform::LoadQtJapanese(app);
  platform::SetProgramIcon(app);
  platform::WindowBus bus;
  // `form` keeps a reference to `editor`, so it is declared later and destroyed earlier.
  rvkigou::BusEditorLink editor(bus);
  rvkigou::TForm1 form(editor, std::make_unique<rvkigou::TRovoKigouIni>());

  std::unique_ptr<platform::BusWindow> window =
      bus.Register(platform::Utf8ToSjis(protocols::symbol_panel::kPanelTitle),
                   protocols::symbol_panel::kPanelClass);
  std::unique_ptr<platform::QtBusReceiver> receiver;
  // Without a registered window the panel still opens and runs, but no message to come forward or
  // close reaches it.
  if (window) {
    // The receiver uses `*window` and its handler refers to `form`; being declared after both, it
    // is destroyed before them.
    receiver = std::make_unique<platform::QtBusReceiver>(
        *window, [&form](const platform::WindowMessage& m) {
          if (m.message == protocols::symbol_panel::kToFrontMessage ||
              m.message == platform::kRaiseMessage) {
            form.ComeToFront();
          } else if (m.message == platform::kCloseMessage) {
            form.close();
          }
        });
  }
  form.show();
  return app.exec();
}
