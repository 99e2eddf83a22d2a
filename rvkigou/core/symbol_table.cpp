/*
 * Holds the panel's buttons and groups as constant tables and turns a row into what the rest of
 * the program needs. A click arrives as a button name, FindSymbolByButton turns it into a row, and
 * PostedKeys splits that row's posted text into single messages. GroupOf links a symbol to its
 * group by letter, which AccessibleName uses to build the spoken text. Nothing here changes at run
 * time, so the functions can be called in any order and the references, pointers and spans into
 * the tables stay valid for the whole run.
 */
#include "rvkigou/core/symbol_table.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace rvkigou {
namespace {

// clang-format off
constexpr SymbolGroup kGroups[] = {
    {'A', "数学記号", {0, 322, 111, 49}, {0, 260, 94, 39}},
    {'B', "アルファベット", {0, 420, 127, 161}, {0, 364, 103, 129}},
    {'C', "伏せ字", {0, 372, 137, 47}, {0, 300, 94, 63}},
    {'D', "", {312, -6, 123, 93}, {272, -6, 101, 81}},
    {'E', "カッコ", {0, 118, 231, 97}, {-2, 96, 199, 81}},
    {'F', "カギ", {232, 118, 209, 97}, {200, 96, 170, 81}},
    {'G', "", {0, -6, 311, 123}, {-2, -6, 271, 99}},
    {'H', "星印", {112, 322, 205, 49}, {96, 260, 175, 39}},
    {'I', "指示符", {0, 216, 231, 105}, {0, 176, 199, 83}},
    {'J', "小見出符", {232, 216, 209, 49}, {202, 176, 170, 43}},
    {'K', "矢印", {318, 322, 111, 49}, {272, 260, 99, 39}},
    {'L', "つなぎ符", {232, 272, 209, 49}, {202, 218, 170, 41}},
    {'M', "英文", {138, 372, 303, 215}, {104, 302, 269, 173}},
};

// Symbols that post the same messages type the same cells (＋ and 疑問符,
// ２の点, 小数点 and コンマ ...); each keeps its own button all the same.
constexpr Symbol kSymbols[] = {
    {'A', "＋", "btnTasu", "SpeedButton15", "?", {4, 18, 25, 25}, {4, 14, 20, 20}},
    {'A', "－", "btnHiku", "SpeedButton16", "\\ -", {30, 18, 25, 25}, {26, 14, 20, 20}},
    {'A', "×", "btnKakeru", "SpeedButton17", "*", {56, 18, 25, 25}, {48, 14, 20, 20}},
    {'A', "÷", "btnWaru", "SpeedButton18", "\\ /", {82, 18, 25, 25}, {70, 14, 20, 20}},
    {'B', "外字符", "BtnGaijifu", "SpeedButton19", "@ A", {13, 20, 100, 25}, {9, 16, 80, 20}},
    {'B', "大文字符", "btnOmojifu", "SpeedButton20", "@ 6", {13, 48, 100, 25}, {9, 38, 80, 20}},
    {'B', "小文字符", "btnKomojifu", "SpeedButton21", "@ ^", {13, 76, 100, 25}, {9, 60, 80, 20}},
    {'B', "外引符 開き", "btnGaiinfuHiraki", "SpeedButton22", "{", {13, 104, 100, 25}, {9, 82, 80, 20}},
    {'B', "外引符 閉じ", "btnGaiinfuToji", "SpeedButton44", "}", {13, 132, 100, 25}, {9, 104, 80, 20}},
    {'C', "○", "btnMaru", "SpeedButton5", "\\ 1", {4, 16, 25, 25}, {4, 16, 20, 20}},
    {'C', "△", "btnSankaku", "SpeedButton12", "\\ 2", {30, 16, 25, 25}, {26, 16, 20, 20}},
    {'C', "□", "btnShikaku", "SpeedButton37", "\\ 3", {56, 16, 25, 25}, {48, 16, 20, 20}},
    {'C', "×", "btnBatu", "SpeedButton38", "\\ 4", {82, 16, 25, 25}, {70, 16, 20, 20}},
    {'C', "他", "btnHoka", "SpeedButton39", "\\ 5", {108, 16, 25, 25}, {4, 38, 20, 20}},
    {'D', "１の点", "btn1noten", "SpeedButton45", "↓C0 ↓31", {5, 12, 55, 25}, {3, 12, 45, 20}},
    {'D', "２の点", "btn2noten", "SpeedButton46", "↓C0 ↓32", {5, 38, 55, 25}, {3, 34, 45, 20}},
    {'D', "３の点", "btn3noten", "SpeedButton47", "↓C0 ↓33", {5, 64, 55, 25}, {3, 56, 45, 20}},
    {'D', "４の点", "btn4noten", "SpeedButton48", "↓C0 ↓34", {63, 12, 55, 25}, {51, 12, 45, 20}},
    {'D', "５の点", "btn5noten", "SpeedButton49", "↓C0 ↓35", {63, 38, 55, 25}, {51, 34, 45, 20}},
    {'D', "６の点", "btn6noten", "SpeedButton50", "↓C0 ↓36", {63, 64, 55, 25}, {51, 56, 45, 20}},
    {'E', "第１カッコ開き", "btnDai1KatukoHiraki", "SpeedButton51", "(", {4, 16, 110, 25}, {4, 14, 95, 20}},
    {'E', "第１カッコ閉じ", "btnDai1KatukoToji", "SpeedButton52", ")", {116, 16, 110, 25}, {100, 14, 95, 20}},
    {'E', "第２カッコ開き", "btnDai2KatukoHiraki", "SpeedButton53", "\\ \\ (", {4, 42, 110, 25}, {4, 36, 95, 20}},
    {'E', "第２カッコ閉じ", "btnDai2KatukoToji", "SpeedButton54", "\\ \\ )", {116, 42, 110, 25}, {100, 36, 95, 20}},
    {'E', "２重カッコ開き", "btn2jyuKatukoHiraki", "SpeedButton55", "\\ (", {4, 68, 110, 25}, {4, 58, 95, 20}},
    {'E', "２重カッコ閉じ", "btn2jyuKatukoToji", "SpeedButton56", "\\ )", {116, 68, 110, 25}, {100, 58, 95, 20}},
    {'F', "第１カギ開き", "btnDai1KagiHiraki", "SpeedButton57", "[", {4, 16, 100, 25}, {4, 14, 80, 20}},
    {'F', "第１カギ閉じ", "btnDai1KagiToji", "SpeedButton58", "]", {106, 16, 100, 25}, {86, 14, 80, 20}},
    {'F', "第２カギ開き", "btnDai2KagiHiraki", "SpeedButton59", "\\ \\ [", {4, 42, 100, 25}, {4, 36, 80, 20}},
    {'F', "第２カギ閉じ", "btnDai2KagiToji", "SpeedButton60", "\\ \\ ]", {106, 42, 100, 25}, {86, 36, 80, 20}},
    {'F', "２重カギ開き", "btn2jyuKagiHiraki", "SpeedButton61", "\\ [", {4, 68, 100, 25}, {4, 58, 80, 20}},
    {'F', "２重カギ閉じ", "btn2jyuKagiToji", "SpeedButton62", "\\ ]", {106, 68, 100, 25}, {86, 58, 80, 20}},
    {'G', "感嘆符(！)", "btnKantanfu", "SpeedButton1", "!", {156, 14, 75, 25}, {136, 10, 65, 20}},
    {'G', "疑問符(？)", "btnGimonfu", "SpeedButton2", "?", {80, 14, 75, 25}, {70, 10, 65, 20}},
    {'G', "読点(、)", "btnToten", "SpeedButton3", ",", {232, 14, 75, 25}, {202, 10, 65, 20}},
    {'G', "句点(。)", "btnKuten", "SpeedButton6", ".", {4, 14, 75, 25}, {4, 10, 65, 20}},
    {'G', "数符", "btnSufu", "SpeedButton7", "#", {108, 94, 50, 25}, {108, 76, 40, 20}},
    {'G', "長音(ー)", "btnTyoon", "SpeedButton8", "-", {4, 40, 75, 25}, {4, 32, 65, 20}},
    {'G', "点線", "btnTensen", "SpeedButton9", "↓C0 ↓BE", {156, 40, 75, 25}, {136, 32, 65, 20}},
    {'G', "棒線", "btnBosen", "SpeedButton10", "- -", {80, 40, 75, 25}, {70, 32, 65, 20}},
    {'G', "波線", "btnHasen", "SpeedButton13", "@ _", {232, 40, 75, 25}, {202, 32, 65, 20}},
    {'G', "＆", "btnAnpasando", "SpeedButton33", "&", {30, 94, 25, 25}, {30, 76, 25, 20}},
    {'G', "％", "btnPasent", "SpeedButton34", "%", {4, 94, 25, 25}, {4, 76, 25, 20}},
    {'G', "＃", "btnShapu", "SpeedButton35", "\\ #", {56, 94, 25, 25}, {56, 76, 25, 20}},
    {'G', "＊", "btnAsutarisuku", "SpeedButton36", "\\ *", {82, 94, 25, 25}, {82, 76, 25, 20}},
    {'G', "詩行符", "btnShigyofu", "SpeedButton14", "@ /", {161, 94, 50, 25}, {149, 76, 45, 20}},
    {'G', "文中注記符", "btnTyukifu", "SpeedButton4", "@ :", {214, 94, 80, 25}, {198, 76, 70, 20}},
    {'G', "空欄記号", "btnKuuran", "SpeedButton40", "\\ 6", {80, 68, 75, 25}, {70, 54, 65, 20}},
    {'G', "小数点", "btnSyousuten", "SpeedButton76", "↓C0 ↓32", {156, 68, 75, 25}, {136, 54, 65, 20}},
    {'G', "位取り点", "btnKuraidori", "SpeedButton77", "↓C0 ↓33", {232, 68, 75, 25}, {202, 54, 65, 20}},
    {'G', "中点(・)", "btnTyuten", "SpeedButton23", "↓C0 ↓35", {4, 68, 75, 25}, {4, 54, 65, 20}},
    {'H', "第１星印", "btnDai1Hoshi", "SpeedButton63", "@ *", {4, 18, 65, 25}, {4, 14, 55, 20}},
    {'H', "第２星印", "btnDai2Hoshi", "SpeedButton64", "@ @ *", {70, 18, 65, 25}, {60, 14, 55, 20}},
    {'H', "第３星印", "btnDai3Hoshi", "SpeedButton65", "@ @ @", {136, 18, 65, 25}, {116, 14, 55, 20}},
    {'I', "第１指示符開き", "btnDai1ShijifuHiraki", "SpeedButton66", "<", {4, 18, 110, 25}, {4, 14, 95, 20}},
    {'I', "第１指示符閉じ", "btnDai1ShijifuToji", "SpeedButton67", ">", {116, 18, 110, 25}, {100, 14, 95, 20}},
    {'I', "第２指示符開き", "btnDai2ShijifuHiraki", "SpeedButton68", "\\ <", {4, 46, 110, 25}, {4, 36, 95, 20}},
    {'I', "第２指示符閉じ", "btnDai2ShijifuToji", "SpeedButton69", "\\ >", {116, 46, 110, 25}, {100, 36, 95, 20}},
    {'I', "第３指示符開き", "btnDai3ShijifuHiraki", "SpeedButton70", "\\ \\ <", {4, 74, 110, 25}, {4, 58, 95, 20}},
    {'I', "第３指示符閉じ", "btnDai3ShijifuToji", "SpeedButton71", "\\ \\ >", {116, 74, 110, 25}, {100, 58, 95, 20}},
    {'J', "第１小見出符", "btnDai1Komidashifu", "SpeedButton72", "@ @ 1", {3, 18, 100, 25}, {3, 16, 80, 20}},
    {'J', "第２小見出符", "btnDai2Komidashifu", "SpeedButton73", "@ @ 2", {105, 18, 100, 25}, {85, 16, 80, 20}},
    {'K', "→", "btnMigiYajirushi", "SpeedButton41", "@ >", {34, 18, 25, 25}, {34, 14, 25, 20}},
    {'K', "←", "btnHidariYajirushi", "SpeedButton42", "@ <", {6, 18, 25, 25}, {6, 14, 25, 20}},
    {'K', "←→", "btnRyoYajirushi", "SpeedButton43", "@ - @", {63, 18, 40, 25}, {63, 14, 30, 20}},
    {'L', "第１つなぎ符", "btnDai1Tunagifu", "SpeedButton26", "_", {3, 18, 100, 25}, {3, 18, 80, 20}},
    {'L', "第２つなぎ符", "btnDai2Tunagifu", "SpeedButton75", "@ @ _", {105, 18, 100, 25}, {85, 18, 80, 20}},
    {'M', "セミコロン(；)", "btnESemicoron", "SpeedButton86", ";", {188, 14, 110, 25}, {168, 14, 95, 20}},
    {'M', "斜線(／)", "btnESyasen", "SpeedButton87", "/", {188, 42, 110, 25}, {168, 36, 95, 20}},
    {'M', "イタリック", "btnEItarituku", "SpeedButton88", "@ ;", {188, 70, 110, 25}, {168, 58, 95, 20}},
    {'M', "ダッシュ(－)", "btnEDashu", "SpeedButton89", "@ _", {96, 70, 90, 25}, {86, 58, 80, 20}},
    {'M', "コンマ(，)", "btnEConma", "SpeedButton24", "↓C0 ↓32", {4, 14, 90, 25}, {4, 14, 80, 20}},
    {'M', "ピリオド(．)", "btnEPiriodo", "SpeedButton27", ".", {4, 42, 90, 25}, {4, 36, 80, 20}},
    {'M', "疑問符(？)", "btnEGimonfu", "SpeedButton29", "@ ?", {96, 42, 90, 25}, {86, 36, 80, 20}},
    {'M', "アポストロフィ(’)", "btnEAposutorofi", "SpeedButton28", "↓C0 ↓33", {4, 98, 140, 25}, {4, 80, 120, 20}},
    {'M', "ハイフン(-)", "btnEHaifun", "SpeedButton30", "_", {4, 70, 90, 25}, {4, 58, 80, 20}},
    {'M', "角カッコ(［ )", "btnEKakukatukoHiraki", "SpeedButton31", "@ [", {4, 126, 140, 25}, {4, 102, 120, 20}},
    {'M', "角カッコ( ］)", "btnEKakukatukoToji", "SpeedButton32", "@ ]", {146, 126, 140, 25}, {126, 102, 120, 20}},
    {'M', "インナーコーテーション(‘)", "btnInnacotesyonHiraki", "SpeedButton74", "@ '", {4, 154, 200, 25}, {4, 124, 170, 20}},
    {'M', "インナーコーテーション(’)", "btnInnacotesyonToji", "SpeedButton78", "@ @ '", {4, 182, 200, 25}, {4, 146, 170, 20}},
    {'M', "コロン（：）", "btnECoron", "SpeedButton25", "-", {96, 14, 90, 25}, {86, 14, 80, 20}, "コロン(：)"},
};
// clang-format on

static_assert(std::size(kGroups) == 13);
// The fixed counts stop the build when a row is dropped or added by accident; a deliberate change
// to a table must change its number too. They do not check the contents, so a new symbol's group
// letter still has to match a row of kGroups.
static_assert(std::size(kSymbols) == 81);

// This mark takes several bytes in UTF-8, so it is compared and cut off as a string, never as one
// char.
constexpr std::string_view kKeyDownMark = "↓";
// Stands for the ASCII double quote, which would need escaping inside the table's string literals.
// It is also several bytes long, so it needs its own case in PostedKeys: the plain character case
// would post just its first byte.
constexpr std::string_view kDoubleQuoteMark = "″";

}  // namespace

