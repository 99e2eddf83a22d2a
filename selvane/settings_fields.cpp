/*
 * Holds the constant tables from which the dialogs build their rows, and the rules that decide
 * whether a typed value may be stored. The two page getters hand out references to these tables,
 * which live as long as the program, so a control can keep a reference to its Field. A check
 * returns the accepted value or an empty string on success, and otherwise a complete Japanese
 * sentence for the user. Those sentences name the field through PlainLabel, so the label in the
 * table is the one source for both the row and its messages. Nothing here reads or writes the
 * store.
 */
#include "selvane/settings_fields.h"

#include <charconv>
#include <filesystem>
#include <system_error>

namespace selvane {
namespace {

using C = Control;
using A = Access;

// Choices -------------------------------------------------------------------

constexpr const char* kInputMethods[] = {"６点(ﾛｰﾏ字)", "英数ｶﾅ", "ﾛｰﾏ字", "６点(ｶﾅ)"};
// The stored value is the index into the list, so reordering entries would change the meaning of
// settings already saved. A row's maximum must be the last index: four entries here, hence 0 to 3
// in kKeyInput.
constexpr const char* kFollowLevels[] = {
    "0：点字記号を補わない",
    "1：外字符・大文字符・数符を補う",
    "2：1に加えてつなぎ符を補う",
    "3：2に加えて句読点の後にマスを空ける",
};
constexpr const char* kSixDotLayouts[] = {
    "0：F D S J K L",
    "1：J K L F D S",
    "2：O K M E F V",
    "3：E F V O K M",
    "4：テンキー 4 1 0 5 6 +",
    "5：テンキー 1 2 3 4 5 6",
    "6：ユーザー設定（下のキー）",
};
constexpr const char* kDisplayFormats[] = {"点字表示", "かな表示",  "英字",
                                           "英字R",    "NABCC表示", "半角カナ表示"};
constexpr const char* kFaces[] = {"凸面（読む面）", "凹面（書く面）"};
constexpr const char* kGlyphStyles[] = {"凸点だけ描く", "凸点に加えて凹点を薄く描く"};
constexpr const char* kPeriodSpaces[] = {"１マス空ける", "２マス空ける"};
constexpr const char* kCheckLevels[] = {
    "0：基本の規則だけ",
    "1：基本の規則と追加規則１",
    "2：基本の規則と追加規則１・２",
};
constexpr const char* kResumeModes[] = {
    "0：最後のファイルを開き、カーソル位置も戻す",
    "1：カーソル位置だけ戻す",
    "2：どちらもしない",
};
constexpr const char* kSpeechDevices[] = {"0：使わない", "1：RovoTalker", "2：読み上げコマンド"};
constexpr const char* kShortTextTypes[] = {"TDF", "QPN"};
constexpr const char* kVoicingForms[] = {
    "0：画面の形（濁音をかな１字で）",
    "1：画面の形（濁点を別のマスで）",
    "2：読みの形",
};

// Pages ---------------------------------------------------------------------

constexpr Field kKeyInput[] = {
    {C::kChoice, A::kInt, 86, "ｷｰ入力方式(&I)", 0, 3, kInputMethods},
    {C::kChoice, A::kInt, 84, "ﾌｫﾛｰﾚﾍﾞﾙ(&F)", 0, 3, kFollowLevels},
    {C::kChoice, A::kInt, 82, "６点入力方式(&L)", 0, 6, kSixDotLayouts},
};

// Rows appear in this order. The numbers are getter ordinals, and an integer's setter is one
// lower: 80 is read, 79 is written.
constexpr Field kDisplay1[] = {
    {C::kChoice, A::kInt, 80, "ﾃﾞｰﾀ表示形式(&D)", 0, 5, kDisplayFormats},
    {C::kFlag, A::kInt, 78, "濁点を別のマスで表示する(&V)"},
    {C::kChoice, A::kInt, 76, "点字の凹凸面(&M)", 0, 1, kFaces},
    {C::kFlag, A::kInt, 74, "頁行処理を行う(&P)"},
    {C::kFlag, A::kInt, 70, "原稿ﾏｽ（空白を□）で表示する(&G)"},
    {C::kFlag, A::kInt, 66, "ｶｰｿﾙを点滅させる(&C)"},
    {C::kFlag, A::kInt, 68, "ガイドラインを表示する(&U)"},
    {C::kFlag, A::kInt, 72, "行番号を表示する(&N)"},
    {C::kChoice, A::kInt, 62, "点字の字形(&S)", 0, 1, kGlyphStyles},
};

constexpr Field kDisplay2[] = {
    {C::kChoice, A::kInt, 60, "句点後のｽﾍﾟｰｽ(&S)", 0, 1, kPeriodSpaces},
    {C::kChoice, A::kInt, 58, "ﾃﾞｰﾀﾁｪｯｸ(&D)", 0, 2, kCheckLevels},
};

// The two numbers are the inclusive range: 1 is accepted as the column count but refused as the
// line count, which starts at 2.
constexpr Field kFileLayout[] = {
    {C::kNumber, A::kInt, 56, "ﾌｧｲﾙ桁数(&C)", 1, 99},
    {C::kNumber, A::kInt, 54, "ﾌｧｲﾙ行数(&L)", 2, 99},
    {C::kFlag, A::kInt, 52, "保管時に上書きを確認する(&O)"},
    {C::kFlag, A::kInt, 50, "ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙを作成する(&B)"},
    {C::kFlag, A::kInt, 48, "読書専用ﾓｰﾄﾞ（編集しない）(&R)"},
};

// Text rows have their setter one above the getter, so 103 is written through 104. The zeros and
// empty braces in the last row only fill the places before read_at_start, which makes the dialog
// announce that a change waits for the next start.
constexpr Field kProfile[] = {
    {C::kFolder, A::kText, 103, "データフォルダ(&D)"},
    {C::kFolder, A::kText, 89, "辞書ツールのフォルダ(&J)"},
    {C::kFolder, A::kText, 115, "ヘルプのフォルダ(&H)"},
    {C::kChoice, A::kInt, 36, "レジューム(&R)", 0, 2, kResumeModes},
    {C::kChoice, A::kInt, 38, "音声装置(&V)", 0, 2, kSpeechDevices},
    {C::kText, A::kText, 113, "読み上げコマンド(&E)"},
    {C::kNumber, A::kInt, 40, "文頭の桁(&S)", 0, 98},
    {C::kNumber, A::kInt, 42, "見出しの桁(&T)", 0, 98},
    {C::kChoice, A::kInt, 44, "短文ファイルの種類(&K)", 0, 1, kShortTextTypes, true},
    {C::kFile, A::kDefaultShortText, 33, "既定の短文ファイル(&F)", 0, 0, {}, true},
};

// The position is the page number callers pass, and the settings dialog adds the user layout keys
// to page 0, so the order matters.
constexpr Page kPages[kSettingsPageCount] = {
    {"ｷｰ入力・６点入力", "ｷｰ入力方式、ﾌｫﾛｰﾚﾍﾞﾙ、６点入力方式の設定", kKeyInput},
    {"表示形式（その１）", "ﾃﾞｰﾀ表示形式、濁点表示形式、点字凹凸面、頁行処理、原稿ﾏｽ、ｶｰｿﾙ点滅",
     kDisplay1},
    {"表示形式（その２）", "２級点字表示、句点後のｽﾍﾟｰｽ、ﾃﾞｰﾀﾁｪｯｸ", kDisplay2},
    {"ﾌｧｲﾙ桁・行数、他", "ﾌｧｲﾙ桁行数、保管時の確認、ﾊﾞｯｸｱｯﾌﾟﾌｧｲﾙの作成、読書専用ﾓｰﾄﾞ", kFileLayout},
    {"PROFILEの設定", "PROFILEの設定", kProfile},
};

// The twelve fields of the kana-export record, in record order.
constexpr Field kKanaExportFields[] = {
    {C::kNumber, A::kRecord, 0, "開始ページ(&F)", 1, 99999},
    {C::kNumber, A::kRecord, 1, "終了ページ(&T)", 1, 99999},
    {C::kFlag, A::kRecord, 2, "全ページ(&A)"},
    {C::kFlag, A::kRecord, 3, "ページ行を出力する(&P)"},
    {C::kFlag, A::kRecord, 4, "行番号を付ける(&N)"},
    {C::kFlag, A::kRecord, 5, "マス（□）を出力する(&M)"},
    {C::kFlag, A::kRecord, 6, "辞書検索用にかな書き出しを行う(&D)"},
    {C::kChoice, A::kRecord, 7, "濁点の書き方(&V)", 0, 2, kVoicingForms},
    {C::kFlag, A::kRecord, 8, "行末の空白を除く(&R)"},
    {C::kFlag, A::kRecord, 9, "空になった行を２マスの空白にする(&E)"},
    {C::kFlag, A::kRecord, 10, "長音「ー」を「う」にする(&U)"},
    {C::kFlag, A::kRecord, 11, "改行しない(&L)"},
};

constexpr Page kKanaExport = {"かな書き出し", "かな書き出しの設定", kKanaExportFields};

// A stored text and its terminating zero fill the store's path buffer.
constexpr size_t kTextCapacity = 260;

// Names a field in a message: "ﾌｧｲﾙ桁数(&C)" becomes 「ﾌｧｲﾙ桁数」.
std::string Quoted(const Field& field) {
  return "「" + PlainLabel(field.label) + "」";
}

}  // namespace

// A number outside 0..4, such as -1 or 5, gives page 0 instead of reading past the table.
const Page& SettingsPage(int page) {
  return kPages[page >= 0 && page < kSettingsPageCount ? page : 0];
}

const Page& KanaExportPage() {
  return kKanaExport;
}

std::string PlainLabel(std::string_view label) {
  std::string plain(label);
  const size_t mark = plain.find("(&");
  // Positions are bytes: in "ﾌｧｲﾙ桁数(&C)" six characters of three bytes put the mark at 18, and
  // byte 21 must be the closing bracket. The size test comes first so that this byte exists; a
  // label of another form stays whole.
  if (mark != std::string::npos && plain.size() >= mark + 4 && plain[mark + 3] == ')') {
    plain.erase(mark, 4);
  }
  return plain;
}

// Leading and trailing ASCII blanks are dropped; a full-width space is not, and makes the input
// fail.
NumberCheck CheckNumber(const Field& field, std::string_view typed) {
  while (!typed.empty() && typed.front() == ' ') typed.remove_prefix(1);
  while (!typed.empty() && typed.back() == ' ') typed.remove_suffix(1);
  int value = 0;
  // A number too large for int sets error, and "12a" stops with end before the last character;
  // both are refused below.
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
  // from_chars takes a minus sign, so "-0" would otherwise pass in a field whose minimum is 0. The
  // empty test guards front().
  const bool digits_only = !typed.empty() && typed.front() != '-' && typed.front() != '+';
  if (digits_only && error == std::errc() && end == typed.data() + typed.size() &&
      value >= field.minimum && value <= field.maximum) {
    return {value, {}};
  }
  return {std::nullopt, Quoted(field) + "には " + std::to_string(field.minimum) + " から " +
                            std::to_string(field.maximum) + " までの数を入れてください。"};
}

std::string CheckText(const Field& field, const std::string& text) {
  // Counted in bytes, with one kept for the terminating zero: 86 kanji of three bytes (258) fit,
  // 87 (261) do not.
  if (text.size() >= kTextCapacity) {
    return Quoted(field) + "が長すぎます。" + std::to_string(kTextCapacity - 1) +
           "バイトまでにしてください。";
  }
  // Only folders must exist; a file path or a command is stored without looking for it.
  if (field.control != Control::kFolder || text.empty()) return {};
  std::error_code error;
  // The error_code form returns false instead of throwing, so a folder that cannot be examined is
  // reported as not found.
  if (std::filesystem::is_directory(text, error)) return {};
  return Quoted(field) + "のフォルダ「" + text + "」が見つかりません。";
}

}  // namespace selvane
