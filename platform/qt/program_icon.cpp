/*
 * Takes the icon from the theme or, when that has none, gathers the PNG sizes found under share/,
 * then sets the result on the application.
 */
#include "platform/qt/program_icon.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include "platform/process_paths.h"

namespace platform {

void SetProgramIcon(QApplication& app) {
  QIcon icon = QIcon::fromTheme(QStringLiteral("rovo"));
  if (icon.isNull()) {
    // The build tree and a prefix keep share/ beside bin/.
    const QString folder = QString::fromStdString(ProgramPath());
    // A program path of /a/bin/p gives /a/bin/../share/icons/hicolor/.
    const QString share = folder.left(folder.lastIndexOf(QLatin1Char('/'))) +
                          QStringLiteral("/../share/icons/hicolor/");
    for (const char* size : {"16x16", "32x32", "48x48", "64x64", "128x128", "256x256"}) {
      const QString file = share + QString::fromLatin1(size) + QStringLiteral("/apps/rovo.png");
      // Missing sizes are skipped; with none found the icon stays null.
      if (QFile::exists(file)) icon.addFile(file);
    }
  }
  app.setWindowIcon(icon);
}

}  // namespace platform
