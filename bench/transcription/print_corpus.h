// Japanese print text for the benchmarks: paragraphs put together from
// sentences of a story (kanji and kana, numbers, quotations, a few Latin
// words) in a fixed pseudo-random order, to any size.
#pragma once

#include <cstdint>
#include <iterator>
#include <string>

namespace rovo::bench {

inline constexpr const char* kStorySentences[] = {
    "吾輩は猫である。",
    "名前はまだ無い。",
    "どこで生れたかとんと見当がつかぬ。",
    "何でも薄暗いじめじめした所でニャーニャー泣いていた事だけは記憶している。",
    "朝早く起きて、駅まで歩いて行った。",
    "電車は三両編成で、窓の外には田んぼが広がっていた。",
    "「今日はいい天気ですね。」と隣の老人が話しかけてきた。",
    "私は小さな声で「そうですね。」と答えた。",
    "学校教育と児童文学について、先生は二時間も話し続けた。",
    "図書館には約3万冊の本があるそうだ。",
    "弟は空気を読むのが苦手で、よく叱られている。",
    "お姉さんは氷の上を滑るのが得意だった。",
    "彼女は毎朝、コーヒーを二杯飲んでから仕事を始める。",
    "東京都の人口は千四百万人を超えている。",
    "その日の夕方、雨が激しく降り出した。",
    "傘を持っていなかったので、本屋で雨宿りをすることにした。",
    "店の奥では、古い地図や写真が売られていた。",
    "ふと見ると、棚の上に一冊の日記が置いてあった。",
    "表紙には「1923年 夏」と書かれている。",
    "ページをめくると、細かい字でびっしりと旅の記録が残されていた。",
    "第三章では、主人公が北海道の小さな村を訪れる。",
    "村の人々は親切で、見知らぬ旅人にも温かい食事を出してくれた。",
    "夜になると、空には数え切れないほどの星が輝いた。",
    "子どもたちは川で魚を捕まえて遊んでいる。",
    "母は台所で野菜を洗いながら、昔の歌を口ずさんでいた。",
    "父の書斎には、英語の辞書とPCが並んでいる。",
    "来週の会議までに、報告書を4ページにまとめなければならない。",
    "なぜ人は旅に出るのだろうか？",
    "答えはまだ見つかっていない！",
    "それでも、私は明日また新しい町へ向かうつもりだ。",
    "駅前の広場では、祭りの準備が始まっていた。",
    "太鼓の音が遠くから聞こえてくる。",
    "老人はゆっくりと立ち上がり、窓を開けた。",
    "冷たい風が部屋の中に流れ込んできた。",
    "友人からの手紙には、近いうちに会いたいと書いてあった。",
    "私たちは十年ぶりに再会し、夜遅くまで語り合った。",
};

// Paragraphs of three to eight sentences, one a line, until size bytes.
inline std::string StoryText(size_t size) {
  std::string text;
  uint32_t state = 12345;
  auto next = [&state] {
    state = state * 1103515245u + 12345u;
    return (state >> 16) & 0x7FFF;
  };
  const size_t count = std::size(kStorySentences);
  while (text.size() < size) {
    const unsigned sentences = 3 + next() % 6;
    for (unsigned s = 0; s < sentences; ++s) text += kStorySentences[next() % count];
    text += '\n';
  }
  return text;
}

}  // namespace rovo::bench
