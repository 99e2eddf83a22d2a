// The piece walk of sentence_pieces.h, a template so that it costs no call.
#pragma once

namespace rovo::transcription {

inline size_t Utf8Length(unsigned char b) {
  if (b >= 0xF0 && b < 0xF8) return 4;
  if (b >= 0xE0) return b < 0xF0 ? 3 : 1;
  if (b >= 0xC0) return 2;
  return 1;
}

namespace pieces {

inline bool Is(std::string_view text, size_t at, std::string_view mark) {
  return text.compare(at, mark.size(), mark) == 0;
}
// Only these bytes start a mark the walk looks for.
inline bool MayBeMark(unsigned char b) {
  return b == 0xE3 || b == 0xEF || b == '!' || b == '?' || b == ')';
}
inline bool EndsSentence(std::string_view t, size_t at) {
  return Is(t, at, "。") || Is(t, at, "！") || Is(t, at, "？") || t[at] == '!' || t[at] == '?';
}
inline bool Closes(std::string_view t, size_t at) {
  return Is(t, at, "」") || Is(t, at, "』") || Is(t, at, "）") || t[at] == ')';
}

}  // namespace pieces

template <typename Fn>
void ForEachSentencePiece(std::string_view utf8, Fn&& fn) {
  size_t start = 0;
  size_t comma = 0;  // just after the last 、 of the piece, 0 for none
  bool ended = false;
  size_t at = 0;
  while (at < utf8.size()) {
    size_t length = Utf8Length(static_cast<unsigned char>(utf8[at]));
    if (at + length > utf8.size()) length = utf8.size() - at;
    const bool mark = pieces::MayBeMark(static_cast<unsigned char>(utf8[at]));
    if (ended && !(mark && (pieces::Closes(utf8, at) || pieces::EndsSentence(utf8, at)))) {
      fn(utf8.substr(start, at - start));
      start = at;
      comma = 0;
      ended = false;
    }
    if (at + length - start > kLongestPiece) {
      size_t cut = comma > start ? comma : at;
      fn(utf8.substr(start, cut - start));
      start = cut;
      comma = 0;
    }
    if (mark && pieces::EndsSentence(utf8, at)) ended = true;
    if (mark && pieces::Is(utf8, at, "、")) comma = at + length;
    at += length;
  }
  if (start < utf8.size()) fn(utf8.substr(start));
}

}  // namespace rovo::transcription
