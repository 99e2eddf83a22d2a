// What the transcription gives the layout: braille words with the places a
// line may be cut inside them and the blanks that follow them, and the
// places the transcriber should look at again.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rovo::transcription {

struct BrailleUnit {
  std::string cells;
  std::vector<uint32_t> cuts;  // positions inside cells where a line may be cut
  uint8_t blanks_after = 1;    // 1 between words, 2 after a sentence
};

struct Doubt {
  enum class Kind {
    kUnknownWord,     // the dictionary does not have it
    kGuessedReading,  // read kanji by kanji
    kNumeralKept,     // a kanji numeral written as a word
    kNoCell,          // a character braille has no sign for here: left out
  };
  Kind kind = Kind::kUnknownWord;
  std::string word;         // UTF-8, as in the text
  size_t text_line = 0;     // counted from 1
  size_t unit = 0;          // the braille word in its paragraph
  size_t braille_line = 0;  // the body line it lands on, counted from 0
};

// "辞書にない語" and the like, for reports.
const char* DoubtKindText(Doubt::Kind kind);

}  // namespace rovo::transcription
