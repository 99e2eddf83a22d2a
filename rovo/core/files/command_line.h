// The editor's command line: nothing, a switch such as "-N", a path, or
// path,page,line from another tool.
#pragma once

#include <string>
#include <vector>

namespace rovo {

struct CommandLine {
  enum class Kind { kEmpty, kNew, kFile };
  Kind kind = Kind::kEmpty;
  std::string path;
  int page = 0;  // counted from 1; 0: no place asked for
  int line = 0;
};

// The arguments after the program name, as one text: a path with blanks that
// reached us in pieces is whole again.
std::string JoinArguments(const std::vector<std::string>& args);

CommandLine ParseCommandLine(const std::string& text);

}  // namespace rovo
