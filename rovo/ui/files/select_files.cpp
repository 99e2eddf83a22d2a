/*
 * Runs the Pindor dialog for one file choice and hands back the chosen paths. Settings go into the
 * dialog first, ShowPindor then blocks until the user answers, and the layout is read back into
 * the option store. The dialog's state lives in the Pindor library rather than here, so
 * SelectedFiles asks that library and has to be called before another choice replaces the answer.
 */
#include "rovo/ui/files/select_files.h"

#include "pindor.h"
#include "platform/codec.h"
#include "rovo/core/settings/program_paths.h"

namespace rovo::ui {
namespace {

std::string StartFolder(const std::string& initial_path, const OptionStore& options) {
  // A slash means the caller named a folder, and that wins over the stored one. A bare "book.vka"
  // starts in the stored data folder, or in the default one when nothing is stored.
  if (initial_path.find('/') != std::string::npos) return FolderOf(initial_path);
  std::string data = options.DataFolder();
  return data.empty() ? DefaultDataFolder() : data;
}

void RestoreLayout(const OptionStore& options) {
  std::array<int32_t, 4> pos = options.PindorFormPos();
  SetPindorFormFormPos(pos[0], pos[1], pos[2], pos[3]);
}

void RestoreLooks(const OptionStore& options) {
  SetPindorFormTreeViewWidth(options.PindorTreeViewWidth());
  SetPindorFormViewStyle(options.PindorViewStyle());
  std::array<uint8_t, 20> widths = options.PindorColumnWidths();
  SetPindorFormColumnWidth(widths.data());
  std::array<uint8_t, 280> font = options.PindorFontRecord();
  SetPindorFormFontRec(font.data());
}

void StoreLayout(OptionStore& options) {
  std::array<int32_t, 4> pos{};
  GetPindorFormFormPos(&pos[0], &pos[1], &pos[2], &pos[3]);
  options.SetPindorFormPos(pos);
  options.SetPindorTreeViewWidth(GetPindorFormTreeViewWidth());
  options.SetPindorViewStyle(GetPindorFormViewStyle());
  std::array<uint8_t, 20> widths{};
  GetPindorFormColumnWidth(widths.data());
  options.SetPindorColumnWidths(widths);
  std::array<uint8_t, 280> font{};
  GetPindorFormFontRec(font.data());
  options.SetPindorFontRecord(font);
  std::string folder(PINDOR_PATH_BUFFER, '\0');
  GetPindorFormFolder(folder.data());
  // The buffer is filled with zeros to its full size, so it is cut at the first terminator;
  // otherwise the padding would be stored as part of the folder.
  folder.resize(folder.find('\0'));
  options.SetDataFolder(folder);
}

}  // namespace

bool SelectFiles(int mode, const std::string& initial_path, OptionStore& options) {
  const SelectFilesMode& settings = SelectFilesModeOf(mode);
  // Filters are handed over one call at a time below, so the list has to be emptied first.
  ClearPindorFormFilterList();
  SetPindorFormSelectMode(settings.select_mode);
  SetPindorFormMultiSelect(settings.multi_select ? 1 : 0);
  for (const std::string& filter : settings.filters) {
    SetPindorFormFilterList(platform::Utf8ToSjis(filter).c_str());
  }
  SetPindorFormFileName(InitialFileName(mode, initial_path).c_str());
  SetPindorFormTitle(platform::Utf8ToSjis(settings.title).c_str());
  RestoreLayout(options);
  SetPindorFormFolder(StartFolder(initial_path, options).c_str());
  RestoreLooks(options);
  int result = ShowPindor();
  StoreLayout(options);  // whatever the answer, the next choice looks the same
  return result == 1;
}

std::vector<std::string> SelectedFiles() {
  std::vector<std::string> files;
  // A count of zero gives an empty vector.
  int count = GetPindorFormSelectFileCount();
  for (int index = 0; index < count; ++index) {
    std::string path(PINDOR_PATH_BUFFER, '\0');
    GetPindorFormSelectFile(path.data(), index);
    path.resize(path.find('\0'));
    files.push_back(path);
  }
  return files;
}

}  // namespace rovo::ui
