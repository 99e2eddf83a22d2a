/*
 * Checks the window list that editors share, with several list objects in one process standing for
 * separate editors. They are opened on the same area, so what one registers the others can count
 * and list. Whether a window is alive is decided by a set of dead handles in the fixture, which
 * lets a test kill an editor without ending a process. Handles are plain numbers chosen by each
 * test, never 0, since 0 marks a free slot.
 */
#include "rovo/core/window/shared_window_list.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "platform/process_paths.h"
#include "rovo/core/window/area_fields.h"
#include "tests/support/sandbox.h"

namespace rovo {
namespace {

// Handles in `dead` belong to editors that have died.
class WindowListTest : public ::testing::Test {
 protected:
  // Opens one more editor on the shared list. The lambda looks at the set on each call, so a
  // handle added later counts as dead from the next sweep on.
  std::unique_ptr<SharedWindowList> Editor() {
    auto list = std::make_unique<SharedWindowList>([this](uint32_t h) { return !dead_.count(h); });
    EXPECT_TRUE(list->Open());
    return list;
  }
  testing::Sandbox sandbox_;
  std::set<uint32_t> dead_;
};

TEST_F(WindowListTest, FirstEditorCreatesTheListAndTheSecondJoinsIt) {
  auto first = Editor();
  EXPECT_TRUE(first->created());
  EXPECT_EQ(first->WindowCount(), 0);
  EXPECT_EQ(first->RegisterWindow(11), SharedWindowList::Registration::kRegistered);
  auto second = Editor();
  EXPECT_FALSE(second->created());
  EXPECT_EQ(second->WindowCount(), 1);
  second->RegisterWindow(22);
  EXPECT_EQ(second->own_slot(), 1);
  EXPECT_EQ(first->WindowCount(), 2);
}

// Offsets are written as plain numbers, so a change to the constants in the code fails here. One
// path is set before registering and one after; both must reach their slots.
TEST_F(WindowListTest, KeepsTheExactByteLayout) {
  auto editor = Editor();
  editor->SetWindowPath("/a.vka");
  editor->RegisterWindow(0x11223344);
  editor->NextUntitledNumber();
  auto other = Editor();
  other->RegisterWindow(0x55);
  other->SetWindowPath("/b.vka");
  platform::SharedArea raw;
  ASSERT_TRUE(
      raw.Open(kWindowListAreaName, kWindowListAreaSize, nullptr, platform::RuntimeFolder()));
  raw.With([](uint8_t* a) {
    EXPECT_EQ(area::Get32(a, 0), 2u);
    // The counter starts at 1 and one number was taken, so the next is 2.
    EXPECT_EQ(area::Get32(a, 4), 2u);
    EXPECT_EQ(area::Get32(a, 8), 0x11223344u);
    EXPECT_EQ(area::Get32(a, 12), 0x55u);
    EXPECT_EQ(area::GetPath(a, 408), "/a.vka");
    EXPECT_EQ(area::GetPath(a, 408 + 256), "/b.vka");
  });
}

TEST_F(WindowListTest, FreedSlotsAreTakenLowestFirstAndListedInSlotOrder) {
  auto a = Editor(), b = Editor(), c = Editor();
  a->RegisterWindow(1);
  b->RegisterWindow(2);
  c->RegisterWindow(3);
  a->SetWindowPath("A");
  c->SetWindowPath("C");
  // Frees slot 0 while slots 1 and 2 stay taken; the next editor must fill the gap instead of
  // taking slot 3.
  a->UnregisterWindow();
  auto d = Editor();
  d->SetWindowPath("D");
  d->RegisterWindow(4);
  EXPECT_EQ(d->own_slot(), 0);
  EXPECT_EQ(d->ListWindows(10), (std::vector<ListedWindow>{{4, "D"}, {2, ""}, {3, "C"}}));
  // A limit of 2 stops the listing after slot 1, so the window in slot 2 is left out.
  EXPECT_EQ(d->ListWindows(2), (std::vector<ListedWindow>{{4, "D"}, {2, ""}}));
}

// The first and third numbers go to editors that never registered a window: numbering needs the
// open area, not a slot.
TEST_F(WindowListTest, UntitledNumbersCountOnWhateverTheSlot) {
  auto a = Editor(), b = Editor(), c = Editor();
  c->RegisterWindow(3);
  EXPECT_EQ(a->NextUntitledNumber(), 1);
  EXPECT_EQ(c->NextUntitledNumber(), 2);
  EXPECT_EQ(b->NextUntitledNumber(), 3);
}

TEST_F(WindowListTest, TheHundredAndFirstWindowFindsTheListFull) {
  std::vector<std::unique_ptr<SharedWindowList>> editors;
  for (uint32_t h = 1; h <= 100; ++h) {
    editors.push_back(Editor());
    ASSERT_EQ(editors.back()->RegisterWindow(h), SharedWindowList::Registration::kRegistered);
  }
  auto late = Editor();
  EXPECT_EQ(late->RegisterWindow(101), SharedWindowList::Registration::kFull);
  EXPECT_EQ(late->own_slot(), -1);
  // Handle 57 sits in slot 56, as handles were registered from 1 upwards. The next registration
  // sweeps that slot free and takes it at once, which brings the count from 99 back to 100.
  dead_.insert(57);
  EXPECT_EQ(late->RegisterWindow(101), SharedWindowList::Registration::kRegistered);
  EXPECT_EQ(late->own_slot(), 56);
  EXPECT_EQ(late->WindowCount(), 100);
}

TEST_F(WindowListTest, SlotsOfDeadEditorsAreReclaimed) {
  auto a = Editor(), b = Editor();
  a->RegisterWindow(1);
  b->RegisterWindow(2);
  dead_.insert(1);
  // Asked through the second editor, because an editor never reclaims its own slot, even if its
  // handle is reported dead.
  EXPECT_EQ(b->WindowCount(), 1);
  EXPECT_EQ(b->ListWindows(10), (std::vector<ListedWindow>{{2, ""}}));
}

TEST_F(WindowListTest, PathsAreCutTo255Bytes) {
  auto a = Editor();
  a->RegisterWindow(1);
  a->SetWindowPath(std::string(300, 'p'));
  // The field has 256 bytes and one is kept for the closing zero, so 255 remain. The object's own
  // copy keeps all 300.
  EXPECT_EQ(a->ListWindows(1).at(0).path, std::string(255, 'p'));
  EXPECT_EQ(a->current_path().size(), 300u);
}

TEST_F(WindowListTest, LastEditorToLeaveRemovesTheList) {
  auto a = Editor(), b = Editor();
  a->RegisterWindow(1);
  a->NextUntitledNumber();
  EXPECT_FALSE(a->Close());
  // The list goes with its last user, so the next editor creates a new one and numbering begins
  // again at 1, though that number was given out before.
  EXPECT_TRUE(b->Close());
  auto c = Editor();
  EXPECT_TRUE(c->created());
  EXPECT_EQ(c->NextUntitledNumber(), 1);
}

TEST_F(WindowListTest, WithoutTheListAWindowWorksAlone) {
  // Open is never called, so the shared area is not there: registering reports kAlone, counts and
  // listings come back empty, and untitled numbers come from the object itself.
  SharedWindowList alone([](uint32_t) { return true; });
  EXPECT_EQ(alone.RegisterWindow(1), SharedWindowList::Registration::kAlone);
  EXPECT_EQ(alone.WindowCount(), 0);
  EXPECT_TRUE(alone.ListWindows(10).empty());
  EXPECT_EQ(alone.NextUntitledNumber(), 1);
  EXPECT_EQ(alone.NextUntitledNumber(), 2);
  alone.SetWindowPath("/x.vka");
  EXPECT_EQ(alone.current_path(), "/x.vka");
}

}  // namespace
}  // namespace rovo
