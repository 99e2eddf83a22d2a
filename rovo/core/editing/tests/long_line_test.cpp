// A line far longer than the line width (a foreign or crafted book) is
// wrapped at the first keystroke in memory linear in its length, and no
// stored line keeps the room of the long tail it was cut from.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "rovo/core/document/braille_document.h"
#include "rovo/core/editing/typing.h"
#include "tests/support/sandbox.h"

namespace rovo {
namespace {

std::string Words(size_t cells) {
  std::string line;
  for (size_t i = 0; i < cells; ++i) line += (i % 7 == 6) ? ' ' : static_cast<char>('A' + i % 5);
  return line;
}

// Types "K" at the start of a book whose first line is `line`.
void TypeIntoLongLine(BrailleDocument& document, const std::string& line) {
  document.InitEmpty();
  document.body().clear();
  document.body().push_back(line);
  document.body().push_back(" NEXT");
  document.SetCaret(0, 0);
  InsertTyped(document, "K", "K");
}

class LongLineTest : public ::testing::Test {
 protected:
  LongLineTest() : document(options) {
    options.SetPageLineProcessing(0);
    options.SetCellsPerLine(32);
  }
  testing::Sandbox sandbox;
  OptionStore options;
  BrailleDocument document;
};

TEST_F(LongLineTest, WrappedLinesAreRightAndKeepNoLongTailsRoom) {
  const std::string line = Words(5000);
  TypeIntoLongLine(document, line);
  std::string joined;
  size_t i = 0;
  for (; i + 1 < document.body().size(); ++i) {
    const std::string& stored = document.body()[i];
    ASSERT_LE(stored.size(), 32u) << i;
    EXPECT_LE(stored.capacity(), 64u) << "line " << i << " keeps the room of a long tail";
    if (!joined.empty()) joined += ' ';
    joined += stored;
  }
  EXPECT_EQ(document.body()[i], " NEXT");
  std::string expected = "K" + line;
  // Each break drops its one blank.
  std::string squeezed;
  for (char c : expected) {
    if (!(c == ' ' && !squeezed.empty() && squeezed.back() == ' ')) squeezed += c;
  }
  EXPECT_EQ(joined, squeezed);
}

// AddressSanitizer reserves more address space than any ceiling allows.
#if defined(__SANITIZE_ADDRESS__)
#define ROVO_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROVO_UNDER_ASAN 1
#endif
#endif

#ifndef ROVO_UNDER_ASAN
size_t VirtualBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string key; status >> key;) {
    if (key == "VmSize:") {
      size_t kb = 0;
      status >> kb;
      return kb * 1024;
    }
  }
  return 0;
}

// 200,000 cells under a ceiling of 64 MB more than the process has: the
// wrap that kept every tail needed gigabytes and died of bad_alloc.
TEST_F(LongLineTest, TypingIntoAHugeLineStaysUnderAMemoryCeiling) {
  const std::string line = Words(200000);
  pid_t pid = fork();
  if (pid == 0) {
    rlimit ceiling{VirtualBytes() + (64u << 20), VirtualBytes() + (64u << 20)};
    setrlimit(RLIMIT_AS, &ceiling);
    TypeIntoLongLine(document, line);
    _exit(document.body().size() > 200000 / 32 ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}
#endif

}  // namespace
}  // namespace rovo
