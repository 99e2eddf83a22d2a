// The C library's error texts as the folder dialog shows them.
#pragma once

#include <string>

namespace rovo {

// Japanese text for an errno value; "エラーが発生しました。" for any other.
std::string SystemErrorText(int error_code);

}  // namespace rovo
