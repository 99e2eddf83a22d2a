// What a program checks before it writes a file it was told to write: that
// it is not the file it reads (by device and inode, however either is
// named), and not a device or FIFO, which replacing would turn into a file.
#pragma once

#include <string>

namespace platform {

inline constexpr const char* kOutputIsInputText = "出力が入力と同じファイルです";
inline constexpr const char* kOutputNotRegularText =
    "通常のファイルではないので書き出しません（デバイスや FIFO です）";
inline constexpr const char* kInputNotRegularText =
    "通常のファイルではないので読みません（デバイスや FIFO です）";

// Empty when `output` may be written; else why not. "-" stands for the
// standard output, which must not be the input either.
std::string OutputRefusal(const std::string& input, const std::string& output);

// True when `path` exists (through links) and is not a regular file.
bool IsSpecialFile(const std::string& path);

}  // namespace platform
