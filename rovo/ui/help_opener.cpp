/*
 * Builds the path of a help page and gives it to the opener that was set, or to the desktop when
 * there is none.
 */
#include "rovo/ui/help_opener.h"

#include <QDesktopServices>
#include <QUrl>

#include "rovo/core/companions/help/help_files.h"

namespace rovo::ui {
namespace {

// An empty function means the desktop opens the page.
std::function<void(const std::string&)>& Opener() {
  static std::function<void(const std::string&)> opener;
  return opener;
}

}  // namespace

void OpenHelpPage(const char* name) {
  std::string path = help::HelpFilePath(name);
  if (Opener()) {
    Opener()(path);
    return;
  }
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void SetHelpOpener(std::function<void(const std::string& path)> opener) {
  Opener() = std::move(opener);
}

}  // namespace rovo::ui
