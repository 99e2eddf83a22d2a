/*
 * Builds the paths of the files shared with the tool and keeps the search hit and the editor's
 * path in them as profile entries. The section names and the hit's keys are converted to Shift-JIS
 * once, on first use, and writer and reader take them from the same functions, so both address the
 * same entries.
 */
#include "rovo/core/companions/dictionary/dictionary_protocol.h"

#include "platform/codec.h"
#include "platform/process_paths.h"
#include "platform/profile_file.h"
#include "protocols/dictionary.h"
#include "rovo/core/services/buffer_files.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/settings/program_paths.h"

namespace rovo::dictionary {

using namespace protocols::dictionary;

namespace {

const std::string& HitSection() {
  static const std::string s = platform::Utf8ToSjis(kHitSection);
  return s;
}
const std::string& HitPathKey() {
  static const std::string s = platform::Utf8ToSjis(kHitPathKey);
  return s;
}
const std::string& HitPageKey() {
  static const std::string s = platform::Utf8ToSjis(kHitPageKey);
  return s;
}
const std::string& HitLineKey() {
  static const std::string s = platform::Utf8ToSjis(kHitLineKey);
  return s;
}
const std::string& PathSection() {
  static const std::string s = platform::Utf8ToSjis(kPathSection);
  return s;
}

}  // namespace

std::string TextFilePath() {
  return BufferFolder() + kTextFileName;
}

std::string HitFilePath() {
  return BufferFolder() + kHitFileName;
}

std::string EditorPathFilePath() {
  return platform::ConfigFolder() + kEditorPathFileName;
}

std::string ToolProgramPath(const OptionStore& options) {
  std::string folder = options.DictionaryFolder();
  // Tested first because back() must not be called on an empty string. After that "/opt/dic" and
  // "/opt/dic/" lead to the same program path.
  if (folder.empty()) return CompanionProgram(kToolProgram);
  if (folder.back() != '/') folder += '/';
  return folder + kToolProgram;
}

bool WriteSearchHit(const SearchHit& hit, const std::string& file) {
  // Refused before the file is opened, so a hit written earlier stays in place.
  if (hit.path.find_first_of("\r\n") != std::string::npos) return false;
  {
    // The inner block destroys the batch and then the profile before the file is read back below.
    platform::ProfileFile profile(file);
    platform::ProfileFile::Batch batch(profile);
    profile.WriteString(HitSection(), HitPathKey(), platform::Utf8ToSjis(hit.path));
    profile.WriteInt(HitSection(), HitPageKey(), hit.page);
    profile.WriteInt(HitSection(), HitLineKey(), hit.line);
  }
  // Read back: a failed write, a path longer than a profile value holds or
  // with a character Shift-JIS lacks must not send the editor to another file.
  return ReadSearchHit(file) == hit;
}

SearchHit ReadSearchHit(const std::string& file) {
  platform::ProfileFile profile(file);
  SearchHit hit;
  hit.path = platform::SjisToUtf8(profile.ReadString(HitSection(), HitPathKey()));
  // A file without these keys gives an empty path and two zeros, which equals a default SearchHit.
  hit.page = profile.ReadInt(HitSection(), HitPageKey(), 0);
  hit.line = profile.ReadInt(HitSection(), HitLineKey(), 0);
  return hit;
}

bool WriteEditorPath(const std::string& editor_path, const std::string& file) {
  // The path is passed on in the bytes it came in, without the Shift-JIS conversion a hit's path
  // gets. ReadEditorPath returns it unconverted too.
  return platform::ProfileFile(file).WriteString(PathSection(), kEditorPathKey, editor_path);
}

std::string ReadEditorPath(const std::string& file) {
  return platform::ProfileFile(file).ReadString(PathSection(), kEditorPathKey);
}

}  // namespace rovo::dictionary
