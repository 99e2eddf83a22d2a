// The editor window as the program puts it together: every item of every
// menu has a handler, but for the few that have no command behind them.
#include <QApplication>

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "rovo/core/screen/main_menu.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor_assembly.h"
#include "tests/support/sandbox.h"

namespace rovo::ui {
namespace {

TEST(MenusServed, EveryItemOfEveryMenuHasAHandler) {
  static int argc = 1;
  static char name[] = "menus_served_test";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
  rovo::testing::Sandbox sandbox;
  EditorFrame frame(EditorFrame::Setup{false});
  // A command-line speaker: the speech menu is served, nothing starts yet.
  frame.options().SetSpeechDevice(2);
  EditorAssembly editor(frame, {});

  // Items with no command behind them, greyed: the four other display
  // formats only carry the setting's check mark; reading a page range and
  // the speech device switch are not offered.
  const std::set<int> marks_only = {
      screen::kMenuEditEnglishDisplay, screen::kMenuEditEnglishRDisplay,
      screen::kMenuEditNabccDisplay,   screen::kMenuEditHalfWidthKanaDisplay,
      screen::kMenuSpeechPageRange,    screen::kMenuSpeechDevice};
  std::string unserved;
  for (const screen::Menu& menu : screen::MainMenu()) {
    for (const screen::MenuItem& item : menu.items) {
      if (item.id != 0 && !marks_only.count(item.id) && !frame.IsServed(item.id))
        unserved += std::string(" ") + std::to_string(item.id) + " " + item.text;
    }
  }
  EXPECT_EQ(unserved, "");
  for (int id : marks_only) EXPECT_FALSE(frame.IsServed(id)) << id;
}

}  // namespace
}  // namespace rovo::ui
