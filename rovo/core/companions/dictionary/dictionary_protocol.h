// What the editor and the dictionary tool agree on: the tool's window title
// and program name, the messages between them and the small files that carry
// a request's text, a search hit and the editor's path.
#pragma once

#include <cstdint>
#include <string>

namespace rovo {

class OptionStore;

namespace dictionary {

inline constexpr const char* kToolTitle = "RovoDic 分かち書き辞書";  // UTF-8
inline constexpr const char* kToolProgram = "rovodic";
inline constexpr const char* kToolPattern = "rovodic*";

// Requests to the tool; also the first argument of its command line.
inline constexpr uint32_t kLookUp = 0x5F8;
inline constexpr uint32_t kOpenInput = 0x5F9;
inline constexpr uint32_t kSearchFiles = 0x5FF;
// Restores an iconic window before a request.
inline constexpr uint32_t kQueryOpen = 0x13;
// From the tool to the editor.
inline constexpr uint32_t kRaiseEditor = 0x5F9;
inline constexpr uint32_t kHitWaiting = 0x5FA;

inline constexpr const char* kTextFileName = "__DIC.TMP";
inline constexpr const char* kHitFileName = "__ROVO.TMP";
inline constexpr const char* kEditorPathFileName = "rovodic.ini";

// The request's text file and the hit file live in the per-user runtime
// folder: the dictionary folder is the program's own and may not be
// writable, and a shared folder would show the user's words to others.
std::string TextFilePath();
std::string HitFilePath();
// The editor path file is kept with the user's settings.
std::string EditorPathFilePath();

// The tool in the dictionary folder, or beside the editor when none is set.
std::string ToolProgramPath(const OptionStore& options);

struct SearchHit {
  std::string path;  // UTF-8; Shift-JIS in the file
  int page = 0;      // from 1; 0 is no hit
  int line = 0;      // within the page, from 1
  bool operator==(const SearchHit&) const = default;
};

// False when the file cannot be written or the path cannot be carried by a
// profile value (a line break, too long, a character Shift-JIS lacks).
bool WriteSearchHit(const SearchHit& hit, const std::string& file = HitFilePath());
SearchHit ReadSearchHit(const std::string& file = HitFilePath());

bool WriteEditorPath(const std::string& editor_path,
                     const std::string& file = EditorPathFilePath());
// Empty when none is written.
std::string ReadEditorPath(const std::string& file = EditorPathFilePath());

}  // namespace dictionary
}  // namespace rovo
