// The installed shape of rovoconv: a program of its own, its exit status,
// Shift-JIS on standard output, and no Qt linked.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tools/rovoconv/tests/rovoconv_fixture.h"

namespace rovo::testing {
namespace {

// A status of -1 means the program did not exit by itself, for example because a signal ended it;
// no expected status matches it.
struct Finished {
  int status = -1;
  std::string out, err;
};

// Takes over fd: it reads until end of file and then closes it. End of file comes only once every
// write end of the pipe is closed.
std::string Drain(int fd) {
  std::string bytes;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) bytes.append(buffer, static_cast<size_t>(n));
  close(fd);
  return bytes;
}

// stdin_path: a file for standard input, else the test's own.
Finished RunProgram(std::vector<std::string> args, const std::string& stdin_path = {}) {
  // The program's path serves as argv[0] and as the file to start; posix_spawn does not search
  // PATH.
  args.insert(args.begin(), ROVOCONV_PROGRAM);
  std::vector<char*> argv;
  // The pointers lead into the strings of args, so args must not change until the program has been
  // started.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int out[2], err[2];
  EXPECT_EQ(pipe(out), 0);
  EXPECT_EQ(pipe(err), 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err[1], 2);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addclose(&actions, err[0]);
  if (!stdin_path.empty())
    posix_spawn_file_actions_addopen(&actions, 0, stdin_path.c_str(), O_RDONLY, 0);
  pid_t pid;
  EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to give up its own write ends before draining, or read would wait forever for
  // an end of file.
  close(out[1]);
  close(err[1]);
  Finished f;
  // Small outputs: the pipes hold them while the other one is read.
  f.out = Drain(out[0]);
  f.err = Drain(err[0]);
  int status = 0;
  // Waiting comes after both pipes are drained; the other way round, a program blocked on a full
  // pipe would never exit.
  waitpid(pid, &status, 0);
  f.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return f;
}

TEST(RovoconvProgram, ExitStatusAndStreams) {
  Sandbox sandbox;  // its settings folder is inherited by the program
  std::string in = sandbox.File("book.vka");
  WriteFile(in, VkaFile(8, 3, {"A B", "*3"}));

  Finished kana = RunProgram({"kana", in, "-", "--all", "--trim", "--blank-square",
                              "--no-line-numbers", "--page-line-processing", "off"});
  EXPECT_EQ(kana.status, 0) << kana.err;
  // Shift-JIS for あ□い and かー, each line ended by CR LF; the square is the blank between A and B,
  // written because of --blank-square.
  EXPECT_EQ(kana.out, Hex("82A0 81A0 82A2 0D0A 82A9 815B 0D0A"));

  Finished help = RunProgram({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("rovoconv brf"), std::string::npos);

  Finished usage = RunProgram({"kana", in});
  EXPECT_EQ(usage.status, 2);
  EXPECT_FALSE(usage.err.empty());

  Finished failed = RunProgram({"catalog", sandbox.File("none.vka")});
  EXPECT_EQ(failed.status, 1);
  EXPECT_NE(failed.err.find("none.vka"), std::string::npos);
}

TEST(RovoconvProgram, BrailleReadsStandardInputAndListsItselfInHelp) {
  Sandbox sandbox;
  std::string text = sandbox.File("text.txt");
  WriteFile(text, "猫です。\n");
  std::string book = sandbox.File("book.vka");
  // The first - stands for standard input, which the spawn opens on the text file; the book still
  // goes to a named path.
  Finished piped = RunProgram({"braille", "-", book, "--cells", "32", "--lines", "25"}, text);
  EXPECT_EQ(piped.status, 0) << piped.err;
  EXPECT_NE(ReadFile(book).find("  P[\"Q?4\r\n"), std::string::npos);
  EXPECT_NE(RunProgram({"--help"}).out.find("rovoconv braille"), std::string::npos);
}

TEST(RovoconvProgram, LinksNoQt) {
  std::string program = ReadFile(ROVOCONV_PROGRAM);
  // Without this an unreadable program would pass, since nothing is found in an empty string. The
  // search relies on a linked shared library's name standing as plain text in the executable.
  ASSERT_FALSE(program.empty());
  EXPECT_EQ(program.find("libQt6"), std::string::npos);
}

}  // namespace
}  // namespace rovo::testing
