// The messages other programs send to an editor window, as behaviour: the
// symbol panel's typing burst, the input-support library's requests for the
// copy string and the last deleted line, and the dictionary tool's search hit.
// Their numbers are the peers' contracts in protocols/.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "rovo/core/companions/dictionary/dictionary_protocol.h"

namespace rovo {

class BrailleDocument;
class DeleteBuffer;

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

// The current copy string, when there is one.
std::optional<std::string> CopyStringForInputSupport(const BrailleDocument& document);
// Pops the last group of the delete buffer; its first line when it had lines.
std::optional<std::string> PopDeletedLineForInputSupport(DeleteBuffer& buffer);

// The hit the dictionary tool left in its hit file in the folder (page and
// line 0 where the file gives none or a negative number). Nothing when the
// file is missing or names no file.
std::optional<dictionary::SearchHit> ReadSearchHit(const std::string& folder);
// The number of pages of the book at path; nothing when it cannot be read
// or is not a VKA book.
std::optional<size_t> PagesInBook(const std::string& path);

}  // namespace rovo
