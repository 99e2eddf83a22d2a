// What the editor asks of the tool: the request number and text of its
// command line, or the text left in the request's text file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rovodic {

// Longer texts are no word or phrase to look up.
inline constexpr size_t kMaxRequestBytes = 1024;

struct Request {
  uint32_t number = 0;  // 0x5F8, 0x5F9 or 0x5FF; 0 when none was asked
  std::string text;     // UTF-8
};

// "rovodic <request> <text>": the arguments after the program's name.
// Unknown numbers ask nothing; a text that is no UTF-8 is dropped.
Request ParseCommandLine(const std::vector<std::string>& args);

// The text file's Shift-JIS text as UTF-8, or the reason it cannot be used:
// missing, empty, too long or not Shift-JIS. Line ends and control
// characters are dropped.
struct RequestText {
  std::optional<std::string> text;
  std::string problem;
};
RequestText ReadRequestText(const std::string& path);
// The same for bytes already read.
RequestText RequestTextFromBytes(const std::string& bytes);

}  // namespace rovodic
