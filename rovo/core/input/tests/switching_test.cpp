// Switching input methods and the follow level, and typing in the six-dot
// methods.
#include <gtest/gtest.h>

#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/input/input_method_commands.h"
#include "rovo/core/input/typing_keys.h"
#include "rovo/core/screen/menu_ids.h"

namespace rovo::testing {
namespace {

// Each case sets the method first, so no row depends on the one before. The setting picks which
// six-dot method the toggle enters, 0 or 3; from method 0 it goes to 2 and from method 3 to 1.
// Setting 2 leaves the method alone.
TEST(Switching, CommandsStepTheMethod) {
  DocumentFixture f;
  struct Case {
    const char* name;
    int setting, before, after;
  } toggle_six_dot[] = {
      {"setting 0: six-dot to romaji", 0, 0, 2},
      {"setting 0: others to six-dot", 0, 1, 0},
      {"setting 3: six-dot kana to alnum", 3, 3, 1},
      {"setting 3: others to six-dot", 3, 2, 3},
      {"setting 2: nothing", 2, 1, 1},
  };
  for (const Case& c : toggle_six_dot) {
    f.options.SetKeyInputMethod(c.setting);
    f.document.SetInputMethod(c.before);
    ToggleSixDot(f.document, f.options);
    EXPECT_EQ(f.document.InputMethod(), c.after) << c.name;
  }
  // The steps 2, 1, 0 form a closed loop. Method 3 joins it at 2, but no step here leads back to
  // 3.
  const int cycle[][2] = {{2, 1}, {1, 0}, {0, 2}, {3, 2}};
  for (auto [before, after] : cycle) {
    f.document.SetInputMethod(before);
    CycleInputMethod(f.document);
    EXPECT_EQ(f.document.InputMethod(), after) << "command 10 from " << before;
  }
  // Only 1 and 2 swap; both six-dot methods, 0 and 3, must come through unchanged.
  const int toggle[][2] = {{2, 1}, {1, 2}, {0, 0}, {3, 3}};
  for (auto [before, after] : toggle) {
    f.document.SetInputMethod(before);
    ToggleRomajiAlphanumeric(f.document);
    EXPECT_EQ(f.document.InputMethod(), after) << "command 44 from " << before;
  }
}

// Level 3 is the last one, so two steps from 2 give 3 and then wrap to 0.
TEST(Switching, FollowLevelCyclesAndMenuSetsMethods) {
  DocumentFixture f;
  f.document.SetFollowLevel(2);
  CycleFollowLevel(f.document);
  EXPECT_EQ(f.document.FollowLevel(), 3);
  CycleFollowLevel(f.document);
  EXPECT_EQ(f.document.FollowLevel(), 0);
  const int menu[][2] = {{screen::kMenuEditRomaji, 2},
                         {screen::kMenuEditAlphanumericKana, 1},
                         {screen::kMenuEditSixDotKana, 3},
                         {screen::kMenuEditSixDotRomaji, 0}};
  for (auto [id, method] : menu) {
    EXPECT_TRUE(SelectInputMethodByMenu(f.document, id));
    EXPECT_EQ(f.document.InputMethod(), method) << id;
  }
  // A menu id that names no input method is reported as not handled, which lets a caller try it
  // elsewhere.
  EXPECT_FALSE(SelectInputMethodByMenu(f.document, screen::kMenuHelpAbout));
  EXPECT_EQ(InputMethodStatusText(2), u"ローマ字　");
}

// A refused letter must leave the pending "K" as it was, while a typed space or chord clears it.
// The space turns "AB" into "AB " and the chord adds its cell after that, so the caret moves from
// column 2 to 4.
TEST(SixDotTyping, OnlyTheSpaceTypesAndChordsInsertTheirCell) {
  DocumentFixture f;
  f.Set({32, 22, false, 20}, {"AB"}, {2, 0});
  std::string pending = "K";
  EXPECT_FALSE(TypeSixDotCharacter(f.document, pending, 'k').ok);
  EXPECT_EQ(pending, "K");
  EXPECT_TRUE(TypeSixDotCharacter(f.document, pending, ' ').ok);
  EXPECT_EQ(pending, "");
  pending = "K";
  EXPECT_TRUE(TypeChordCell(f.document, pending, 'C').ok);
  EXPECT_EQ(pending, "");
  EXPECT_EQ(f.Lines().at(0), "AB C");
  EXPECT_EQ(f.Where(), (Caret{4, 0, 0}));
}

}  // namespace
}  // namespace rovo::testing
