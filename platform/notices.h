// Faults met out of sight (a shared area that could not be trusted, a
// settings file with no room on disk) that the user is told about once, the
// next time the program can show a message.
#pragma once

#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kUnsharedNotice =
    "ほかのユーザーが作った共有領域が見つかったため、このウィンドウはほかのウィンドウと"
    "共有せずに動作します。";
inline constexpr const char* kUnregisteredNotice =
    "ウィンドウを登録できませんでした。ほかのウィンドウからこのウィンドウは見えず、"
    "同じファイルが二重に開かれるおそれがあります。";

// Keeps `text` (UTF-8) to be shown; the same text only once per process.
void AddNotice(const std::string& text);
// The notices not shown yet, in the order they came; empties the list.
std::vector<std::string> TakeNotices();

}  // namespace platform
