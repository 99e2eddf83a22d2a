// Text put into HTML or XML: the markup characters as references, and the
// control characters XML does not allow dropped.
#pragma once

#include <string>
#include <string_view>

namespace rovo {

void AppendMarkupText(std::string& out, std::string_view utf8);
std::string MarkupText(std::string_view utf8);

}  // namespace rovo
