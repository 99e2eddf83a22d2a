#include "rovo/core/screen/accessible_text.h"

#include "platform/codec.h"
#include "rovo/core/screen/display_list.h"

namespace rovo::screen {
namespace {

// The input methods by number, as the settings name them.
std::u16string_view InputMethodName(int method) {
  switch (method) {
    case 0:
      return u"６点(ローマ字)";
    case 1:
      return u"英数カナ";
    case 2:
      return u"ローマ字";
    case 3:
      return u"６点(カナ)";
    default:
      return u"";
  }
}

std::u16string Number(size_t n) {
  std::u16string out;
  for (char c : std::to_string(n)) out += static_cast<char16_t>(c);
  return out;
}

}  // namespace

// For example, cell 'B' has dots 1 and 2, which is bit value 3, and gives U+2803.
char16_t BraillePattern(unsigned char cell) {
  // The cell table numbers dots as Unicode does: bit k is dot k + 1.
  return static_cast<char16_t>(0x2800 + DotsOfCell(cell));
}

std::u16string BraillePatterns(std::string_view cells) {
  std::u16string out;
  out.reserve(cells.size());
  for (char c : cells) out += BraillePattern(static_cast<unsigned char>(c));
  return out;
}

namespace {

bool IsKana(char16_t ch) {
  return (ch >= u'ぁ' && ch <= u'ゖ') || (ch >= u'ァ' && ch <= u'ヺ');
}

// The voicing cells before a voiced kana (dot 5, or dots 4 5 before a
// contracted sound) read as "゛", the semi-voicing cells (dot 6, dots 4 6)
// as "゜": a reader would otherwise speak a braille pattern inside kana.
char16_t VoicingMark(char16_t pattern) {
  switch (pattern) {
    case u'⠐':
    case u'⠘':
      return u'゛';
    case u'⠠':
    case u'⠨':
      return u'゜';
    default:
      return 0;
  }
}

}  // namespace

std::u16string ReadableScreenText(std::u16string_view screen_text) {
  std::u16string out(screen_text);
  for (size_t i = 0; i < out.size(); ++i) {
    if (!IsCellGlyph(out[i])) continue;
    const char16_t pattern = BraillePattern(CellOfGlyph(out[i]));
    const char16_t mark = i + 1 < out.size() && IsKana(out[i + 1]) ? VoicingMark(pattern) : 0;
    out[i] = mark ? mark : pattern;
  }
  return out;
}

std::u16string AccessibleStatus(const TitleFields& f) {
  std::u16string out = Number(f.caret_page) + u"ページ " + Number(f.line_in_page + 1) + u"行 " +
                       Number(f.column + 1) + u"マス";
  const std::u16string_view method = InputMethodName(f.input_method);
  // A method number outside 0 to 3 has no name, and then its code is left out too.
  if (!method.empty()) {
    out += u" ";
    out += method;
    out += u" ";
    out += platform::Utf8ToUtf16(InputMethodCode(f.input_method, f.follow_level, f.six_dot_layout));
  }
  // Read-only takes precedence over the insert state.
  out += f.read_only ? u" 書込不可" : f.insert_mode == 1 ? u" 挿入" : u" 上書";
  if (f.modified) out += u" 変更あり";
  return out;
}

AccessibleChanges CompareViews(const AccessibleView& before, const AccessibleView& after) {
  // A changed line also reports the caret as changed, even at the same offset.
  return {before.line != after.line, before.caret != after.caret || before.line != after.line,
          before.name != after.name, before.description != after.description};
}

}  // namespace rovo::screen
