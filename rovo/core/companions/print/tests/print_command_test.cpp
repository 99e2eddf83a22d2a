// The print command with a stand-in printing program on the PATH: it gets
// ROVO, the copy and the lines per page, and the copy is the document.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "rovo/core/companions/print/print_command.h"
#include "rovo/core/document/vka_file.h"
#include "rovo/core/document/vka_format.h"
#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/files/file_command_names.h"
#include "tests/support/scripted_messages.h"

namespace rovo {
namespace {

using testing::DocumentFixture;
using testing::ScriptedMessages;

// A file that cannot be opened reads as an empty string, so a wait that ran out ends in a failed
// comparison instead of an exception.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Keeps each test inside the sandbox root. The bin folder goes to the front of PATH, so a script
// named rorerev there is found before an installed one, and XDG_CACHE_HOME moves the folder that
// PrintCopyPath and PrintCopyFolder name into the sandbox.
class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bin = f_root() + "/bin";
    std::filesystem::create_directories(bin);
    // getenv gives null for an unset variable, and a std::string must not be built from null.
    old_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin + ":" + old_path).c_str(), 1);
    setenv("XDG_CACHE_HOME", (f_root() + "/cache").c_str(), 1);
  }
  void TearDown() override { setenv("PATH", old_path.c_str(), 1); }
  std::string f_root() { return f.sandbox.root(); }

  // A stand-in that records its arguments and a copy of the file it was given.
  void InstallFakePrinter() {
    // The order inside the script matters: the arguments go to args.tmp, the file is copied, and
    // only then is args.tmp renamed to args. Whoever sees args can therefore rely on both the
    // arguments and copy.vka being complete.
    const std::string script = bin + "/rorerev";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << f_root()
                          << "/args.tmp'\ncp \"$2\" '" << f_root() << "/copy.vka'\nmv '" << f_root()
                          << "/args.tmp' '" << f_root() << "/args'\n";
    chmod(script.c_str(), 0755);
  }
  std::string WaitForArgs() {
    // The printer runs on its own after PrintDocument returns, so its result is polled for: 250
    // rounds of 20 ms, about 5 seconds at most.
    const std::string path = f_root() + "/args";
    for (int i = 0; i < 250 && !std::filesystem::exists(path); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return ReadAll(path);
  }

  DocumentFixture f;
  std::string bin, old_path;
  ScriptedMessages messages;
  CatalogRecord catalog;
};

TEST_F(PrintTest, ThePrinterGetsRovoTheCopyAndTheLinesPerPage) {
  f.Set({32, 25, true, 20}, {"  #A", "ABC", "DEF"});
  InstallFakePrinter();
  std::tm when{};
  // tm counts years from 1900 and months from 0, so 126 and 11 become 2026 and 12 in the expected
  // name.
  when.tm_year = 126, when.tm_mon = 11, when.tm_mday = 16, when.tm_hour = 9;
  const std::string copy = PrintCopyPath(when);
  EXPECT_EQ(copy, f_root() + "/cache/rovo/print/_TmpVka20261216090000.vka");

  ASSERT_TRUE(PrintDocument(copy, f.document, catalog, messages));
  // The script prints one argument a line, so comparing the whole text also proves that there is
  // no fourth argument. The 25 is the second layout number given to Set above, read back from the
  // copy's header.
  EXPECT_EQ(WaitForArgs(), "ROVO\n" + copy + "\n25\n");
  EXPECT_TRUE(messages.shown.empty());
  // The copy holds what saving the document gives.
  const std::string saved = f.sandbox.File("saved.vka");
  // The comparison is byte for byte, header included, against a normal save of the same document
  // with the same catalog.
  ASSERT_TRUE(SaveDocument(saved, f.document, catalog, messages));
  EXPECT_EQ(ReadAll(f_root() + "/copy.vka"), ReadAll(saved));
}

