// The small files the editor and the dictionary tool share, as both programs
// reach them: where the request's text, the search hit and the editor's path
// are kept, and reading and writing the hit and the path. Their names,
// sections and keys are in protocols/dictionary.h.
#pragma once

#include <string>

namespace rovo {

class OptionStore;

namespace dictionary {

// The request's text file and the hit file live in the per-user runtime
// folder: the dictionary folder is the program's own and may not be
// writable, and a shared folder would show the user's words to others.
std::string TextFilePath();
std::string HitFilePath();
// The editor path file is kept with the user's settings.
std::string EditorPathFilePath();

// The tool in the dictionary folder, or as CompanionProgram finds it when
// none is set ("" when there is none).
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
