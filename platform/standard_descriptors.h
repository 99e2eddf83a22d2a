// Descriptors 0, 1 and 2 are the standard input, output and error. A program
// started with one of them closed would give that number to the first file
// it opens (the settings store, a book), and every message meant for the
// terminal would then be written into that file.
#pragma once

#include <string_view>

namespace platform {

// Opens /dev/null on each of descriptors 0..2 that is closed. Returns the
// closed ones as bits (1 << fd), so that a program whose output was closed
// can still report a write to it as failed. Ends the process (status 1)
// when /dev/null cannot be opened. Call it first in main, before anything
// opens a file.
unsigned OpenClosedStandardDescriptors();

// Writes all of `bytes` to the standard output. False when it was closed
// when the program started (the bytes would only reach /dev/null) or the
// write fails (a full disk, a closed pipe).
bool WriteStandardOutput(std::string_view bytes);

}  // namespace platform
