/*
 * Answers help, version and unknown options at once, and passes other arguments to
 * ParseCommandLine, whose request the tool then runs on.
 */
#include "companions/rovodic/core/command_line.h"

namespace rovodic {
namespace {

constexpr const char* kHelp = R"(使い方: rovodic [要求 [文字列]]

分かち書き辞書: 言葉を辞書で引いて読みと分かち書きを示し、外部ファイル検索で
登録したフォルダのファイルから文字列を探します。

  rovodic
      ウィンドウを開きます。
  rovodic 1528 文字列
      文字列を辞書で引きます。
  rovodic 1529
      検索文字列の入力欄を開きます。
  rovodic 1535 文字列
      文字列を外部ファイル検索で探します。
  rovodic --help
      この使い方を表示します（-h も同じです）。
  rovodic --version
      版を表示します。

ろーぼは、ウィンドウ「RovoDic 分かち書き辞書」があればそれに要求を送り、
なければこの形でツールを起動します。知らない要求番号は無視します。

終了状態: 0 成功, 2 使い方の誤り
)";

}  // namespace

platform::EarlyAnswer ReadCommandLine(const std::vector<std::string>& args, Request& request) {
  // No arguments, or a lone "-", count as no option: both give a request with number 0 and an
  // empty answer. The size test also keeps the [0] index within the string.
  if (args.empty() || args[0].size() < 2 || args[0][0] != '-') {
    request = ParseCommandLine(args);
    return {};
  }
  const std::string& option = args[0];
  if (option == "--help" || option == "-h") return platform::PrintedAnswer(kHelp);
  if (option == "--version") return platform::PrintedAnswer("rovodic " ROVO_VERSION "\n");
  return platform::UsageError("rovodic", "知らないオプションです: " + option);
}

}  // namespace rovodic
