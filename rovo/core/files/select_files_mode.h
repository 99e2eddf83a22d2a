// What each file choice asks of the file-select dialog: title, select mode,
// multi-selection, filters and the name first shown.
#pragma once

#include <string>
#include <vector>

namespace rovo {

enum SelectFilesModeNumber {
  kSelectOpen = 0,
  kSelectSave = 1,
  kSelectWriteOut = 2,
  kSelectInsert = 3,
  kSelectKanaExport = 4,
  kSelectShortTextOpen = 5,
  kSelectShortTextSaveAs = 6,
  kSelectShortTextNew = 7,
  kSelectTranscribeText = 8,
};

struct SelectFilesMode {
  std::string title;  // UTF-8
  int select_mode = 0;
  bool multi_select = false;
  std::vector<std::string> filters;  // "description|masks", UTF-8
};

// Modes 0..7; any other number is treated as 0.
const SelectFilesMode& SelectFilesModeOf(int mode);

// The name put into the file-name field for this mode and initial path.
std::string InitialFileName(int mode, const std::string& initial_path);

}  // namespace rovo
