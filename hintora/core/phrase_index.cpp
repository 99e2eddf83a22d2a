/*
 * Sorts the phrases and drops duplicates once at construction; lookups and edits then rely on that
 * order and find their place by binary search. Add and Remove shift the positions behind the
 * change, so a Range taken earlier no longer fits.
 */
#include "hintora_word_file.h"

#include <algorithm>

namespace hintora {

PhraseIndex::PhraseIndex(std::vector<std::string> phrases) : phrases_(std::move(phrases)) {
  std::sort(phrases_.begin(), phrases_.end());
  // unique drops only neighbouring equals, so the sort has to come first.
  phrases_.erase(std::unique(phrases_.begin(), phrases_.end()), phrases_.end());
}

PhraseIndex::Range PhraseIndex::Matching(std::string_view prefix) const {
  // Every phrase with the prefix sorts at or after it, and before any phrase
  // that sorts after it without starting with it.
  const auto first = std::lower_bound(phrases_.begin(), phrases_.end(), prefix);
  // From first on, the matches come before everything else. With AB, KA, KARE, NO and the prefix
  // KA this gives 1 and 3; without a match both ends are equal.
  const auto last = std::partition_point(first, phrases_.end(), [prefix](const std::string& p) {
    return std::string_view(p).starts_with(prefix);
  });
  return {static_cast<size_t>(first - phrases_.begin()),
          static_cast<size_t>(last - phrases_.begin())};
}

bool PhraseIndex::Add(const std::string& phrase) {
  const auto at = std::lower_bound(phrases_.begin(), phrases_.end(), phrase);
  if (at != phrases_.end() && *at == phrase) return false;
  phrases_.insert(at, phrase);
  return true;
}

bool PhraseIndex::Remove(std::string_view phrase) {
  const auto at = std::lower_bound(phrases_.begin(), phrases_.end(), phrase);
  if (at == phrases_.end() || *at != phrase) return false;
  phrases_.erase(at);
  return true;
}

bool PhraseIndex::Contains(std::string_view phrase) const {
  return std::binary_search(phrases_.begin(), phrases_.end(), phrase);
}

}  // namespace hintora
