// Writes kigou.html, the list of symbol input sequences, from the romaji
// table itself, so the page always says what the keys type: each escape
// sequence with its cells (as braille and as dot numbers) and their reading.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

#include "help/symbol_sequences.h"
#include "platform/codec.h"
#include "rovo/core/common/markup_text.h"
#include "rovo/core/settings/option_store.h"
#include "rovo/core/translation/kana_translator.h"
#include "rvkigou/core/symbol_table.h"

namespace {

// The cell codes in the order of their dot patterns (dot 1 is bit 0).
constexpr char kCellOfPattern[] =
    " A1B'K2L@CIF/MSP\"E3H9O6R^DJG>NTQ,*5<-U8V.%[$+X!&;:4\\0Z7(_?W]#Y)=";

int PatternOf(char cell) {
  for (int p = 0; p < 64; ++p) {
    if (kCellOfPattern[p] == cell) return p;
  }
  return 0;
}

std::string Braille(const std::string& cells) {
  std::u16string text;
  for (char c : cells) text += static_cast<char16_t>(0x2800 + PatternOf(c));
  return platform::Utf16ToUtf8(text);
}

std::string Dots(const std::string& cells) {
  std::string out;
  for (char c : cells) {
    if (!out.empty()) out += "・";
    int p = PatternOf(c);
    std::string dots;
    for (int d = 0; d < 6; ++d) {
      if (p & (1 << d)) dots += static_cast<char>('1' + d);
    }
    out += dots.empty() ? "空白" : dots + "の点";
  }
  return out;
}

// Cells the reading keeps as they are come back as cell glyphs (U+E000 +
// cell - 0x20), which a browser cannot show: they are shown as braille.
std::string ReadingOf(rovo::KanaTranslator& translator, const std::string& cells) {
  translator.ResetState();
  std::u16string reading = translator.ReadingText(cells);
  for (char16_t& c : reading) {
    if (c >= 0xE000 && c < 0xE040) {
      c = static_cast<char16_t>(0x2800 + PatternOf(static_cast<char>(0x20 + (c - 0xE000))));
    }
  }
  return platform::Utf16ToUtf8(reading);
}

// The keys a panel button types, as the romaji table's sequences are keyed;
// "" for a button that sends key strokes rather than characters.
std::string PostedKeys(const std::string& posted) {
  std::string keys;
  size_t start = 0;
  while (start <= posted.size()) {
    size_t end = posted.find(' ', start);
    if (end == std::string::npos) end = posted.size();
    const std::string token = posted.substr(start, end - start);
    if (token.starts_with("↓")) return "";
    keys += token == "″" ? "\"" : token;
    start = end + 1;
  }
  return keys;
}

// The names the symbol panel gives the symbol a sequence types.
std::string NamesOf(const std::string& key) {
  std::string names;
  for (const rvkigou::Symbol& symbol : rvkigou::Symbols()) {
    if (PostedKeys(symbol.posted) != key) continue;
    if (!names.empty()) names += "、";
    names += symbol.caption;
  }
  return names;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "usage: make_kigou_page kigou.html\n";
    return 2;
  }
  rovo::OptionStore options;  // the reading form reads no setting
  rovo::KanaTranslator translator(options);
  std::string rows;
  int count = 0;
  for (const rovo::RomajiRow& row : rovo::help::SymbolSequences()) {
    std::string reading = ReadingOf(translator, row.cells);
    std::string key = platform::Utf16ToUtf8(platform::KeyBytesToUtf16(row.key));
    const std::string names = NamesOf(key);
    rows += "<tr><td class=\"key\"><kbd>" + rovo::MarkupText(key) + "</kbd></td><td>" +
            (names.empty() ? "" : rovo::MarkupText(names)) + "</td><td class=\"cells\">" +
            Braille(row.cells) + "</td><td>" + Dots(row.cells) + "</td><td>" +
            (reading.empty() ? "（読みなし）" : rovo::MarkupText(reading)) + "</td></tr>\n";
    ++count;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << R"(<!DOCTYPE html>
<html lang="ja">
<head>
<meta charset="utf-8">
<title>記号入力一覧 - ろーぼ ヘルプ</title>
<link rel="stylesheet" href="rovo.css">
</head>
<body>
<p class="nav"><a href="index.html">目次へ戻る</a></p>
<h1>記号入力一覧</h1>
<p>ローマ字入力と英数カナ入力では、<kbd>@</kbd> または <kbd>\</kbd> で始まるキーを続けて打つと、
キーボードにない点字の記号を入力できます。キーは一文字ずつ順に打ちます（同時に押す必要はありません）。
打ちかけのキーはカーソルの位置に表示され、<kbd>Esc</kbd> で取り消せます。
記号入力パネル（ツールメニューの「記号入力パネル」）のボタンも、同じキーを打って記号を入力します。</p>
<p>この一覧は )"
      << count << R"( 個のキーの並びを、入力される点字・点の位置・読みとともに示します。
表はエディタの変換表から作られているため、実際に入力される点字と常に一致します。</p>
<table>
<caption>キーの並びと入力される点字</caption>
<thead><tr><th scope="col">キー</th><th scope="col">記号の名前</th><th scope="col">点字</th><th scope="col">点の位置</th><th scope="col">読み</th></tr></thead>
<tbody>
)" << rows
      << R"(</tbody>
</table>
<p class="nav"><a href="index.html">目次へ戻る</a></p>
</body>
</html>
)";
  return out ? 0 : 1;
}
