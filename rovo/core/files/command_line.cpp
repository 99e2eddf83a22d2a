/*
 * Turns the program's arguments, joined with blanks, into one CommandLine. Switches are tried
 * before paths, so text beginning with '-' is never taken as a file.
 */
#include "rovo/core/files/command_line.h"

#include <cstdlib>

namespace rovo {
namespace {

std::string Trimmed(const std::string& s) {
  size_t begin = s.find_first_not_of(" \t");
  if (begin == std::string::npos) return {};
  size_t end = s.find_last_not_of(" \t");
  return s.substr(begin, end - begin + 1);
}

// A quoted path keeps what follows its closing quote (",3,5").
std::string Unquoted(const std::string& s) {
  // "/a b.vka",3,5 with its quotes becomes /a b.vka,3,5; without a closing quote the rest is the
  // path.
  if (s.empty() || s[0] != '"') return s;
  size_t close = s.find('"', 1);
  if (close == std::string::npos) return s.substr(1);
  return s.substr(1, close - 1) + s.substr(close + 1);
}

int NumberAt(const std::string& s, size_t pos) {
  return std::atoi(s.c_str() + pos);
}

}  // namespace

std::string JoinArguments(const std::vector<std::string>& args) {
  std::string text;
  for (const std::string& arg : args) {
    if (!text.empty()) text += ' ';
    text += arg;
  }
  return text;
}

CommandLine ParseCommandLine(const std::string& text) {
  CommandLine line;
  const std::string s = Unquoted(Trimmed(text));
  if (s.empty()) return line;
  // A bare "-T" has no path, fails this test and ends as kNew below.
  if (s.starts_with(kTranscribeSwitch) && s.size() > 2) {
    line.kind = CommandLine::Kind::kTranscribe;
    line.path = Unquoted(Trimmed(s.substr(2)));
    return line;
  }
  if (s.starts_with(kPefSwitch) && s.size() > 2) {
    line.kind = CommandLine::Kind::kPef;
    line.path = Unquoted(Trimmed(s.substr(2)));
    return line;
  }
  if (s[0] == '-') {
    line.kind = CommandLine::Kind::kNew;
    return line;
  }
  line.kind = CommandLine::Kind::kFile;
  size_t first = s.find(',');
  line.path = s.substr(0, first);
  if (first != std::string::npos) {
    line.page = NumberAt(s, first + 1);
    line.line = NumberAt(s, s.rfind(',') + 1);
  }
  return line;
}

}  // namespace rovo
