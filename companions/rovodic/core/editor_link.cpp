/*
 * Keeps the list of search folders in a profile file and passes search hits to the editor. A hit
 * takes one of two ways: with an editor window on the bus it goes through the hit file and a
 * message, otherwise a new editor process gets it as its argument. Section and key names are
 * converted to Shift-JIS before they reach the profile.
 */
#include "companions/rovodic/core/editor_link.h"

#include "platform/codec.h"
#include "platform/profile_file.h"
#include "platform/spawn.h"
#include "protocols/dictionary.h"
#include "protocols/editor_window.h"
#include "rovo/core/companions/dictionary/dictionary_protocol.h"

namespace rovodic {
namespace {

const std::string& FolderSection() {
  static const std::string s = platform::Utf8ToSjis("外部ファイル検索");
  return s;
}
const std::string& CountKey() {
  static const std::string s = platform::Utf8ToSjis("フォルダ数");
  return s;
}
// Keys count from 1 while the index counts from 0: i = 0 gives フォルダ1.
std::string FolderKey(size_t i) {
  return platform::Utf8ToSjis("フォルダ") + std::to_string(i + 1);
}

}  // namespace

std::vector<std::string> LoadSearchFolders(const std::string& file) {
  platform::ProfileFile profile(file);
  platform::ProfileFile::Batch batch(profile);
  std::vector<std::string> folders;
  int count = profile.ReadInt(FolderSection(), CountKey(), 0);
  // The stored count is only an upper bound: at most 100 keys are read, a missing count reads as
  // 0, and empty entries are skipped.
  for (int i = 0; i < count && i < 100; ++i) {
    std::string folder = profile.ReadString(FolderSection(), FolderKey(static_cast<size_t>(i)));
    if (!folder.empty()) folders.push_back(folder);
  }
  return folders;
}

bool SaveSearchFolders(const std::vector<std::string>& folders, const std::string& file) {
  {
    // The inner block ends the batch and then the profile before the file is opened again for the
    // check below.
    platform::ProfileFile profile(file);
    platform::ProfileFile::Batch batch(profile);
    // Keys left from a longer earlier list are not removed here; the smaller count keeps them from
    // being read.
    profile.WriteInt(FolderSection(), CountKey(), static_cast<int>(folders.size()));
    for (size_t i = 0; i < folders.size(); ++i) {
      profile.WriteString(FolderSection(), FolderKey(i), folders[i]);
    }
  }
  // Success means the list reads back equal, so an empty name or more than 100 folders gives
  // false.
  return LoadSearchFolders(file) == folders;
}

std::string EditorProgram(const std::string& ini_file, const std::string& tool_folder) {
  std::string named = rovo::dictionary::ReadEditorPath(ini_file);
  // The two parts are joined without a separator, so tool_folder must end in a slash.
  return named.empty() ? tool_folder + protocols::editor_window::kEditorProgram : named;
}

bool SendHitToEditor(platform::WindowBus& bus, const FileHit& hit, const std::string& hit_file,
                     const std::string& editor_program, std::string& problem) {
  std::optional<platform::WindowId> editor =
      bus.FindWindow(protocols::editor_window::kFrameClass, std::nullopt);
  if (!editor) {
    // No editor to tell: start one on the book at the hit.
    std::string place = hit.path + "," + std::to_string(hit.page) + "," + std::to_string(hit.line);
    // Path, page and line travel as one argument, such as "/books/a b.vka,2,7", so a space in the
    // path doesn't split it.
    if (platform::SpawnProgram(editor_program, {place}).started()) return true;
    problem = editor_program + " を起動できませんでした。";
    return false;
  }
  // The file must be complete before the message goes out, since the message itself carries no
  // path or position. If writing fails, nothing is posted.
  if (!rovo::dictionary::WriteSearchHit({hit.path, hit.page, hit.line}, hit_file)) {
    problem = hit_file + " に検索ヒット行情報を書けませんでした。";
    return false;
  }
  if (bus.PostMessage(*editor, protocols::dictionary::kHitWaiting)) return true;
  problem = "ろーぼに検索ヒット行を送れませんでした。";
  return false;
}

bool RaiseEditor(platform::WindowBus& bus) {
  std::optional<platform::WindowId> editor =
      bus.FindWindow(protocols::editor_window::kFrameClass, std::nullopt);
  return editor && bus.PostMessage(*editor, protocols::dictionary::kRaiseEditor);
}

}  // namespace rovodic
