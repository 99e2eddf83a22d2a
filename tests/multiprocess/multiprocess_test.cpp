// The shared stores used by several real processes at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "rovo/core/services/delete_buffer.h"
#include "rovo/core/window/shared_window_list.h"
#include "tests/multiprocess/child_process.h"
#include "tests/support/sandbox.h"

namespace rovo {
namespace {

using testing::ChildProcess;

// The program goes in front because ChildProcess runs the first argument as the executable,
// without a search through PATH.
std::unique_ptr<ChildProcess> Helper(std::vector<std::string> args) {
  args.insert(args.begin(), ROVO_STORE_HELPER);
  return std::make_unique<ChildProcess>(args);
}

class MultiProcessTest : public ::testing::Test {
 protected:
  // Belongs to the fixture, so it is set up before the test body and outlives the helpers, which
  // are local to the body.
  testing::Sandbox sandbox_;
};

TEST_F(MultiProcessTest, ConcurrentPushesAndPopsLoseAndDuplicateNothing) {
  const int kProcesses = 4, kRounds = 1000;
  std::vector<std::unique_ptr<ChildProcess>> helpers;
  for (int p = 0; p < kProcesses; ++p) {
    helpers.push_back(Helper({"push-pop", std::to_string(kRounds), "P" + std::to_string(p)}));
  }
  std::multiset<std::string> popped;
  for (auto& helper : helpers) {
    // All helpers are already running by now, so reading them one after another does not serialise
    // their work. A helper may print groups pushed by another; only the total has to agree.
    for (const std::string& line : helper->ReadAllLines()) popped.insert(line);
    EXPECT_EQ(helper->Wait(), 0);
  }
  std::multiset<std::string> pushed;
  for (int p = 0; p < kProcesses; ++p) {
    for (int i = 0; i < kRounds; ++i) {
      // Must mirror the group sizes in the helper's PushPop: 1, 2, 3, 1 and so on. 1000 rounds
      // make 1999 lines for each process, 7996 in all.
      for (int j = 0; j <= i % 3; ++j) {
        pushed.insert("P" + std::to_string(p) + "-" + std::to_string(i) + "-" + std::to_string(j));
      }
    }
  }
  EXPECT_TRUE(popped == pushed) << "popped " << popped.size() << " of " << pushed.size();
  DeleteBuffer buffer;
  EXPECT_EQ(buffer.LineCount(), 0);
  EXPECT_EQ(buffer.GroupCount(), 0);
}

TEST_F(MultiProcessTest, ALineMemorisedInOneEditorIsRecalledInAnother) {
  EXPECT_EQ(Helper({"memorise", "  ABC "})->Wait(), 0);
  auto recall = Helper({"recall"});
  EXPECT_EQ(recall->ReadLine(), "  ABC ");
  recall->Wait();
  // The first recall took the line out, so a second one finds nothing.
  EXPECT_EQ(Helper({"recall"})->ReadLine(), "EMPTY");
}

TEST_F(MultiProcessTest, FirstEditorCreatesTheListAndTheSecondSeesCountOne) {
  auto first = Helper({"hold", "first", "1"});
  EXPECT_EQ(first->ReadLine(), "opened=1 created=1 count=0 slot=0");
  ASSERT_EQ(first->ReadLine(), "ready");
  auto second = Helper({"hold", "second", "1"});
  EXPECT_EQ(second->ReadLine(), "opened=1 created=0 count=1 slot=1");
  ASSERT_EQ(second->ReadLine(), "ready");
  // Both inputs are closed before either Wait. The second helper inherited the writing end of the
  // first one's input, so the first sees its end only after the second has exited; waiting in
  // between would hang.
  first->CloseInput();
  second->CloseInput();
  EXPECT_EQ(first->Wait(), 0);
  EXPECT_EQ(second->Wait(), 0);
  auto next = Helper({"hold", "next", "1"});
  EXPECT_EQ(next->ReadLine(), "opened=1 created=1 count=0 slot=0");
}

TEST_F(MultiProcessTest, SlotOfAKilledEditorIsReclaimedByTheNextRegistration) {
  auto victim = Helper({"hold", "victim", "1"});
  EXPECT_EQ(victim->ReadLine(), "opened=1 created=1 count=0 slot=0");
  ASSERT_EQ(victim->ReadLine(), "ready");
  auto survivor = Helper({"hold", "survivor", "1"});
  EXPECT_EQ(survivor->ReadLine(), "opened=1 created=0 count=1 slot=1");
  ASSERT_EQ(survivor->ReadLine(), "ready");
  victim->Kill();
  // Reaps the killed process, so that its pid is really gone when the next editor registers. The
  // survivor keeps the list alive, hence created=0 and a count of one.
  victim->Wait();
  auto next = Helper({"hold", "next", "1"});
  EXPECT_EQ(next->ReadLine(), "opened=1 created=0 count=1 slot=0");
}

TEST_F(MultiProcessTest, TheHundredAndFirstWindowCannotOpen) {
  auto crowd = Helper({"hold", "crowd", "100"});
  EXPECT_EQ(crowd->ReadLine(), "opened=1 created=1 count=0 slot=0");
  ASSERT_EQ(crowd->ReadLine(), "ready");
  auto late = Helper({"hold", "late", "1"});
  EXPECT_EQ(late->ReadLine(), kWindowListFullText);
  // 3 is what the helper's Hold returns when registration reports a full list.
  EXPECT_EQ(late->Wait(), 3);
}

TEST_F(MultiProcessTest, TenThousandMessagesArriveInOrder) {
  auto receiver = Helper({"receive", "target", "10000"});
  ASSERT_EQ(receiver->ReadLine(), "ready");
  auto sender = Helper({"post", "target", "10000"});
  EXPECT_EQ(sender->ReadLine(), "posted 10000");
  // Printed only if every message carried the number expected at its place, 0 to 9999.
  EXPECT_EQ(receiver->ReadLine(), "ok 10000");
  EXPECT_EQ(sender->Wait(), 0);
  EXPECT_EQ(receiver->Wait(), 0);
}

}  // namespace
}  // namespace rovo
