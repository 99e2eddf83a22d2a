/*
 * Holds the fixed table of file-dialog settings and works out the name first shown in the dialog.
 * Callers pass the same mode number to both functions, one giving the title, filters and selection
 * kind, the other the starting name.
 */
#include "rovo/core/files/select_files_mode.h"

#include <iterator>

#include "rovo/core/settings/program_paths.h"

namespace rovo {
namespace {

const char* const kVka = "VEKAファイル (*.VKA)|*.VKA";
const char* const kPef = "PEFファイル (*.PEF)|*.PEF";
const char* const kText = "テキストファイル (*.TXT)|*.TXT";
const char* const kAll = "すべてのファイル (*.*)|*.*";
const char* const kQpn = "短文登録ファイル (*.QPN)|*.QPN";
const char* const kQpnTdf = "短文登録ファイル (*.QPN;*.TDF)|*.QPN;*.TDF";

// Rows are found by position, so their order must follow SelectFilesModeNumber: row 4 is
// kSelectKanaExport. A new mode needs its row at the same place.
const SelectFilesMode kModes[] = {
    {"ファイルを開く", 0, true, {kVka, kPef}},
    {"ファイルを保存", 1, false, {kVka}},
    {"書き出しファイルの選択", 1, false, {kVka, kPef}},
    {"差し込みファイルの選択", 0, false, {kVka}},
    {"かな書き出し", 1, false, {kText, kVka, kAll}},
    {"短文登録ファイルを開く", 0, false, {kQpnTdf}},
    {"短文登録ファイルに名前を付けて保存", 1, false, {kQpn}},
    {"短文登録ファイルを新規に作成", 0, false, {kQpn}},
    {"点訳するテキストの選択", 0, false, {kText, kAll}},
};

}  // namespace

const SelectFilesMode& SelectFilesModeOf(int mode) {
  // Numbers outside the table, such as -1 or 9, get row 0.
  return kModes[mode >= 0 && mode < static_cast<int>(std::size(kModes)) ? mode : 0];
}

std::string InitialFileName(int mode, const std::string& initial_path) {
  switch (mode) {
    case kSelectOpen:
    case kSelectSave:
    case kSelectWriteOut:
      return initial_path;
    case kSelectKanaExport:
      return ReplaceExtension(initial_path, ".TXT");
    case kSelectShortTextSaveAs:
      return ReplaceExtension(initial_path, ".QPN");
    // The remaining modes start with a blank name, whatever path was passed.
    default:
      return "";
  }
}

}  // namespace rovo
