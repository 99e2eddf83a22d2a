/*
 * Decides which names a filter shows, how the file-name field splits into items, and what OK makes
 * of them. DecideOk chains the helpers: SplitCommaText cuts the field, then NamePart and
 * IsPlainFileName judge each item. The functions keep no state and do not check the disk, so an
 * accepted path need not exist. Splitting works on bytes, which suits UTF-8 because its multi-byte
 * sequences contain no ASCII separators.
 */
#include "pindor/rules.h"

#include "platform/codec.h"

namespace pindor {
namespace {

// Folds ASCII letters only; "é" and "É" stay different.
char16_t Fold(char16_t c) {
  return (c >= u'a' && c <= u'z') ? c - (u'a' - u'A') : c;
}

// Compares UTF-16 units, so a character stored as a surrogate pair needs two "?".
bool WildMatch(std::u16string_view mask, std::u16string_view name) {
  // Iterative matcher with one backtrack point per "*".
  size_t m = 0, n = 0, star = std::u16string_view::npos, resume = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == u'?' || Fold(mask[m]) == Fold(name[n]))) {
      ++m;
      ++n;
    } else if (m < mask.size() && mask[m] == u'*') {
      star = m++;
      resume = n;
    } else if (star != std::u16string_view::npos) {
      // Lets the last "*" take one more character and retries. For "a*c" on "abcc" the star first
      // takes nothing, then "b", then "bc", and the final "c" matches.
      m = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == u'*') ++m;
  return m == mask.size();
}

bool NeedsQuotes(std::string_view item) {
  return item.find_first_of(" ,") != std::string_view::npos;
}

}  // namespace

// Empty pieces match nothing, so an empty mask list hides every name.
bool MaskMatches(std::string_view masks, std::string_view name) {
  std::u16string wide_name = platform::Utf8ToUtf16(name);
  size_t start = 0;
  while (start <= masks.size()) {
    size_t end = masks.find(';', start);
    if (end == std::string_view::npos) end = masks.size();
    std::string_view mask = masks.substr(start, end - start);
    while (!mask.empty() && mask.front() == ' ') mask.remove_prefix(1);
    while (!mask.empty() && mask.back() == ' ') mask.remove_suffix(1);
    // "*.*" also means names without a point, as everyone expects it to.
    if (mask == "*.*" || (!mask.empty() && WildMatch(platform::Utf8ToUtf16(mask), wide_name))) {
      return true;
    }
    start = end + 1;
  }
  return false;
}

std::vector<std::string> SplitCommaText(std::string_view text) {
  std::vector<std::string> items;
  std::string current;
  // any remembers that quotes were seen, so a quoted empty item is kept while the gap in "a,,b" is
  // dropped.
  bool quoted = false, any = false;
  for (char c : text) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (c == ',' && !quoted) {
      if (any || !current.empty()) items.push_back(current);
      current.clear();
      any = false;
    } else {
      current += c;
    }
  }
  if (any || !current.empty()) items.push_back(current);
  return items;
}

std::string JoinCommaText(const std::vector<std::string>& items) {
  std::string text;
  for (const std::string& item : items) {
    if (!text.empty()) text += ',';
    text += NeedsQuotes(item) ? '"' + item + '"' : item;
  }
  return text;
}

std::string NamePart(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

bool IsPlainFileName(std::string_view name) {
  return !name.empty() && name.find_first_of("\\/:,;*?\"<>|") == std::string_view::npos;
}

std::string MasksOf(std::string_view entry) {
  size_t bar = entry.find('|');
  return std::string(bar == std::string_view::npos ? entry : entry.substr(bar + 1));
}

std::string DescriptionOf(std::string_view entry) {
  return std::string(entry.substr(0, entry.find('|')));
}

OkDecision DecideOk(std::string_view field_text, std::string_view folder) {
  OkDecision decision;
  if (field_text.empty()) return decision;
  std::vector<std::string> items = SplitCommaText(field_text);
  // Text such as "," yields no items and is treated as a mask.
  bool plain = !items.empty();
  // Only the last part is judged, so "sub/a.txt" passes and is joined to the folder.
  for (const std::string& item : items) plain = plain && IsPlainFileName(NamePart(item));
  if (!plain) {
    decision.outcome = OkOutcome::kUseAsMask;
    return decision;
  }
  std::string base(folder);
  // "/tmp/" becomes "/tmp", but the root keeps its slash.
  if (base.size() > 1 && base.back() == '/') base.pop_back();
  if (base.empty()) return decision;
  for (const std::string& item : items) {
    // front() needs a non-empty item, which the plain check above guarantees.
    if (item.front() == '/') {
      decision.files.push_back(item);
    } else {
      decision.files.push_back(base == "/" ? "/" + item : base + "/" + item);
    }
  }
  decision.folder = base;
  decision.outcome = OkOutcome::kAccept;
  return decision;
}

}  // namespace pindor
