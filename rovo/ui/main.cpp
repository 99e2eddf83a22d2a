// rovo: the braille editor. One process per open document.
#include <QApplication>

#include <memory>
#include <string>
#include <vector>

#include "platform/process_paths.h"
#include "platform/qt/program_icon.h"
#include "platform/qt/qt_translations.h"
#include "platform/standard_descriptors.h"
#include "rovo/core/files/command_line.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/core/window/window_life.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor_assembly.h"
#include "rovo/ui/guarded_application.h"
#include "rovo/ui/qt_message_host.h"

namespace {

// The frame belongs to the caller and outlives the editor assembled on it here.
int RunEditor(QApplication& app, rovo::ui::EditorFrame& frame) {
  if (!frame.registered_or_alone()) return 1;
  std::vector<std::string> args;
  const QStringList arguments = app.arguments();
  // Starts at 1 to leave out the program's name; options that Qt itself understands are already
  // gone from the list.
  for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toStdString());
  rovo::ui::EditorAssembly::Options options;
  options.command_line = rovo::JoinArguments(args);
  options.catch_end_signals = true;
  options.keep_recovery = true;
  // Assembled before show(), so the command line is in place when the window first paints.
  rovo::ui::EditorAssembly editor(frame, std::move(options));
  frame.show();
  return app.exec();
}

}  // namespace

int main(int argc, char* argv[]) {
  // Comes before Qt opens anything: a closed descriptor 0, 1 or 2 would have its number given to
  // the next file opened.
  platform::OpenClosedStandardDescriptors();
  rovo::ui::GuardedApplication app(argc, argv);
  rovo::InitProgramPaths(platform::ProgramPath());
  platform::LoadQtJapanese(app);
  platform::SetProgramIcon(app);
  std::unique_ptr<rovo::ui::EditorFrame> frame;
  // GuardedApplication catches only what is thrown while an event is handled, and no event loop
  // runs yet, so the constructor needs its own handler.
  try {
    frame = std::make_unique<rovo::ui::EditorFrame>();
  } catch (const std::exception&) {
    // The window could not be made (out of memory, as a rule).
    rovo::ui::QtMessageHost messages(nullptr);
    messages.Show({rovo::kFrameCreationFailedText});
    return 1;
  }
  return RunEditor(app, *frame);
}
