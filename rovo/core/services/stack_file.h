// A buffer file that holds a stack, laid out (stack_file_layout.h) so that a
// group costs what its own lines cost: the slots and the counts sit in a
// fixed-width head, the lines follow in push order, a push appends its lines
// and a pop reads them back from the end. The file stays a plain profile file
// with the sections and keys every editor process reads; an older or foreign
// file is read as such once and rewritten in this layout.
//
// Every change commits with one small write of the head (the counts and the
// end of the committed lines), made after the lines it counts: a process
// killed at any moment leaves the buffer as it was before or after its
// operation, never half of it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rovo/core/services/stack_file_layout.h"

namespace rovo {

struct StackGroup {
  std::string tag;
  std::vector<std::string> lines;
};

class StackFile {
 public:
  // The file `name` in `folder` (ends in "/"), locked through "<name>.lock"
  // as every profile file of the buffers is.
  StackFile(std::string folder, std::string name, const stack_file_layout::Shape& shape)
      : folder_(std::move(folder)), name_(std::move(name)), shape_(shape) {}

  // `tag` is what the shape asks of a group of these lines.
  bool Push(const std::string& tag, const std::vector<std::string>& lines);
  // Nothing when the stack is empty or its last group is damaged (which is
  // then dropped).
  std::optional<StackGroup> Pop();
  // Counts of groups and of lines; 0 and 0 when the file is missing.
  std::pair<int, int> Counts();
  bool Remove();

 private:
  std::string folder_;
  std::string name_;
  const stack_file_layout::Shape& shape_;
};

}  // namespace rovo
