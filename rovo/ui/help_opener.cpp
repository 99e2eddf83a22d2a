/*
 * Splits a help page's name from its anchor, finds the page's path through the settings and shows
 * it in the help window. A function set with SetHelpOpener takes the place of the window and gets
 * the path instead.
 */
#include "rovo/ui/help_opener.h"

#include <QApplication>

#include <filesystem>

#include "rovo/core/common/message_box.h"
#include "rovo/core/companions/help/help_files.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/ui/help_window.h"
#include "rovo/ui/qt_message_host.h"

namespace rovo::ui {
namespace {

std::function<void(const std::string&)>& Opener() {
  static std::function<void(const std::string&)> opener;
  return opener;
}

}  // namespace

// "a.html#b" gives page "a.html" and anchor "b". Without a '#', find returns npos, so the page is
// the whole name and the anchor is empty.
void OpenHelpPage(const char* name) {
  const std::string asked = name;
  const size_t hash = asked.find('#');
  const std::string page = asked.substr(0, hash);
  const std::string anchor = hash == std::string::npos ? "" : asked.substr(hash + 1);
  const std::string path = help::HelpFilePath(OptionStore{}, page);
  // Comes before the check for the file, so a test sees the path even when no such page is on
  // disk.
  if (Opener()) {
    Opener()(anchor.empty() ? path : path + "#" + anchor);
    return;
  }
  if (!std::filesystem::is_regular_file(path)) {
    QtMessageHost(QApplication::activeWindow())
        .Show(
            {"ヘルプファイルが見つかりません。\n" + path, kApplicationName, MessageIcon::kWarning});
    return;
  }
  HelpWindow::ShowPage(path, anchor);
}

void SetHelpOpener(std::function<void(const std::string& path)> opener) {
  Opener() = std::move(opener);
}

}  // namespace rovo::ui
