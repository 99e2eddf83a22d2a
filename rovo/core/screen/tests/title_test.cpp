// The window title: every field in its order.
#include "rovo/core/screen/title.h"

#include <gtest/gtest.h>

#include "rovo/core/screen/tests/screen_fixture.h"

namespace rovo::screen {
namespace {

TEST(Title, InputMethodCodes) {
  struct Case {
    int method, follow, layout;
    const char* code;
  };
  // The follow level shows only for methods 1 and 2 and the layout only for 0 and 3; layout 6 adds
  // no letter, and other methods give no code.
  const Case cases[] = {
      {1, 0, 0, "K0"}, {1, 3, 0, "K3"}, {2, 1, 5, "R1"}, {2, 2, 0, "R2"}, {0, 1, 0, "Tf"},
      {0, 1, 1, "Tj"}, {3, 0, 2, "To"}, {3, 0, 3, "Te"}, {0, 0, 4, "T4"}, {0, 0, 5, "T1"},
      {0, 0, 6, "T"},  {4, 0, 0, ""},   {-1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InputMethodCode(c.method, c.follow, c.layout), c.code)
        << c.method << " " << c.follow << " " << c.layout;
  }
}

TitleFields Sample() {
  TitleFields f;
  f.caret_page = 3;
  f.line_in_page = 4;
  f.column = 11;
  f.input_method = 2;
  f.follow_level = 1;
  f.insert_mode = 1;
  f.status = {"a", "b", "c", "d", "e"};
  f.kana_lock = false;
  f.path = "/home/u/book.vka";
  return f;
}

TEST(Title, EveryFieldInOrder) {
  EXPECT_EQ(BuildTitle(Sample()),
            "ろーぼ V1.04－   3P   5:12  R1 挿入 a bc d  e［英数］   /home/u/book.vka");
}

TEST(Title, States) {
  struct Case {
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*change)(TitleFields&);
    const char* title;
  };
  const Case cases[] = {
      {[](TitleFields& f) { f.insert_mode = 0; },
       "ろーぼ V1.04－   3P   5:12  R1 上書 a bc d  e［英数］   /home/u/book.vka"},
      {[](TitleFields& f) { f.read_only = true; },
       "ろーぼ V1.04－   3P   5:12  R1 不可 a bc d  e［英数］   /home/u/book.vka"},
      {[](TitleFields& f) { f.kana_lock = true; },
       "ろーぼ V1.04－   3P   5:12  R1 挿入 a bc d  e［かな］   /home/u/book.vka"},
      {[](TitleFields& f) { f.kana_lock.reset(); },
       "ろーぼ V1.04－   3P   5:12  R1 挿入 a bc d  e   /home/u/book.vka"},
      {[](TitleFields& f) { f.modified = true; },
       "ろーぼ V1.04－   3P   5:12  R1 挿入 a bc d  e［英数］  */home/u/book.vka"},
      {[](TitleFields& f) {
         f.path.clear();
         f.status = {};
         f.caret_page = 120;
         f.line_in_page = 21;
         f.column = 31;
         f.input_method = 0;
         f.six_dot_layout = 2;
       },
       "ろーぼ V1.04－ 120P  22:32  To 挿入     ［英数］   "},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh sample, so changes do not add up.
    TitleFields f = Sample();
    c.change(f);
    EXPECT_EQ(BuildTitle(f), c.title);
  }
}

class TitleOfScreen : public testing::ScreenFixture {};

TEST_F(TitleOfScreen, FollowsTheDocument) {
  Set({8, 25, true}, Numbered(60));
  document.SetTopLine(25);
  document.SetCaret(2, 3);
  document.SetInputMethod(1);
  document.SetFollowLevel(2);
  document.marks().modified = true;
  // Placing the caret is what brings the title up to date here; nothing else is called after the
  // changes.
  screen.PlaceCaret();
  EXPECT_EQ(surface.title, "ろーぼ V1.04－   2P   4: 3  K2 挿入       *");
}

}  // namespace
}  // namespace rovo::screen
