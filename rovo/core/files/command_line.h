// The editor's command line: nothing, a switch such as "-N", a path, or
// path,page,line from another tool.
#pragma once

#include <string>
#include <vector>

namespace rovo {

struct CommandLine {
  // kTranscribe: a new book made from the text file at path.
  // kPef: a new book read from the PEF file at path.
  enum class Kind { kEmpty, kNew, kFile, kTranscribe, kPef };
  Kind kind = Kind::kEmpty;
  std::string path;
  int page = 0;  // counted from 1; 0: no place asked for
  int line = 0;
};

// The arguments after the program name, as one text: a path with blanks that
// reached us in pieces is whole again.
std::string JoinArguments(const std::vector<std::string>& args);

CommandLine ParseCommandLine(const std::string& text);

// "-T" and the text file's path, as one argument: the editor that starts
// with it transcribes the text into its new book.
inline constexpr const char* kTranscribeSwitch = "-T";
// "-P" and a PEF file's path, as one argument: the editor that starts with
// it reads the PEF into its new book, which is saved under a name of its own.
inline constexpr const char* kPefSwitch = "-P";

}  // namespace rovo
