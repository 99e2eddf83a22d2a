// A PEF file opened in the editor: read (within the size a book can take)
// and turned into the bytes of a VKA book for the ordinary load.
#pragma once

#include <string>

#include "rovo/core/common/message_box.h"

namespace rovo {

// False after a message box that says why, with the page and row named.
bool ReadPefAsVka(const std::string& path, std::string& vka, MessageHost& messages);

}  // namespace rovo
