// The dictionary tool (rovodic) and the editor. The editor finds the tool by
// its title; when none shows it starts kToolProgram with the request number
// and the text (UTF-8) as its two arguments. To a running tool it posts
// kQueryOpen, writes the text (Shift-JIS) to kTextFileName in the runtime
// folder and posts the request. The tool posts the editor window (class
// protocols::editor_window::kFrameClass) kRaiseEditor to bring it up, and
// kHitWaiting once it has written a search hit to kHitFileName in the runtime
// folder; when no editor runs it starts the editor on "path,page,line"
// instead. The editor writes its own path to kEditorPathFileName in the
// settings folder when the dictionary folder is chosen, so the tool starts
// that editor. Both files are profile files (Shift-JIS) with the sections and
// keys below. All messages carry 0 in wParam and lParam.
#pragma once

#include <cstdint>

namespace protocols::dictionary {

inline constexpr const char* kToolTitle = "RovoDic 分かち書き辞書";  // UTF-8; Shift-JIS on the bus
inline constexpr const char* kToolClass = "RovoDic";
inline constexpr const char* kToolProgram = "rovodic";
// The tool's file in the folder chooser of the dictionary folder.
inline constexpr const char* kToolPattern = "rovodic*";

// Editor → tool; also the first argument of the tool's command line.
inline constexpr uint32_t kLookUp = 0x5F8;
inline constexpr uint32_t kOpenInput = 0x5F9;
inline constexpr uint32_t kSearchFiles = 0x5FF;
// Editor → tool before a request: an iconic window is restored.
inline constexpr uint32_t kQueryOpen = 0x13;
// Tool → editor.
inline constexpr uint32_t kRaiseEditor = 0x5F9;
inline constexpr uint32_t kHitWaiting = 0x5FA;

inline constexpr const char* kTextFileName = "__DIC.TMP";
inline constexpr const char* kHitFileName = "__ROVO.TMP";
inline constexpr const char* kEditorPathFileName = "rovodic.ini";

// The hit file (UTF-8 here): the book's path, its page and the line within
// the page, both counted from 1.
inline constexpr const char* kHitSection = "検索ヒット行情報";
inline constexpr const char* kHitPathKey = "ファイル名";
inline constexpr const char* kHitPageKey = "ページ";
inline constexpr const char* kHitLineKey = "行";
// The editor path file.
inline constexpr const char* kPathSection = "パス";
inline constexpr const char* kEditorPathKey = "ROVO";

}  // namespace protocols::dictionary
