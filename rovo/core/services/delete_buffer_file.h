// The delete buffer's file, laid out (delete_buffer_layout.h) so that a group
// costs what its own lines cost: the group sizes and both counts sit in a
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
#include <vector>

namespace rovo {

class DeleteBufferFile {
 public:
  // The file `name` in `folder` (ends in "/"), locked through "<name>.lock"
  // as every profile file of the buffers is.
  DeleteBufferFile(std::string folder, std::string name)
      : folder_(std::move(folder)), name_(std::move(name)) {}

  bool Push(const std::vector<std::string>& lines);
  // Nothing when the buffer is empty or its last group is damaged (which is
  // then dropped).
  std::optional<std::vector<std::string>> Pop();
  // Counts of groups and of lines; 0 and 0 when the file is missing.
  std::pair<int, int> Counts();
  bool Remove();

 private:
  std::string folder_;
  std::string name_;
};

}  // namespace rovo
