// A program started with an argument vector (never through a shell) whose
// end its starter watches: the command-line speaker, paced by the end of
// each piece it speaks.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace platform {

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();  // ends the child
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // `program` is searched in PATH when it names no folder. Ends the child
  // started before. False when the program could not be started.
  bool Start(const std::string& program, const std::vector<std::string>& args);
  // False once the child has ended (it is reaped then).
  bool Running();
  // Ends the child at once.
  void Stop();
  // The last child ended by itself with a non-zero status or a signal (not
  // by Stop); known once Running has seen its end.
  bool EndedBadly() const { return ended_badly_; }

 private:
  pid_t pid_ = -1;
  bool ended_badly_ = false;
};

// The path of `program` as Start would run it, or "" when there is none.
std::string FindProgram(const std::string& program);

}  // namespace platform
