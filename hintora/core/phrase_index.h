// PhraseIndex: phrases kept sorted by their bytes, without duplicates, so
// that the phrases starting with a prefix are one run found by two binary
// searches, however many phrases there are.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hintora {

class PhraseIndex {
 public:
  PhraseIndex() = default;
  explicit PhraseIndex(std::vector<std::string> phrases);

  struct Range {
    size_t first = 0;
    size_t last = 0;  // one past the end
    size_t size() const { return last - first; }
  };
  // The run of phrases that start with the prefix (all of them for "").
  Range Matching(std::string_view prefix) const;

  // False when the phrase was there already (Add) or was not (Remove).
  bool Add(const std::string& phrase);
  bool Remove(std::string_view phrase);
  bool Contains(std::string_view phrase) const;

  size_t size() const { return phrases_.size(); }
  const std::string& operator[](size_t i) const { return phrases_[i]; }
  const std::vector<std::string>& phrases() const { return phrases_; }

 private:
  std::vector<std::string> phrases_;
};

}  // namespace hintora