std::span<const SymbolGroup> SymbolGroups() {
  return kGroups;
}

// The rows come in table order, and FindSymbolByButton returns pointers into this same array, so a
// found symbol can be compared by address with an element of the span.
std::span<const Symbol> Symbols() {
  return kSymbols;
}

// The symbol's letter must be one of those in kGroups, which holds for each row of kSymbols. The
// search result is dereferenced without a test for the end, so a Symbol built elsewhere with
// another letter must not be passed in.
const SymbolGroup& GroupOf(const Symbol& symbol) {
  return *std::find_if(std::begin(kGroups), std::end(kGroups),
                       [&](const SymbolGroup& g) { return g.letter == symbol.group; });
}

// Both sizes of a button lead to the same row: "btnHiku" and "SpeedButton16" each give the minus
// sign of group A. The whole name must match, including case, and one large name does begin with a
// capital B. A name that belongs to no symbol gives null, which callers have to test.
const Symbol* FindSymbolByButton(std::string_view button_name) {
  for (const Symbol& symbol : kSymbols) {
    if (button_name == symbol.large_name || button_name == symbol.small_name) return &symbol;
  }
  return nullptr;
}

// Splits the posted text at blanks and makes one message of each token, in order. "↓C0 ↓31" gives
// two key-downs, 0xC0 and 0x31, while "@ - @" gives three characters. Since the blank is the
// separator, a blank itself cannot be posted this way.
std::vector<PostedKey> PostedKeys(const Symbol& symbol) {
  std::vector<PostedKey> keys;
  std::string_view rest = symbol.posted;
  while (!rest.empty()) {
    // The last token has no blank after it, so find returns npos and the minimum makes the token
    // run to the end of the text.
    const size_t end = std::min(rest.find(' '), rest.size());
    const std::string_view token = rest.substr(0, end);
    rest.remove_prefix(std::min(end + 1, rest.size()));
    // A leading or doubled blank yields an empty token, and token[0] below needs at least one
    // character. The skip has to follow remove_prefix, or the loop would never advance.
    if (token.empty()) continue;
    // The marks are tested before the plain character case, which would otherwise take their first
    // byte as the character.
    if (token.starts_with(kKeyDownMark)) {
      // strtoul needs text that ends in NUL, which a string_view does not promise, so the digits
      // are copied.
      const std::string hex(token.substr(kKeyDownMark.size()));
      // The digits are read as hexadecimal, so "C0" becomes 192. The cast keeps the low eight
      // bits, so a code has to fit in two digits, and a mark without digits gives 0.
      keys.push_back(
          {PostedKey::kKeyDown, static_cast<uint8_t>(std::strtoul(hex.c_str(), nullptr, 16))});
    } else if (token == kDoubleQuoteMark) {
      keys.push_back({PostedKey::kCharacter, '"'});
    } else {
      // Just the first byte counts: "ab" written without a blank would post "a" alone, so each
      // character needs a token of its own.
      keys.push_back({PostedKey::kCharacter, static_cast<uint8_t>(token[0])});
    }
  }
  return keys;
}

// The group tells equal captions apart: "×" is spoken as "×, 数学記号" in group A and "×, 伏せ字" in
// group C. The general caption is used even where small_caption differs, so both sizes of a button
// have the same name.
std::string AccessibleName(const Symbol& symbol) {
  const char* group = GroupOf(symbol).caption;
  std::string name = symbol.caption;
  // Groups D and G have an empty caption; without this test their symbols would end in a stray
  // comma.
  if (*group) name += std::string(", ") + group;
  return name;
}

}  // namespace rvkigou
