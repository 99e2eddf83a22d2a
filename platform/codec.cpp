#include "platform/codec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

namespace platform {
namespace {

// One converter per direction, opened once; iconv handles are not thread-safe,
// so each use is serialised.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts in; on an invalid or unmappable sequence emits `replacement` and
  // skips the input unit that starts there.
  template <typename SkipFn>
  std::string Run(std::string_view in, std::string_view replacement, SkipFn unit_length) {
    std::lock_guard lock(mutex_);
    std::string out;
    // A converter that could not be opened yields an empty string for any input.
    if (cd_ == reinterpret_cast<iconv_t>(-1)) return out;
    // The handle is shared, so any state left by an earlier run is cleared first.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    out.resize(in.size() * 4 + 16);
    char* src = const_cast<char*>(in.data());
    size_t src_left = in.size();
    char* dst = out.data();
    size_t dst_left = out.size();
    while (src_left > 0) {
      size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
      // Any result but -1 means that the whole input was consumed.
      if (r != static_cast<size_t>(-1)) break;
      if (errno == E2BIG) {
        // Resizing may move the buffer, so the write position is kept as an offset and dst is
        // rebuilt from it.
        size_t used = dst - out.data();
        out.resize(out.size() * 2);
        dst = out.data() + used;
        dst_left = out.size() - used;
        continue;
      }
      // EILSEQ or EINVAL: replace one unit and go on.
      size_t skip = std::min<size_t>(unit_length(static_cast<unsigned char>(*src)), src_left);
      src += skip;
      src_left -= skip;
      size_t used = dst - out.data();
      if (dst_left < replacement.size() + 8) {
        out.resize(out.size() * 2 + replacement.size());
        dst = out.data() + used;
        dst_left = out.size() - used;
      }
      for (char c : replacement) {
        *dst++ = c;
        --dst_left;
      }
      iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(dst - out.data());
    return out;
  }

 private:
  iconv_t cd_;
  std::mutex mutex_;
};

Converter& SjisToUtf8Converter() {
  // The handle is opened on first use; the language makes this safe when several threads arrive at
  // once.
  static Converter c("UTF-8", "CP932");
  return c;
}
Converter& Utf8ToSjisConverter() {
  static Converter c("CP932", "UTF-8");
  return c;
}

// Goes by the lead byte alone. Bytes that can't start a sequence count as 1, so a caller skipping
// by this length always moves on.
size_t Utf8SequenceLength(unsigned char b) {
  if (b < 0x80) return 1;
  if ((b & 0xE0) == 0xC0) return 2;
  if ((b & 0xF0) == 0xE0) return 3;
  if ((b & 0xF8) == 0xF0) return 4;
  return 1;
}

}  // namespace

std::string SjisToUtf8(std::string_view sjis) {
  return SjisToUtf8Converter().Run(sjis, "\xEF\xBF\xBD", [](unsigned char) { return 1; });
}

std::string Utf8ToSjis(std::string_view utf8) {
  return Utf8ToSjisConverter().Run(utf8, "?", Utf8SequenceLength);
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    unsigned char b = utf8[i];
    size_t len = Utf8SequenceLength(b);
    char32_t cp = 0xFFFD;
    if (len == 1 && b < 0x80) {
      cp = b;
    } else if (len > 1 && i + len <= utf8.size()) {
      // The shift keeps the payload bits of the lead byte. For 点 (E7 82 B9) len is 3, the mask is
      // 0x0F and cp starts as 7; the next bytes make it 0x1C2 and then 0x70B9.
      cp = b & (0x7F >> len);
      bool ok = true;
      for (size_t k = 1; k < len; ++k) {
        unsigned char c = utf8[i + k];
        if ((c & 0xC0) != 0x80) {
          ok = false;
          // Only the bytes before the wrong one are used up, so that one is read again as a new
          // start: E7 41 42 gives U+FFFD, then A and B.
          len = k;
          break;
        }
        cp = (cp << 6) | (c & 0x3F);
      }
      if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    } else {
      // A stray byte, or a lead byte whose sequence runs past the end, is replaced alone; E7 82 at
      // the end gives two U+FFFD.
      len = 1;
    }
    if (cp >= 0x10000) {
      // Splits the value into a surrogate pair: U+1F600 leaves 0xF600, whose upper bits give D83D
      // and lower ten bits DE00.
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
    i += len;
  }
  return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  // Three bytes per unit is the most needed, as a surrogate pair takes four bytes for two units.
  out.reserve(utf16.size() * 3);
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t cp = utf16[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      // A surrogate without its partner has no UTF-8 form.
      cp = 0xFFFD;
    }
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::u16string SjisToUtf16(std::string_view sjis) {
  return Utf8ToUtf16(SjisToUtf8(sjis));
}

std::string Utf16ToSjis(std::u16string_view utf16) {
  return Utf8ToSjis(Utf16ToUtf8(utf16));
}

size_t SjisPrefixLength(std::string_view s, size_t max_bytes) {
  size_t i = 0;
  while (i < s.size()) {
    size_t len = IsSjisLeadByte(static_cast<unsigned char>(s[i])) ? 2 : 1;
    if (i + len > max_bytes) break;
    i += len;
  }
  // A lead byte at the very end counts as two and can carry i one past the string, so the result
  // is capped.
  return std::min(i, s.size());
}

std::u16string KeyBytesToUtf16(std::string_view keys) {
  std::u16string text;
  text.reserve(keys.size());
  for (char c : keys) {
    const auto b = static_cast<unsigned char>(c);
    text.push_back(b >= 0xA1 && b <= 0xDF ? static_cast<char16_t>(0xFF61 + (b - 0xA1)) : b);
  }
  return text;
}

char KeyByteOf(char16_t ch) {
  if (ch >= 0x20 && ch <= 0x7E) return static_cast<char>(ch);
  if (ch >= 0xFF61 && ch <= 0xFF9F) return static_cast<char>(0xA1 + (ch - 0xFF61));
  return 0;
}

}  // namespace platform
