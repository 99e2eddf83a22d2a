// The editor's requests as they reach the tool: command line and text file,
// and the bad texts it must refuse with a reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "companions/rovodic/core/command_line.h"
#include "companions/rovodic/core/request_text.h"
#include "platform/codec.h"
#include "tests/support/sandbox.h"

namespace rovodic {
namespace {

TEST(CommandLine, TakesKnownRequestsAndTheirText) {
  struct Case {
    std::vector<std::string> args;
    uint32_t number;
    std::string text;
  };
  // Requests are decimal on the command line: 1528 is 0x5F8 and 1535 is 0x5FF. A number that is
  // not accepted, such as 1530 or one with trailing letters, gives 0 and drops the text. An
  // accepted number with unusable text keeps the number and gives an empty text, and control
  // characters are taken out of the text.
  const Case cases[] = {
      {{"1528", "こーえん"}, 0x5F8, "こーえん"},
      {{"1529", ""}, 0x5F9, ""},
      {{"1529"}, 0x5F9, ""},
      {{"1535", "ことば"}, 0x5FF, "ことば"},
      {{"1530", "ことば"}, 0, ""},
      {{"1528x", "ことば"}, 0, ""},
      {{"", "ことば"}, 0, ""},
      {{}, 0, ""},
      {{"1528", "\xff\xfe"}, 0x5F8, ""},              // no UTF-8
      {{"1528", std::string(2000, 'a')}, 0x5F8, ""},  // no word
      {{"1528", "a\nb\tc"}, 0x5F8, "abc"},
  };
  for (const Case& c : cases) {
    Request r = ParseCommandLine(c.args);
    // The case without arguments has no args[0] to print, hence the check.
    EXPECT_EQ(r.number, c.number) << (c.args.empty() ? "" : c.args[0]);
    EXPECT_EQ(r.text, c.text);
  }
}

// The first argument alone can be an option: the text to look up is taken
// as it is, even when it reads like one.
TEST(CommandLine, OnlyTheFirstArgumentIsAnOption) {
  struct Case {
    std::vector<std::string> args;
    std::optional<int> exit_status;  // nothing: runs
    std::string text;
  };
  const Case cases[] = {
      {{"1528", "--help"}, std::nullopt, "--help"},
      {{"1535", "-h"}, std::nullopt, "-h"},
      {{"1528", "--no-such-option"}, std::nullopt, "--no-such-option"},
      {{"-h", "1528"}, 0, ""},
      {{"-1528", "ことば"}, 2, ""},
  };
  for (const Case& c : cases) {
    Request request;
    EXPECT_EQ(ReadCommandLine(c.args, request).exit_status, c.exit_status) << c.args[0];
    EXPECT_EQ(request.text, c.text) << c.args[0];
  }
}

TEST(RequestTextFile, GivesTheTextOrSaysWhyNot) {
  rovo::testing::Sandbox sandbox;
  const std::string path = sandbox.File("__DIC.TMP");
  struct Case {
    const char* name;
    std::optional<std::string> bytes;  // nothing: no file
    std::optional<std::string> text;
    const char* problem;
  };
  const Case cases[] = {
      {"kana", platform::Utf8ToSjis("こーえん"), "こーえん", ""},
      {"line end dropped", platform::Utf8ToSjis("ことば\r\n"), "ことば", ""},
      {"missing", std::nullopt, std::nullopt, "読めません"},
      {"empty", "", std::nullopt, "空です"},
      {"only controls", "\r\n", std::nullopt, "空です"},
      {"not Shift-JIS", "\x82\x20\xff", std::nullopt, "シフトJIS"},
      {"huge", std::string(1 << 20, 'a'), std::nullopt, "長すぎます"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without the file of the case before it; otherwise "missing" would read old
    // bytes.
    std::filesystem::remove(path);
    if (c.bytes) std::ofstream(path, std::ios::binary) << *c.bytes;
    RequestText got = ReadRequestText(path);
    EXPECT_EQ(got.text, c.text);
    // Finding an empty string succeeds at position 0, so the good cases accept whatever the
    // problem says, while the others need their fragment in it.
    EXPECT_NE(got.problem.find(c.problem), std::string::npos) << got.problem;
  }
  std::filesystem::remove(path);
  // A path that exists but is no regular file must also end without a text.
  std::filesystem::create_directory(path);  // a folder in its place
  EXPECT_FALSE(ReadRequestText(path).text);
}

}  // namespace
}  // namespace rovodic
