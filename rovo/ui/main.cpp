// rovo: the braille editor. One process per open document.
#include <QApplication>

#include "platform/process_paths.h"
#include "rovo/core/commands/function_key_label.h"
#include "rovo/core/keys/key_bindings.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/ui/editor/editor_frame.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  rovo::InitProgramPaths(platform::ProgramPath());

  rovo::ui::EditorFrame frame;
  if (!frame.registered_or_alone()) return 1;
  frame.SetFunctionKeyLabels([&frame](rovo::screen::HeldModifiers held, int key) {
    const int table = held == rovo::screen::HeldModifiers::kCtrl    ? rovo::keys::kCtrlTable
                      : held == rovo::screen::HeldModifiers::kShift ? rovo::keys::kShiftTable
                                                                    : rovo::keys::kPlainTable;
    return rovo::commands::FunctionKeyLabel(table, key, frame.document().InputMethod());
  });
  frame.show();
  // The command line (page and line, "-N", another editor that
  // has the file) belongs to the file commands; here a path is opened.
  const QStringList args = app.arguments();
  if (args.size() > 1) frame.OpenFile(rovo::AbsolutePath(args[1].toStdString()));
  return app.exec();
}
