// The panel's remembered sizes and places, and what a click posts.
#include <gtest/gtest.h>

#include <fstream>
#include <tuple>
#include <vector>

#include "platform/window_bus/window_bus.h"
#include "rvkigou/core/panel_switching.h"
#include "rvkigou/core/symbol_table.h"
#include "rvkigou/core/symbol_typist.h"
#include "tests/support/sandbox.h"

namespace rvkigou {
namespace {

using rovo::testing::Sandbox;

TEST(PanelSettings, FirstStartGivesTheDefaultsAndTheEndWritesAllNine) {
  Sandbox sandbox;
  const std::string path = sandbox.File("ROVO.INI");
  {
    // The braces end the life of ini before the file is read again: its destructor does the
    // writing, so without them `again` would see none of the changes.
    TRovoKigouIni ini(path);
    EXPECT_EQ(ini.settings().panel_choice, 0);
    EXPECT_EQ(PlacementToShow(ini.settings()), (Placement{75, 573, 615, 450}));
    EXPECT_EQ(ini.settings().small, (Placement{75, 640, 521, 381}));
    ini.settings().panel_choice = 1;
    ini.settings().small = {10, 20, 300, 200};
  }
  TRovoKigouIni again(path);
  EXPECT_EQ(again.settings().panel_choice, 1);
  EXPECT_EQ(PlacementToShow(again.settings()), (Placement{10, 20, 300, 200}));
  // Only the small place was changed, so the large one must come back from the file as it was.
  EXPECT_EQ(again.settings().large, kDefaultLarge);
}

TEST(PanelSettings, DamagedFileGivesDefaultsForWhatItLacksAndKeepsOtherSections) {
  Sandbox sandbox;
  const std::string path = sandbox.File("ROVO.INI");
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the constructor reads it. The last section holds just two keys of the large place; its size
  // and the whole small place have to come from the defaults.
  std::ofstream(path) << "\x01\x02garbage\n[Other]\nKey=kept\n[\x95\x5C\x8E\xA6\x88\xCA\x92\x75]\n"
                         "LTop=abc\nLLeft=-40\n";
  {
    TRovoKigouIni ini(path);
    EXPECT_EQ(ini.settings().large.top, 0);  // a value without digits reads as 0
    EXPECT_EQ(ini.settings().large.left, -40);
    EXPECT_EQ(ini.settings().large.width, 450);
    EXPECT_EQ(ini.settings().small, kDefaultSmall);
  }
  // Opened after the destructor has written, so a writer that replaced the whole file instead of
  // its own values would lose the other section here.
  std::ifstream in(path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Key=kept"), std::string::npos);
}

TEST(PanelSwitching, SizesSwapTheirPlacesAndCloseStoresTheShownOne) {
  PanelSettings s;
  // Differs from kDefaultLarge in top and left, so getting it back below cannot be mistaken for
  // the default.
  const Placement large_moved{100, 200, 615, 450};
  // To small and back: the large window returns to where it was.
  EXPECT_EQ(SwitchToSmall(s, large_moved), kDefaultSmall);
  EXPECT_TRUE(s.small_shown());
  const Placement small_moved{300, 50, 521, 381};
  EXPECT_EQ(SwitchToLarge(s, small_moved), large_moved);
  EXPECT_FALSE(s.small_shown());
  EXPECT_EQ(s.small, small_moved);
  // Closing while small keeps the small place; the large one is untouched.
  SwitchToSmall(s, large_moved);
  StorePlacement(s, {1, 2, 3, 4});
  EXPECT_EQ(s.small, (Placement{1, 2, 3, 4}));
  EXPECT_EQ(s.large, large_moved);
}

TEST(PanelSwitching, ScrollBarsShowExactlyWhenTheClientIsSmallerThanThePanel) {
  PanelSettings large, small;
  small.panel_choice = 1;
  // Width comes before height, as in ScrollBarsFor, but the vertical bar comes before the
  // horizontal: 441 by 588 is one pixel too narrow for the large panel and so sets the second
  // flag.
  const std::tuple<const PanelSettings*, int, int, ScrollBars> cases[] = {
      {&large, 442, 588, {false, false}}, {&large, 441, 588, {false, true}},
      {&large, 442, 587, {true, false}},  {&large, 300, 300, {true, true}},
      {&small, 373, 494, {false, false}}, {&small, 372, 600, {false, true}},
      {&small, 442, 493, {true, false}},
  };
  for (const auto& [settings, width, height, bars] : cases) {
    EXPECT_EQ(ScrollBarsFor(*settings, width, height), bars) << width << "x" << height;
  }
}

TEST(PanelSwitching, APlaceWhollyOffEveryScreenMovesOntoThePrimaryOne) {
  // The order is top, left, height, width: the second screen begins at left 1280 and is 1080 high
  // and 1920 wide.
  const std::vector<ScreenArea> screens = {{0, 0, 1024, 1280}, {0, 1280, 1080, 1920}};
  const Placement partly_visible{-100, -100, 615, 450};
  // Its right edge, -100 + 450 = 350, and its bottom, -100 + 615 = 515, reach into the first
  // screen, so the negative corner stays.
  EXPECT_EQ(KeepReachable(partly_visible, screens), partly_visible);
  const Placement on_second{75, 2000, 615, 450};
  EXPECT_EQ(KeepReachable(on_second, screens), on_second);
  // Left 5000 is past the second screen's right edge, 1280 + 1920 = 3200, so the first screen is
  // used: 1280 - 450 = 830 is the furthest left at which the window still fits. Top 75 fits
  // already and stays.
  EXPECT_EQ(KeepReachable({75, 5000, 615, 450}, screens), (Placement{75, 830, 615, 450}));
  EXPECT_EQ(KeepReachable({-2000, -3000, 615, 450}, screens), (Placement{0, 0, 615, 450}));
}

// Sizes come from a file the user may edit: they are kept to the screen the
// panel shows on, and to a size that can be seen.
TEST(PanelSwitching, StoredSizesAreClampedToTheScreen) {
  const std::vector<ScreenArea> screens = {{0, 0, 1024, 1280}, {0, 1280, 1080, 1920}};
  // In the last row the height is cut to 1024, which leaves no room below and brings top to 0,
  // while width 1 grows to 150 and left becomes 1280 - 150 = 1130.
  const struct {
    Placement stored, shown;
  } cases[] = {
      {{0, 0, 32767, 32767}, {0, 0, 1024, 1280}},
      {{75, 2000, 32767, 32767}, {75, 2000, 1080, 1920}},  // on the second screen
      {{75, 573, 1, 1}, {75, 573, 150, 150}},
      {{75, 573, -5, 0}, {75, 573, 150, 150}},
      {{75, 573, 615, 450}, {75, 573, 615, 450}},
      {{75, 5000, 32767, 1}, {0, 1130, 1024, 150}},  // off every screen as well
  };
  for (const auto& c : cases) {
    const Placement shown = KeepReachable(c.stored, screens);
    EXPECT_EQ(shown, c.shown) << c.stored.top << "," << c.stored.left << " " << c.stored.height
                              << "x" << c.stored.width << " became " << shown.top << ","
                              << shown.left << " " << shown.height << "x" << shown.width;
  }
}

// Records what the panel posts.
struct Recorder : EditorLink {
  void PostToEditor(uint32_t message, uint64_t wparam, int64_t lparam) override {
    posted.push_back({message, wparam, lparam});
  }
  // The mark 0x10000 goes into the same list as the posted messages, so a test can compare when
  // the editor was raised with when the keys were sent.
  void BringEditorToTop() override { posted.push_back({0x10000, 0, 0}); }
  std::vector<platform::WindowMessage> posted;
};

TEST(TypeSymbol, ABurstBetweenTheTwoSwitchesThenTheEditorOnTop) {
  Recorder editor;
  ButtonClicked(editor, "SpeedButton40");  // 空欄記号, small button
  // The two characters, each in wparam, stand between the switch messages 0x429 and 0x42A; the
  // raise mark comes last because ButtonClicked raises the editor after the burst.
  const std::vector<platform::WindowMessage> expected = {
      {0x429, 0, 0}, {0x102, '\\', 0}, {0x102, '6', 0}, {0x42A, 0, 0}, {0x10000, 0, 0}};
  EXPECT_EQ(editor.posted, expected);

  Recorder dots;
  ButtonClicked(dots, "btn1noten");
  // Entry 0 is the start message, so the keys begin at 1. This symbol is spelled with key-downs,
  // hence 0x100 instead of 0x102.
  EXPECT_EQ(dots.posted.at(1), (platform::WindowMessage{0x100, 0xC0, 0}));
  EXPECT_EQ(dots.posted.at(2), (platform::WindowMessage{0x100, 0x31, 0}));

  Recorder close;
  ButtonClicked(close, "btnClose");  // no symbol: only the editor to the top
  EXPECT_EQ(close.posted, (std::vector<platform::WindowMessage>{{0x10000, 0, 0}}));
}

TEST(TypeSymbol, OverTheBusTheEditorUsedLastGetsTheBurstInOrder) {
  Sandbox sandbox;
  platform::WindowBus bus;
  auto older = bus.Register("older editor", "AfxFrameOrView42sd");
  auto panel = bus.Register("\x8B\x4C\x8D\x86\x88\xEA\x97\x97", "TForm1");
  auto newer = bus.Register("newer editor", "AfxFrameOrView42sd");
  ASSERT_TRUE(older && panel && newer);
  // Both editors have the same class and the link takes one window of each class, so the result
  // turns on the editor used last standing first in window order.
  newer->Activate();
  BusEditorLink link(bus);
  ButtonClicked(link, "btnDai2Komidashifu");

  std::vector<uint32_t> messages;
  std::string characters;
  // The raise message is the last thing a click sends, so reading stops there. An empty Receive
  // ends the loop too, and the comparison below then shows which messages are lacking.
  while (auto m = newer->Receive(200)) {
    messages.push_back(m->message);
    if (m->message == 0x102) characters += static_cast<char>(m->wparam);
    if (m->message == platform::kRaiseMessage) break;
  }
  EXPECT_EQ(messages,
            (std::vector<uint32_t>{0x429, 0x102, 0x102, 0x102, 0x42A, platform::kRaiseMessage}));
  EXPECT_EQ(characters, "@@2");
  // The older editor would get a copy if the search did not stop at the first window of a class;
  // the panel's class is not in kEditorClasses at all.
  EXPECT_FALSE(older->Receive(0).has_value());
  EXPECT_FALSE(panel->Receive(0).has_value());
}

// FindEditors returns an empty list here, so neither the posting nor the raising loop runs. The
// registered panel shows that a window of another class is not taken for an editor.
TEST(TypeSymbol, WithNoEditorRunningAClickDoesNothing) {
  Sandbox sandbox;
  platform::WindowBus bus;
  auto panel = bus.Register("panel", "TForm1");
  BusEditorLink link(bus);
  ButtonClicked(link, "btnTasu");
  EXPECT_FALSE(panel->Receive(50).has_value());
}

}  // namespace
}  // namespace rvkigou
