/*
 * Turns a command line into one call: the first argument picks the command, the remaining ones go
 * to its function unchanged, and what that function returns is the exit status. Requests for help
 * are answered before the command name is looked up, so they open no book. An empty list or an
 * unknown name ends as a usage error. The help text and the chain of comparisons are separate, so
 * a new command has to be added to both.
 */
#include "tools/rovoconv/rovoconv.h"

#include "tools/rovoconv/commands.h"

namespace rovoconv {
namespace {

// A raw string, so line breaks, indentation and backslashes are printed exactly as they stand
// here. Tests search the text for "rovoconv kana IN.vka OUT.txt", "rovoconv brf" and "rovoconv
// braille", so those phrases have to survive an edit.
constexpr const char* kHelp = R"(使い方: rovoconv コマンド 入力 [出力] [オプション]

点字データ（VKAファイル）を、ろーぼと同じ処理で変換します。

  rovoconv kana IN.vka OUT.txt [オプション]
      かな書き出し（Shift-JIS）。OUT に - を指定すると標準出力に書きます。
      指定しないオプションは、保存されたかな書き出しの設定に従います。
        --from N --to N       書き出すページ（--all を取り消します）
        --all                 全ページ
        --page-lines          ページ行を出力する        (--no-page-lines)
        --line-numbers        行番号を付ける            (--no-line-numbers)
        --blank-square        マス（□）を出力する       (--no-blank-square)
        --dictionary          辞書検索用の書き出し      (--no-dictionary)
        --voicing 0|1|2       濁点の書き方: 0 点字と仮名, 1 濁点を別に, 2 読みの形
        --trim                行末の空白を除く          (--no-trim)
        --empty-as-two-blanks 空になった行を２マスにする (--no-empty-as-two-blanks)
        --long-vowel-u        長音「ー」を「う」にする  (--no-long-vowel-u)
        --no-line-breaks      改行しない                (--line-breaks)
        --page-line-processing on|off   頁行処理（既定は設定のとおり）

  rovoconv brf IN.vka OUT.brf
      BRF（北米点字ASCII、行末 CR LF、ページの間に改ページ）に書き出します。
  rovoconv vka IN.brf OUT.vka [--cells N --lines N] [--wrap]
      BRF を VKA に読み込みます。小文字は大文字と同じ点字です。改ページのある
      BRF は、いちばん長いページの行数を1ページの行数にします（--lines で指定も可）。
      1行のマス数・1ページの行数を超える行やページは誤りとして報告します。
      --wrap を付けると、長すぎる行は次の行に折り返します。
  rovoconv vka IN.pef OUT.vka [--cells N --lines N] [--wrap]
      PEF（点字の電子書籍の形式）を VKA に読み込みます。マス数・行数は巻の
      cols・rows に従い、目録は Dublin Core の書名・著者などから作ります。
      8点の点字や点字でない文字は、そのページと行を示して誤りとします。
  rovoconv pef IN.vka OUT.pef
      PEF 1.0 に書き出します（ページは本のページのまま、目録を Dublin Core に）。
  rovoconv check IN.vka [--level 0|1|2] [--page-line-processing on|off]
      データチェックを全ページに行い、誤りを 入力:ページ:行:マス: 行の点字 の形で
      1行ずつ表示します。誤りがあれば終了状態は 1 です。
  rovoconv catalog IN.vka
      目録の10項目を「項目名<TAB>内容」の形で表示します（UTF-8）。
  rovoconv braille TEXT OUT.vka [--cells N --lines N] [--report]
      日本語のテキスト（UTF-8、または Shift-JIS）を点訳して新しい点字データにします。
      TEXT に - を指定すると標準入力から読みます。--report は、辞書にない語・
      読みを推測した語・語のままの漢数字などを、テキストの行番号と点字の位置
      とともに表示します。

終了状態: 0 成功, 1 変換できなかった（理由は標準エラー出力）, 2 使い方の誤り
)";

}  // namespace

int Run(const std::vector<std::string>& args, Console& console) {
  if (args.empty()) return UsageError(console, "コマンドを指定してください");
  const std::string& command = args[0];
  if (command == "--help" || command == "-h" || command == "help") {
    // Help that could not be written counts as a failure, so a script does not take missing text
    // for success.
    return console.Out(kHelp) ? kOk : kFailed;
  }
  const Args rest(args.begin() + 1, args.end());
  // The two flags count at any position and win over everything else: `kana IN.vka --help` prints
  // the help, and so does an unknown command followed by -h. The bare word help counts only in
  // first place, so a file may have that name, while a file called -h has to be given as ./-h.
  for (const std::string& arg : rest) {
    if (arg == "--help" || arg == "-h") return console.Out(kHelp) ? kOk : kFailed;
  }
  if (command == "kana") return KanaCommand(rest, console);
  if (command == "brf") return BrfCommand(rest, console);
  if (command == "vka") return VkaCommand(rest, console);
  if (command == "check") return CheckCommand(rest, console);
  if (command == "catalog") return CatalogCommand(rest, console);
  if (command == "pef") return PefCommand(rest, console);
  if (command == "braille") return BrailleCommand(rest, console);
  return UsageError(console, "知らないコマンドです: " + command);
}

}  // namespace rovoconv
