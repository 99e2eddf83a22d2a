/*
 * Reads the arguments from left to right into StartOptions and stops at the first that asks for
 * printed text or cannot be understood. Options before that point are already stored, and a
 * repeated option keeps its last value.
 */
#include "companions/rovotalker/core/command_line.h"

#include <charconv>
#include <optional>

namespace talker {

using namespace protocols::talker;

namespace {

constexpr const char* kHelp = R"(使い方: rovotalker [オプション]

ろーぼが送る文章を日本語の音声で読み上げます。ろーぼは、ウィンドウ
「無題 - RovoTalker」を見つけて文章を送ります。音声は、動いている
speech-dispatcher があればそれで、なければ espeak-ng で出します。

  --wav-folder DIR    音声を再生せずに DIR/speech-NNNN.wav に書き出す
  --speed N           始めの読み上げ速度 1〜9（既定は 5、範囲外の数は 5）
  --help, -h          この使い方を表示する
  --version           版を表示する

終了状態: 0 成功, 1 起動できなかった（理由は標準エラー出力）, 2 使い方の誤り
)";

platform::EarlyAnswer UsageError(const std::string& text) {
  return platform::UsageError("rovotalker", text);
}

// The editor passes its stored speed unchecked; only a non-number is wrong.
std::optional<int> Speed(const std::string& text) {
  int value = 0;
  // The number must fill the whole text: "7x" stops early and is refused, while "12" is read and
  // becomes kUsualSpeed.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value >= kSlowestSpeed && value <= kFastestSpeed ? value : kUsualSpeed;
}

}  // namespace

platform::EarlyAnswer ReadCommandLine(const std::vector<std::string>& args, StartOptions& start) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") return platform::PrintedAnswer(kHelp);
    if (arg == "--version") return platform::PrintedAnswer("rovotalker " ROVO_VERSION "\n");
    std::string name = arg;
    std::optional<std::string> value;
    // Only the first = divides, so "--wav-folder=/a=b" gives the folder "/a=b".
    if (size_t eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    if (name != "--wav-folder" && name != "--speed") {
      return UsageError((arg.starts_with("-") ? "知らないオプションです: " : "余分な引数です: ") +
                        arg);
    }
    if (!value) {
      if (i + 1 >= args.size()) return UsageError(name + " には値が要ります");
      // The next argument is taken as it stands, even with a leading dash; this is how "--speed
      // -3" reaches Speed.
      value = args[++i];
    }
    if (name == "--wav-folder") {
      start.wav_folder = *value;
    } else if (std::optional<int> speed = Speed(*value)) {
      start.speed = *speed;
    } else {
      return UsageError("--speed には数を指定してください: " + *value);
    }
  }
  // An answer without an exit status lets the talker run.
  return {};
}

}  // namespace talker
