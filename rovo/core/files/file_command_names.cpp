/*
 * Works out the folders and names the file commands use: where books are kept, what an untitled
 * book or a print copy is called, and which extension a saved file gets. The rest turns the result
 * of starting a program into a code and that code into a message. Most of it only builds text, but
 * NewBookFolder and PrintCopyFolder also create their folder, and MatchingNameIgnoringCase reads
 * the disk.
 */
#include "rovo/core/files/file_command_names.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/process_paths.h"
#include "protocols/print_handover.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/settings/program_paths.h"

namespace rovo {

std::string DocumentDataFolder(const OptionStore& options) {
  std::string folder = options.DataFolder();
  if (folder.empty()) return DefaultDataFolder();
  folder = AbsolutePath(folder);
  // UntitledName and others append a name directly, so the folder is given its closing slash here.
  if (!folder.ends_with('/')) folder += '/';
  return folder;
}

std::string NewBookFolder(const OptionStore& options) {
  const std::string folder = DocumentDataFolder(options);
  // If the data folder cannot be made, the home folder serves instead, so a new book still has a
  // place.
  if (platform::MakeFolders(folder)) return folder;
  return FolderWithSeparator(platform::HomeFolder() + "/");
}

namespace {

std::string Lowered(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

std::string MatchingNameIgnoringCase(const std::string& path) {
  std::error_code error;
  // An exact name wins at once, even if others differ from it only in case.
  if (std::filesystem::exists(path, error)) return path;
  const std::string folder = FolderOf(path);
  const std::string wanted = Lowered(FileNameOf(path));
  std::string found;
  std::filesystem::directory_iterator it(folder, error), end;
  // A folder that cannot be read sets error at once, the loop does not run, and the path comes
  // back as given.
  for (; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // Only regular files count, so a folder whose name matches neither answers nor makes the name
    // ambiguous.
    if (Lowered(name) != wanted || !it->is_regular_file(error)) continue;
    if (!found.empty()) return path;  // more than one: no guess
    found = FolderWithSeparator(path) + name;
  }
  return found.empty() ? path : found;
}

std::string UntitledName(const std::string& folder, int number) {
  std::string path = folder;
  if (!path.empty() && !path.ends_with('/')) path += '/';
  return path + kUntitledStem + std::to_string(number) + ".vka";
}

std::string PrintCopyFolder() {
  std::string folder = platform::CacheFolder() + "print/";
  // The mode 0700 asks for a folder that only its owner can enter, as it holds copies of
  // documents.
  platform::MakeFolders(folder, 0700);
  return folder;
}

std::string PrintCopyPath(const std::tm& t) {
  char stamp[32];
  // std::tm counts years from 1900 and months from 0, hence the two additions. Padding with zeros
  // keeps the stamp at 14 digits for a four-digit year, so names sort by time.
  std::snprintf(stamp, sizeof stamp, "%4.4d%2.2d%2.2d%2.2d%2.2d%2.2d", t.tm_year + 1900,
                t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
  return PrintCopyFolder() + protocols::print_handover::kCopyPrefix + stamp +
         protocols::print_handover::kCopyExtension;
}

std::string PrintCopyPath() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return PrintCopyPath(local);
}

std::string SaveTargetPath(const std::string& chosen) {
  const std::string extension = ExtensionOf(chosen);
  if (extension.empty()) return chosen + ".vka";
  // "book." already has its dot, so only "vka" is added; "book" gets ".vka", and "book.txt" is
  // kept.
  if (extension == ".") return chosen + "vka";
  return chosen;
}

namespace {

// `upper` must be in capitals with its dot, since only the path's side is raised: .vka, .Vka and
// .VKA all match ".VKA".
bool HasExtension(const std::string& path, std::string_view upper) {
  std::string extension = ExtensionOf(path);
  for (char& c : extension) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return extension == upper;
}

}  // namespace

bool HasVkaExtension(const std::string& path) {
  return HasExtension(path, ".VKA");
}

bool HasPefExtension(const std::string& path) {
  return HasExtension(path, ".PEF");
}

int StartResultCode(const platform::SpawnResult& result) {
  // Tested first, as `error` tells something only when the start failed.
  if (result.started()) return 33;
  switch (result.error) {
    case ENOENT:
      return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
      return 3;
    case EMFILE:
    case ENFILE:
      return 4;
    case ENOMEM:
    case EAGAIN:
      return 8;
    case EACCES:
      return 5;
    case ENOEXEC:
      return 11;
    default:
      return 31;
  }
}

std::string StartFailureText(int code, const std::string& name) {
  switch (code) {
    case 0:
      return "システムのメモリが足りない可能性があります。";
    case 3:
      return "パスが見つかりませんでした。";
    case 4:
      return "オープンしているファイルが多すぎます。";
    case 8:
      return "メモリ不足のため" + name + "を起動できませんでした。";
    // Codes without a text of their own, such as 2, 5, 11 and 31 from StartResultCode, are all
    // reported as the program not being found.
    default:
      return name + "が見つかりませんでした。";
  }
}

}  // namespace rovo