TEST_F(PrintTest, AMissingPrinterIsReportedAndTheCopyRemoved) {
  f.Set({32, 25, true, 20}, {"  #A", "ABC"});
  // Here PATH is replaced rather than extended, so a rorerev installed on the machine cannot be
  // found either. TearDown puts the old value back.
  setenv("PATH", bin.c_str(), 1);  // no rorerev anywhere
  const std::string copy = PrintCopyFolder() + "_TmpVka1.vka";
  EXPECT_FALSE(PrintDocument(copy, f.document, catalog, messages));
  // Exactly one message: the failed start is reported from within StartCompanion, and
  // PrintDocument only removes the copy and returns false.
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(messages.shown[0].caption, "点字プリンタ印刷");
  EXPECT_EQ(messages.shown[0].text, "rorerevが見つかりませんでした。");
  EXPECT_EQ(messages.shown[0].icon, MessageIcon::kError);
  EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST_F(PrintTest, ACopyThatCannotBeWrittenSaysSoAndStartsNothing) {
  f.Set({32, 25, true, 20}, {"  #A", "ABC"});
  // A working printer is installed on purpose: if args is absent at the end, it is because nothing
  // was started, not because there was nothing to start.
  InstallFakePrinter();
  // The parent folders do not exist, so the copy cannot be created and PrintDocument leaves with
  // kPrintCopyFailed before it gets to the printing program.
  const std::string copy = f_root() + "/no/such/folder/_TmpVka1.vka";
  EXPECT_FALSE(PrintDocument(copy, f.document, catalog, messages));
  ASSERT_FALSE(messages.shown.empty());
  EXPECT_EQ(messages.shown.back().text, "印刷用一時ファイルが作成できませんでした。");
  EXPECT_EQ(messages.shown.back().icon, MessageIcon::kWarning);
  // A printer started by mistake would write args a little later, so the check for its absence has
  // to give it some time.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(std::filesystem::exists(f_root() + "/args"));
}

// Two editors printing in the same second: each printing program gets its
// own book. A copy stays while its program runs and goes once that program
// is gone, even when it was killed.
TEST_F(PrintTest, PrintsInOneSecondGetACopyEachKeptOnlyWhileTheirProgramRuns) {
  // $$ is the shell's process id, and exec lets sleep take over that same process. The number in
  // the file names is thus the process that goes on holding the inherited lock, and the one to
  // kill. The book is copied before the path file is written, so a path file with content means a
  // finished book.
  const std::string script = bin + "/rorerev";
  std::ofstream(script) << "#!/bin/sh\ncp \"$2\" '" << f_root() << "/book.'$$\necho \"$2\" > '"
                        << f_root() << "/path.'$$\nexec sleep 60\n";
  chmod(script.c_str(), 0755);
  const std::string copy = PrintCopyFolder() + "_TmpVka20270105101010.vka";
  f.Set({32, 25, false, 20}, {"ABC"});
  // Set by hand so that the check after printing can tell a print copy from a save, which would
  // clear the mark.
  f.document.marks().modified = true;
  ASSERT_TRUE(PrintDocument(copy, f.document, catalog, messages));
  EXPECT_TRUE(f.document.marks().modified) << "a print copy is not a save";
  f.Set({32, 25, false, 20}, {"XYZ"});
  ASSERT_TRUE(PrintDocument(copy, f.document, catalog, messages));

  // The two printing programs, by pid: what each was given.
  std::map<pid_t, std::pair<std::string, std::string>> printers;
  for (int i = 0; i < 250 && printers.size() < 2; ++i) {
    printers.clear();
    for (const auto& entry : std::filesystem::directory_iterator(f_root())) {
      const std::string name = entry.path().filename().string();
      if (!name.starts_with("path.")) continue;
      // The five characters of "path." are skipped; the rest is the process id.
      const pid_t pid = std::stoi(name.substr(5));
      std::string path = ReadAll(entry.path().string());
      // Takes off the newline that echo added. The path file exists from the moment the shell
      // opens it, so it can still be empty, and pop_back on an empty string is undefined.
      if (!path.empty()) path.pop_back();
      printers[pid] = {path, ReadAll(f_root() + "/book." + std::to_string(pid))};
    }
    if (printers.size() < 2) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_EQ(printers.size(), 2u);
  // Process ids do not tell which print came first, so paths and books are compared as sets.
  std::set<std::string> paths, books;
  for (const auto& [pid, given] : printers) {
    paths.insert(given.first);
    // Only the text after the header is compared, which is enough to tell the two documents apart.
    books.insert(given.second.substr(kVkaHeaderSize));
  }
  // Both prints asked for the same name; the second got the next free one, with "-2" before the
  // extension.
  EXPECT_EQ(paths,
            (std::set<std::string>{copy, PrintCopyFolder() + "_TmpVka20270105101010-2.vka"}));
  EXPECT_EQ(books, (std::set<std::string>{"ABC\r\n", "XYZ\r\n"}));

  // A third print clears nothing that a running program holds; once the
  // first program is killed, the next print clears its copy.
  ASSERT_TRUE(PrintDocument(PrintCopyFolder() + "_TmpVka3.vka", f.document, catalog, messages));
  for (const std::string& p : paths) EXPECT_TRUE(std::filesystem::exists(p)) << p;
  const auto& [killed, killed_given] = *printers.begin();
  // SIGKILL cannot be caught, so the program has no chance to delete its copy; the system merely
  // drops its lock.
  ASSERT_EQ(kill(killed, SIGKILL), 0);
  // Signal 0 only asks whether the process exists. A killed child still counts as existing until
  // it is waited for, so waitpid collects it inside the loop; otherwise the probe would go on
  // succeeding.
  for (int i = 0; i < 250 && kill(killed, 0) == 0; ++i) {
    waitpid(killed, nullptr, WNOHANG);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // The clearing happens at the start of this call, before its own copy is created.
  ASSERT_TRUE(PrintDocument(PrintCopyFolder() + "_TmpVka4.vka", f.document, catalog, messages));
  EXPECT_FALSE(std::filesystem::exists(killed_given.first)) << "a killed program's copy stays";
  // The map is ordered by process id: begin was killed, so rbegin is the other printer, whose copy
  // is still held.
  EXPECT_TRUE(std::filesystem::exists(printers.rbegin()->second.first));
  for (const auto& entry : std::filesystem::directory_iterator(f_root())) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("path.")) kill(std::stoi(name.substr(5)), SIGKILL);
  }
}

}  // namespace
}  // namespace rovo
