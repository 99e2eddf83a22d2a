// rovo: the braille editor. One process per open document.
#include <QApplication>
#include <QMainWindow>

#include "platform/process_paths.h"
#include "rovo/core/catalog/mokuroku.h"
#include "rovo/core/document/rovomain.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/settings/program_paths.h"
#include "rovo/ui/document_view.h"
#include "rovo/ui/qt_message_host.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  rovo::InitProgramPaths(platform::ProgramPath());

  rovo::OptionStore options;
  options.Initialise(rovo::ProgramPath());
  rovo::BrailleDocument document(options);
  rovo::CatalogRecord catalog;
  document.ResetView();
  document.InitEmpty();

  QMainWindow window;
  rovo::ui::QtMessageHost messages(&window);
  rovo::ui::DocumentView view;
  window.setCentralWidget(&view);
  window.resize(900, 700);

  QString title = QString::fromStdString(rovo::TitleStem());
  const QStringList args = app.arguments();
  if (args.size() > 1) {
    std::string path = rovo::AbsolutePath(args[1].toStdString());
    rovo::LoadDocument(path, document, catalog, messages);
    title += QStringLiteral("－") + QString::fromStdString(path);
  }
  window.setWindowTitle(title);
  view.ShowDocument(document);
  window.show();
  int result = app.exec();
  options.Terminate();
  return result;
}
