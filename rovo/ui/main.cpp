// rovo: the braille editor. One process per open document.
#include <QApplication>

#include <string>
#include <vector>

#include "platform/process_paths.h"
#include "rovo/core/document/recovery.h"
#include "rovo/core/files/cmdfile_command_line.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/ui/book/book_commands.h"
#include "rovo/ui/companions/companion_menus.h"
#include "rovo/ui/companions/symbol_panel_menu.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_commands.h"
#include "rovo/ui/end_signals.h"
#include "rovo/ui/files/cmdfile_ui_frame.h"
#include "rovo/ui/guarded_application.h"
#include "rovo/ui/settings/settings_menu.h"
#include "rovo/ui/shorttext/short_text_windows.h"

int main(int argc, char* argv[]) {
  rovo::ui::GuardedApplication app(argc, argv);
  rovo::InitProgramPaths(platform::ProgramPath());

  rovo::ui::EditorFrame frame;
  if (!frame.registered_or_alone()) return 1;
  rovo::ui::InstallCompanionMenus(frame);
  rovo::ui::ServeSymbolPanelMenu(frame);
  rovo::ui::ServePrintMenu(frame);
  std::vector<std::string> args;
  const QStringList arguments = app.arguments();
  for (qsizetype i = 1; i < arguments.size(); ++i) args.push_back(arguments[i].toStdString());
  rovo::ui::ShortTextWindows short_texts(frame);
  // The command line is taken at the first paint.
  rovo::ui::FrameFileCommands files(frame, rovo::JoinArguments(args));
  files.SetShortTexts(&short_texts);
  frame.commands().SetMenuCommands([&files](int id) { return files.RunMenuCommand(id); });
  rovo::ui::FrameBookCommands book(frame, files.commands());
  rovo::ui::ServeSettingsMenu(frame);
  rovo::ui::CatchEndSignals(
      [&frame] { rovo::KeepUnsavedWork(frame.file_path(), frame.document(), frame.catalog()); });
  frame.show();
  const int result = app.exec();
  frame.commands().SetMenuCommands(nullptr);
  return result;
}
