/*
 * Goes through the arguments in order and answers for the first one it knows, so `--version -h`
 * gives the version; unknown arguments are passed over, and when none is known the result is
 * empty.
 */
#include "rvkigou/core/command_line.h"

#include <string_view>

namespace rvkigou {
namespace {

constexpr const char* kHelp = R"(使い方: rvkigou [オプション]

記号一覧（記号入力パネル）を開きます。ボタンの記号は、最後に使った
ろーぼの編集ウィンドウに、ローマ字入力で入力されます。
ろーぼのメニュー「ツール」の「記号入力パネル」で、開いている一覧が前に出ます。

キー操作:
  Tab, Shift+Tab        次・前のグループへ
  矢印キー              グループの中で、画面の並びのとおりに移動
  Space, Enter          記号を入力
  Esc                   閉じる

  --help, -h            この使い方を表示します
  --version             版を表示します

終了状態: 0 成功
)";

}  // namespace

std::optional<std::string> InfoToPrint(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") return kHelp;
    if (arg == "--version") return std::string("rvkigou ") + RVKIGOU_VERSION + "\n";
  }
  return std::nullopt;
}

}  // namespace rvkigou
