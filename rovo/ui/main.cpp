// rovo: the braille editor. One process per open document.
#include <QApplication>

#include <memory>
#include <string>
#include <vector>

#include "platform/process_paths.h"
#include "rovo/core/document/recovery.h"
#include "rovo/core/files/cmdfile_command_line.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/core/window/window_life.h"
#include "rovo/ui/book/book_commands.h"
#include "rovo/ui/companions/companion_menus.h"
#include "rovo/ui/companions/input_support_ui.h"
#include "rovo/ui/companions/symbol_panel_menu.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/editor/window_life.h"
#include "rovo/ui/end_signals.h"
#include "rovo/ui/files/cmdfile_ui_frame.h"
#include "rovo/ui/guarded_application.h"
#include "rovo/ui/qt_message_host.h"
#include "rovo/ui/qt_translations.h"
#include "rovo/ui/settings/settings_menu.h"
#include "rovo/ui/shorttext/short_text_windows.h"
#include "rovo/ui/speech/frame_speech.h"

namespace {

// Everything built here borrows the frame, which main owns and which outlives this call. Locals
// are destroyed in reverse order, so life and book go before files, whose commands they were
// given.
int RunEditor(QApplication& app, rovo::ui::EditorFrame& frame) {
  if (!frame.registered_or_alone()) return 1;
  rovo::ui::InstallCompanionMenus(frame);
  rovo::ui::ServeSymbolPanelMenu(frame);
  rovo::ui::ServePrintMenu(frame);
  std::vector<std::string> args;
  const QStringList arguments = app.arguments();
  // Index 0 is the program itself, so a start with one file name gives args a single element.
  for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toStdString());
  rovo::ui::ShortTextWindows short_texts(frame);
  // The command line is taken at the first paint.
  rovo::ui::FrameFileCommands files(frame, rovo::JoinArguments(args));
  files.SetShortTexts(&short_texts);
  // The handler holds a reference to the local files, which ties it to the
  // SetMenuCommands(nullptr) call after the event loop.
  frame.commands().SetMenuCommands([&files](int id) { return files.RunMenuCommand(id); });
  rovo::ui::FrameBookCommands book(frame, files.commands());
  rovo::ui::ServeSettingsMenu(frame);
  rovo::ui::WindowLife life(frame, files.commands(), files.window());
  rovo::ui::CatchEndSignals(
      [&frame, &files] {
        rovo::KeepUnsavedWork(files.commands().OwnFile(), frame.document(), frame.catalog());
      },
      [&life] { return life.AskAtLogout(); });
  rovo::ui::FrameSpeech speech(frame);
  rovo::ui::FrameInputSupport input_support(frame);
  frame.show();
  const int result = app.exec();
  // The frame still exists after this function returns, but files does not. A menu command
  // arriving while the frame is torn down would otherwise reach a destroyed object.
  frame.commands().SetMenuCommands(nullptr);
  return result;
}

}  // namespace

int main(int argc, char* argv[]) {
  rovo::ui::GuardedApplication app(argc, argv);
  rovo::InitProgramPaths(platform::ProgramPath());
  rovo::ui::LoadQtJapanese(app);
  // Declared after app so that it is destroyed first: a widget must not outlive the QApplication.
  std::unique_ptr<rovo::ui::EditorFrame> frame;
  try {
    frame = std::make_unique<rovo::ui::EditorFrame>();
  } catch (const std::exception&) {
    // The window could not be made (out of memory, as a rule).
    rovo::ui::QtMessageHost messages(nullptr);
    // There is no frame to act as parent here, but app already exists, so a message box can still
    // be shown before the exit with 1.
    messages.Show({rovo::kFrameCreationFailedText});
    return 1;
  }
  return RunEditor(app, *frame);
}
