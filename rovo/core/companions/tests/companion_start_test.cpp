// Finding and starting a companion: beside the running editor first, then in
// the installed prefix's libexec/rovo/, then on PATH, and every failed start
// said with the program's name and the reason.
#include "rovo/core/companions/companion_start.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "rovo/core/settings/program_paths.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

namespace rovo {
namespace {

using testing::Sandbox;
using testing::ScriptedMessages;

// A new file has no execute permission, so the mode is set afterwards; passing 0644 gives a script
// that exists but cannot be run.
void WriteScript(const std::string& path, const std::string& body, mode_t mode = 0755) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << "#!/bin/sh\n" << body << "\n";
  chmod(path.c_str(), mode);
}

class CompanionLookUp : public ::testing::Test {
 protected:
  // PATH is cut down to one sandbox folder, so a companion installed on the machine cannot be
  // found by accident. The editor's path makes bin/ the folder beside it and libexec/rovo/ the one
  // under the same prefix.
  void SetUp() override {
    old_path_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", sandbox_.File("path").c_str(), 1);
    InitProgramPaths(sandbox_.File("bin/rovo"));
  }
  // PATH and the program paths belong to the whole process, so they are put back for the tests
  // that run later.
  void TearDown() override {
    setenv("PATH", old_path_.c_str(), 1);
    InitProgramPaths("");
  }
  Sandbox sandbox_;
  std::string old_path_;
};

// Each step adds a candidate that ranks above the last, or disables one, and the answer must
// follow: none, PATH, bin, then PATH again.
TEST_F(CompanionLookUp, BesideTheEditorFirstThenPathThenNone) {
  EXPECT_EQ(CompanionProgram("rorerev"), "");
  WriteScript(sandbox_.File("path/rorerev"), "exit 0");
  EXPECT_EQ(CompanionProgram("rorerev"), sandbox_.File("path/rorerev"));
  WriteScript(sandbox_.File("bin/rorerev"), "exit 0");
  EXPECT_EQ(CompanionProgram("rorerev"), sandbox_.File("bin/rorerev"));
  // A file beside that cannot run is passed over for the one on PATH.
  chmod(sandbox_.File("bin/rorerev").c_str(), 0644);
  EXPECT_EQ(CompanionProgram("rorerev"), sandbox_.File("path/rorerev"));
}

TEST_F(CompanionLookUp, TheInstalledPrefixsLibexecComesBeforePath) {
  WriteScript(sandbox_.File("path/rovodic"), "exit 0");
  WriteScript(sandbox_.File("libexec/rovo/rovodic"), "exit 0");
  EXPECT_EQ(CompanionProgram("rovodic"), sandbox_.File("libexec/rovo/rovodic"));
  // Added last, the copy beside the editor must still win over both others.
  WriteScript(sandbox_.File("bin/rovodic"), "exit 0");
  EXPECT_EQ(CompanionProgram("rovodic"), sandbox_.File("bin/rovodic"));
}

TEST(StartCompanion, EachFailureNamesTheProgramAndTheReason) {
  Sandbox sandbox;
  const std::string runs = sandbox.File("runs"), fails = sandbox.File("fails"),
                    killed = sandbox.File("killed"), plain = sandbox.File("plain"),
                    quick = sandbox.File("quick");
  WriteScript(runs, "sleep 2");
  WriteScript(quick, "exit 0");
  WriteScript(fails, "exit 3");
  // $$ is the shell running the script, so the started process itself dies by the signal, reported
  // as 11, rather than returning an exit code.
  WriteScript(killed, "kill -SEGV $$");
  WriteScript(plain, "exit 0", 0644);
  // An empty path, as CompanionProgram returns when it finds nothing, gets the same words as a
  // path with no file. Ending at once is no failure in itself: exit code 0 counts as started, 3
  // does not.
  struct Case {
    std::string path;
    bool started;
    std::string text;  // "" when nothing is said
  } cases[] = {
      {"", false, "rorerevが見つかりませんでした。"},
      {sandbox.File("missing"), false, "rorerevが見つかりませんでした。"},
      {plain, false, "rorerevを起動できませんでした。実行できるファイルではありません。\n" + plain},
      {fails, false, "rorerevは起動してすぐに異常終了しました（終了コード3）。"},
      {killed, false, "rorerevは起動してすぐに異常終了しました（シグナル11）。"},
      {quick, true, ""},
      {runs, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    ScriptedMessages messages;
    EXPECT_EQ(StartCompanion("rorerev", c.path, {"ROVO"}, messages, "点字プリンタ印刷"), c.started);
    if (c.text.empty()) {
      EXPECT_TRUE(messages.shown.empty());
    } else {
      ASSERT_EQ(messages.shown.size(), 1u);
      EXPECT_EQ(messages.shown[0].text, c.text);
      EXPECT_EQ(messages.shown[0].caption, "点字プリンタ印刷");
      EXPECT_EQ(messages.shown[0].icon, MessageIcon::kError);
    }
  }
}

TEST(StartCompanion, AProgramThatKeepsRunningIsNotWaitedForLong) {
  Sandbox sandbox;
  WriteScript(sandbox.File("runs"), "sleep 5");
  ScriptedMessages messages;
  const auto begin = std::chrono::steady_clock::now();
  EXPECT_TRUE(StartCompanion("rovodic", sandbox.File("runs"), {}, messages, "辞書の起動"));
  // Two seconds leave room for the short watch over an early failure, yet are well below the
  // script's five, so waiting for its end would fail here.
  EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(2));
}

}  // namespace
}  // namespace rovo
