// rovodic: the dictionary tool. "rovodic <request> <text>" starts it on a
// request of the editor; without arguments it just opens.
#include <QApplication>
#include <QTimer>

#include "companions/rovodic/core/request_text.h"
#include "companions/rovodic/dictionary_window.h"
#include "platform/process_paths.h"
#include "rovo/core/settings/option_store.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  rovo::OptionStore options;
  options.Initialise(platform::ProgramPath());
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  rovodic::Request request = rovodic::ParseCommandLine(args);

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
