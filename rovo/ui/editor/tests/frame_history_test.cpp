// Undo and redo through the real window: the keys Ctrl+Alt+Z and
// Ctrl+Alt+Y and the edit menu's items, greyed when there is nothing, and
// the info band saying what was undone.
#include <QAction>

#include <gtest/gtest.h>

#include "platform/codec.h"
#include "rovo/core/screen/menu_ids.h"
#include "rovo/ui/editor/tests/frame_keys_fixture.h"

namespace rovo::ui::testing {
namespace {

class FrameHistoryKeys : public FrameKeys {
 protected:
  bool Enabled(int id) { return frame().MenuAction(id)->isEnabled(); }
  std::string Band() { return platform::Utf16ToUtf8(frame().screen().Accessible().name); }
  void Begin() {
    Start(2, {"", "", ""});
    frame().history().DocumentReplaced();
  }
};

TEST_F(FrameHistoryKeys, TypingIsUndoneWordByWordAndRedoneByTheKeys) {
  Begin();
  EXPECT_FALSE(Enabled(screen::kMenuEditUndo));
  EXPECT_FALSE(Enabled(screen::kMenuEditRedo));
  Play("K A K A Space");
  const std::string first_word = Line(0);
  Play("K A");
  const std::string both = Line(0);
  ASSERT_NE(first_word, both);
  EXPECT_TRUE(Enabled(screen::kMenuEditUndo));
  EXPECT_TRUE(frame().document().marks().modified);

  Play("^!Z");
  EXPECT_EQ(Line(0), first_word);
  EXPECT_EQ(Band(), "元に戻す: 入力");
  EXPECT_TRUE(Enabled(screen::kMenuEditRedo));
  Play("^!Z");
  EXPECT_EQ(Line(0), "");
  EXPECT_EQ(frame().document().CursorColumn(), 0u);
  EXPECT_FALSE(frame().document().marks().modified) << "back to the book as it was";
  EXPECT_FALSE(Enabled(screen::kMenuEditUndo));
  Play("^!Z");
  EXPECT_EQ(Band(), "元に戻す操作はありません");

  Play("^!Y ^!Y");
  EXPECT_EQ(Line(0), both);
  EXPECT_EQ(Band(), "やり直し: 入力");
  EXPECT_FALSE(Enabled(screen::kMenuEditRedo));
}

TEST_F(FrameHistoryKeys, CommandsAndMenuItemsAreStepsNamedByWhatMadeThem) {
  Start(2, {"*", "@", "["});
  frame().history().DocumentReplaced();
  Play("^Y");  // delete the line
  EXPECT_EQ(Line(0), "@");
  frame().MenuAction(screen::kMenuEditInsertLine)->trigger();
  EXPECT_EQ(Line(0), "  ");

  frame().MenuAction(screen::kMenuEditUndo)->trigger();
  EXPECT_EQ(Band(), "元に戻す: １行挿入");
  EXPECT_EQ(Line(0), "@");
  Play("^!Z");
  EXPECT_EQ(Band(), "元に戻す: 行削除");
  EXPECT_EQ(Line(0), "*");
  EXPECT_EQ(Line(1), "@");

  // A new edit after undo drops what could be redone.
  Play("K A");
  EXPECT_FALSE(Enabled(screen::kMenuEditRedo));
}

}  // namespace
}  // namespace rovo::ui::testing
