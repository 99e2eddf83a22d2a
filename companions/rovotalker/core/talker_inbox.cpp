/*
 * Rebuilds a text from single-character messages and prepares it for speech. Take collects
 * Shift-JIS bytes and hands the text over at its last character; SpeakableText turns such a text
 * into UTF-8 with words for the braille signs.
 */
#include "companions/rovotalker/core/talker_inbox.h"

#include <algorithm>
#include <cmath>

#include "platform/codec.h"
#include "protocols/talker.h"

namespace talker {

using namespace protocols::talker;

namespace {

// The cell codes by dots: index bit k is dot k + 1.
constexpr char kCellByDots[] = " A1B'K2L@CIF/MSP\"E3H9O6R^DJG>NTQ,*5<-U8V.%[$+X!&;:4\\0Z7(_?W]#Y)=";

// Expects a glyph from U+E000 to U+E03F. U+E021 gives the cell 'A', found at index 1, so only bit
// 0 is set and the result is "１の点".
std::u16string DotNumbers(char16_t glyph) {
  const char cell = static_cast<char>(0x20 + (glyph - 0xE000));
  const char* found = std::find(std::begin(kCellByDots), std::end(kCellByDots) - 1, cell);
  const int dots = static_cast<int>(found - kCellByDots);
  if (dots == 0 || dots >= 64) return u"マスあけ";
  std::u16string text;
  for (int dot = 0; dot < 6; ++dot) {
    if (dots & (1 << dot)) text += static_cast<char16_t>(u'１' + dot);
  }
  return text + u"の点";
}

}  // namespace

std::optional<std::string> TalkerInbox::Take(uint64_t wparam, int64_t lparam) {
  if (wparam == kWholeText || wparam == kFirstCharacter) {
    collecting_.clear();
    open_ = true;
  }
  if (!open_ || wparam > kLastCharacter) return std::nullopt;
  const auto code = static_cast<uint32_t>(lparam) & 0xFFFF;
  // A two-byte character comes with its lead byte high: 0x82A0 adds 0x82, then 0xA0.
  if (code > 0xFF) collecting_ += static_cast<char>(code >> 8);
  collecting_ += static_cast<char>(code & 0xFF);
  if (wparam == kWholeText || wparam == kLastCharacter) {
    open_ = false;
    return std::move(collecting_);
  }
  return std::nullopt;
}

std::string SpeakableText(const std::string& sjis) {
  const std::u16string text = platform::SjisToUtf16(sjis);
  std::u16string spoken;
  for (char16_t ch : text) {
    if (ch >= 0xE000 && ch < 0xE040) {
      spoken += DotNumbers(ch);
      spoken += u'、';
    } else if (ch == u'□') {
      spoken += u"マスあけ、";
    } else {
      spoken += ch;
    }
  }
  return platform::Utf16ToUtf8(spoken);
}

int WordsPerMinute(int speed) {
  speed = std::clamp(speed, kSlowestSpeed, kFastestSpeed);
  // Each step changes the rate by a fifth: speed 1 gives 84, 5 gives 175 and 9 gives 363.
  return static_cast<int>(std::lround(175.0 * std::pow(1.2, speed - kUsualSpeed)));
}

}  // namespace talker
