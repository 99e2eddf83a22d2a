// rovodic: the dictionary tool. "rovodic <request> <text>" starts it on a
// request of the editor; without arguments it just opens (see --help).
#include <QApplication>
#include <QTimer>

#include "companions/rovodic/core/command_line.h"
#include "companions/rovodic/dictionary_window.h"
#include "platform/process_paths.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/qt_translations.h"
#include "platform/standard_descriptors.h"
#include "rovo/core/settings/option_store.h"

int main(int argc, char* argv[]) {
  platform::OpenClosedStandardDescriptors();
  rovodic::Request request;
  const platform::EarlyAnswer answer = rovodic::ReadCommandLine({argv + 1, argv + argc}, request);
  if (answer.exit_status) return platform::Give(answer);
  // Qt sees no argument: a text to look up such as "-reverse" is no option
  // of Qt's.
  int qt_argc = 1;
  QApplication app(qt_argc, argv);
  platform::LoadQtJapanese(app);
  platform::SetProgramIcon(app);
  rovo::OptionStore options;
  options.Initialise(platform::ProgramPath());

  int result;
  {
    rovodic::DictionaryWindow window;
    window.show();
    if (request.number != 0) {
      QTimer::singleShot(0, &window, [&] { window.Handle(request.number, request.text); });
    }
    result = app.exec();
  }
  options.Terminate();
  return result;
}
