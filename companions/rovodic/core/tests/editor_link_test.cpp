// Handing a search hit to the editor: the hit file and 0x5FA to a running
// editor, or the editor started on the book when none runs.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "companions/rovodic/core/editor_link.h"
#include "protocols/dictionary.h"
#include "rovo/core/companions/dictionary/dictionary_protocol.h"
#include "tests/support/sandbox.h"

namespace rovodic {
namespace {

// Registers two windows on the bus and checks that the one with the editor's class alone gets the
// messages.
TEST(EditorLink, RunningEditorGetsTheHitFileAndTheMessage) {
  rovo::testing::Sandbox sandbox;
  platform::WindowBus bus;
  auto editor = bus.Register("ろーぼ", "AfxFrameOrView42sd");
  auto other = bus.Register("other", "Other");
  const std::string hit_file = sandbox.File("__ROVO.TMP");
  std::string problem;
  FileHit hit{sandbox.File("本.vka"), 3, 4, "こーえん"};
  // The program path doesn't exist, so success here shows the hit went to the running window and
  // no start was needed.
  ASSERT_TRUE(SendHitToEditor(bus, hit, hit_file, "/nonexistent/rovo", problem)) << problem;
  auto message = editor->Receive(1000);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->message, protocols::dictionary::kHitWaiting);
  // Read after the message has arrived, as the editor would do it.
  EXPECT_EQ(rovo::dictionary::ReadSearchHit(hit_file),
            (rovo::dictionary::SearchHit{hit.path, 3, 4}));
  EXPECT_TRUE(RaiseEditor(bus));
  EXPECT_EQ(editor->Receive(1000)->message, protocols::dictionary::kRaiseEditor);
  // A wait of 0 is enough, as both messages have already reached the editor.
  EXPECT_FALSE(other->Receive(0));

  // A path no profile value can carry is refused, not half-written.
  FileHit bad{"a\nb.vka", 1, 1, ""};
  EXPECT_FALSE(SendHitToEditor(bus, bad, hit_file, "/nonexistent/rovo", problem));
  // The failed write returns before posting, so the editor isn't sent to a stale hit.
  EXPECT_FALSE(editor->Receive(100));
}

// No window is registered, so SendHitToEditor must start the program; a small shell script stands
// in for it and records its arguments.
TEST(EditorLink, WithoutAnEditorTheEditorIsStartedOnTheHit) {
  rovo::testing::Sandbox sandbox;
  platform::WindowBus bus;
  const std::string program = sandbox.File("rovo");
  const std::string args = sandbox.File("args");
  // The script writes to a .part file and renames it, so once args exists its content is complete.
  std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > " << args << ".part\nmv " << args
                         << ".part " << args << "\n";
  // Without the execute bit the script couldn't be started.
  chmod(program.c_str(), 0755);
  std::string problem;
  ASSERT_TRUE(
      SendHitToEditor(bus, {"/books/a b.vka", 2, 7, ""}, sandbox.File("hit"), program, problem));
  // The script runs as a separate process, so the test polls for up to 200 × 10 ms, about two
  // seconds.
  for (int i = 0; i < 200 && !std::filesystem::exists(args); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::stringstream got;
  got << std::ifstream(args).rdbuf();
  // One printed line proves one argument, even with the space in the path.
  EXPECT_EQ(got.str(), "/books/a b.vka,2,7\n");
  EXPECT_FALSE(RaiseEditor(bus));
  // With neither a window nor a program to start, the call fails and the reason names the program.
  EXPECT_FALSE(SendHitToEditor(bus, {"/a.vka", 1, 1, ""}, sandbox.File("hit"),
                               sandbox.File("missing"), problem));
  EXPECT_NE(problem.find("missing"), std::string::npos);
}

// Folders and editor path share one ini file, and each is read back through the functions the tool
// uses.
TEST(EditorLink, SearchFoldersAndEditorProgramAreRemembered) {
  rovo::testing::Sandbox sandbox;
  const std::string ini = sandbox.File("rovodic.ini");
  // The file doesn't exist yet, which must read as an empty list.
  EXPECT_TRUE(LoadSearchFolders(ini).empty());
  std::vector<std::string> folders{"/home/u/本", "/mnt/books"};
  ASSERT_TRUE(SaveSearchFolders(folders, ini));
  EXPECT_EQ(LoadSearchFolders(ini), folders);
  // Saving an empty list over two folders must leave none to load, whatever keys the earlier save
  // wrote.
  ASSERT_TRUE(SaveSearchFolders({}, ini));
  EXPECT_TRUE(LoadSearchFolders(ini).empty());
  EXPECT_EQ(EditorProgram(ini, "/opt/bin/"), "/opt/bin/rovo");
  rovo::dictionary::WriteEditorPath("/usr/local/bin/rovo", ini);
  // Once a path is stored, it wins over the tool's own folder.
  EXPECT_EQ(EditorProgram(ini, "/opt/bin/"), "/usr/local/bin/rovo");
}

}  // namespace
}  // namespace rovodic
