// The messages other programs send to an editor window, as behaviour: the
// symbol panel's typing burst, the input-support library's requests for the
// copy string and the last deleted line, and the dictionary tool's search hit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace rovo {

class BrailleDocument;
class DeleteBuffer;

inline constexpr uint32_t kSymbolTypingStartMessage = 0x429;
inline constexpr uint32_t kSymbolTypingEndMessage = 0x42A;
inline constexpr uint32_t kInputSupportCopyStringMessage = 0x43C;
inline constexpr uint32_t kInputSupportDeletedLineMessage = 0x43D;
inline constexpr uint32_t kDictionaryRaiseMessage = 0x5F9;
inline constexpr uint32_t kDictionarySearchHitMessage = 0x5FA;
inline constexpr uint32_t kPostedKeyDown = 0x100;
inline constexpr uint32_t kPostedKeyUp = 0x101;
inline constexpr uint32_t kPostedCharacter = 0x102;

inline constexpr const char* kSearchHitFile = "__ROVO.TMP";

// While the symbol panel types, the document is in romaji input; the method
// in force before comes back at the end. A second start before the end keeps
// the first saved method, so that romaji is never "restored" over it.
class SymbolTyping {
 public:
  void Start(BrailleDocument& document);
  // False when no typing had started.
  bool End(BrailleDocument& document);
  bool active() const { return saved_method_.has_value(); }

 private:
  std::optional<int> saved_method_;
};

// The character a posted key-down types on the Japanese keyboard layout with
// no modifier held; nothing for a key that types none.
std::optional<char> JapaneseLayoutCharacter(unsigned vk);

// 0x43C: the current copy string, when there is one.
std::optional<std::string> CopyStringForInputSupport(const BrailleDocument& document);
// 0x43D: pops the last group of the delete buffer; its first line when it had lines.
std::optional<std::string> PopDeletedLineForInputSupport(DeleteBuffer& buffer);

// The hit the dictionary tool left in "__ROVO.TMP" (path in UTF-8; page and
// line counted from 1, page 0 when it names no place). Nothing when the file
// is missing or names no file.
struct SearchHit {
  std::string path;
  int page = 0;
  int line = 0;
};
std::optional<SearchHit> ReadSearchHit(const std::string& folder);
// The number of pages of the book at path; nothing when it cannot be read
// or is not a VKA book.
std::optional<size_t> PagesInBook(const std::string& path);

}  // namespace rovo
