#include "rovo/core/window/window_messages.h"

#include <algorithm>
#include <filesystem>

#include "platform/file_error.h"
#include "platform/safe_file.h"
#include "protocols/dictionary.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/document/vka_format.h"
#include "rovo/core/services/delete_buffer.h"

namespace rovo {
namespace {

constexpr int kRomajiMethod = 2;

}  // namespace

void SymbolTyping::Start(BrailleDocument& document) {
  if (!saved_method_) saved_method_ = document.InputMethod();
  document.SetInputMethod(kRomajiMethod);
}

bool SymbolTyping::End(BrailleDocument& document) {
  if (!saved_method_) return false;
  document.SetInputMethod(*saved_method_);
  saved_method_.reset();
  return true;
}

std::optional<char> JapaneseLayoutCharacter(unsigned vk) {
  // Virtual key codes of digits and letters equal the ASCII codes of '0' to '9' and 'A' to 'Z'.
  // Letters become lower case because no Shift is assumed: 0x41 gives 'a'.
  if (vk >= '0' && vk <= '9') return static_cast<char>(vk);
  if (vk >= 'A' && vk <= 'Z') return static_cast<char>(vk - 'A' + 'a');
  if (vk == 0x20) return ' ';
  switch (vk) {
    case 0xBA:
      return ':';
    case 0xBB:
      return ';';
    case 0xBC:
      return ',';
    case 0xBD:
      return '-';
    case 0xBE:
      return '.';
    case 0xBF:
      return '/';
    case 0xC0:
      return '@';
    case 0xDB:
      return '[';
    case 0xDC:
    // Two physical keys share the backslash, so both codes lead to the same character.
    case 0xE2:
      return '\\';
    case 0xDD:
      return ']';
    case 0xDE:
      return '^';
    default:
      return std::nullopt;
  }
}

std::optional<std::string> CopyStringForInputSupport(const BrailleDocument& document) {
  const std::string& copy = document.CurrentCopyString();
  if (copy.empty()) return std::nullopt;
  return copy;
}

std::optional<std::string> PopDeletedLineForInputSupport(DeleteBuffer& buffer) {
  std::optional<std::vector<std::string>> group = buffer.PopLineGroup();
  // The group has already left the buffer at this point, so its remaining lines are gone for the
  // caller as well.
  if (!group || group->empty()) return std::nullopt;
  return group->front();
}

std::optional<dictionary::SearchHit> ReadSearchHit(const std::string& folder) {
  const std::string file = folder + protocols::dictionary::kHitFileName;
  std::error_code ignored;
  if (!std::filesystem::is_regular_file(file, ignored)) return std::nullopt;
  dictionary::SearchHit hit = dictionary::ReadSearchHit(file);
  if (hit.path.empty()) return std::nullopt;
  hit.page = std::max(hit.page, 0);
  hit.line = std::max(hit.line, 0);
  return hit;
}

std::optional<size_t> PagesInBook(const std::string& path) {
  std::string bytes;
  platform::FileError error;
  if (!platform::ReadWholeFile(path, bytes, error)) return std::nullopt;
  VkaLayout layout;
  if (!ParseVkaLayout(bytes, layout)) return std::nullopt;
  size_t lines = 0;
  // Lines are counted behind the header; their text is not kept.
  ForEachVkaLine(std::string_view(bytes).substr(kVkaHeaderSize), [&](std::string&&) { ++lines; });
  // Rounds up, so a partly filled last page counts: 26 lines at 25 per page give (26 + 24) / 25 =
  // 2, and 0 lines give 24 / 25 = 0.
  return (lines + layout.lines_per_page - 1) / layout.lines_per_page;
}

}  // namespace rovo
