// One paragraph of print (a line of the text) into braille words: the
// morphemes from the analyser, joined into words by the division rules,
// written with braille kana usage, numbers, foreign letters and
// punctuation.
#pragma once

#include <string_view>
#include <vector>

#include "platform/morphemes.h"
#include "rovo/core/transcription/braille_unit.h"

namespace rovo::transcription {

class ParagraphTranscriber {
 public:
  explicit ParagraphTranscriber(platform::MorphemeSource& source) : source_(source) {}

  // Replaces units with the braille words of the paragraph utf8 (valid
  // UTF-8 without line ends) and appends what it was unsure of to doubts.
  void Transcribe(std::string_view utf8, size_t text_line, std::vector<BrailleUnit>& units,
                  std::vector<Doubt>& doubts);

 private:
  enum class Tail { kNone, kKana, kNumber, kLetters };

  void Morpheme(const platform::Morpheme& m, const platform::Morpheme* next);
  void Symbols(const platform::Morpheme& m, std::u16string_view text);
  bool LettersAndDigits(const platform::Morpheme& m, std::u16string_view text);
  void Word(const platform::Morpheme& m, const platform::Morpheme* next, std::u16string_view text);
  std::u16string Guess(std::u16string_view surface, bool& whole);
  bool Numeral(const platform::Morpheme& m, const platform::Morpheme* next);

  void StartWord();
  void AttachOrStart(bool attach);
  void Kana(std::u16string_view kana);
  void Number(std::string_view ascii);
  void Mark(char cell);
  void Note(Doubt::Kind kind, const std::string& word);
  BrailleUnit& Current() { return (*units_)[used_ - 1]; }

  platform::MorphemeSource& source_;
  std::vector<platform::Morpheme> morphemes_;
  std::vector<platform::Morpheme> guess_;
  // The state of the paragraph being written.
  std::vector<BrailleUnit>* units_ = nullptr;
  std::vector<Doubt>* doubts_ = nullptr;
  size_t text_line_ = 0;
  size_t used_ = 0;          // the paragraph's words among *units_
  bool open_ = false;        // the last word takes what attaches
  bool join_next_ = false;   // after an opening bracket or ・
  Tail tail_ = Tail::kNone;  // what the last word ends with
  char16_t last_kana_ = 0;
  int part_morae_ = 0;      // of the last part of a compound noun
  bool skip_next_ = false;  // the morpheme was written with the one before
  // The morpheme before, among the piece's or the copy carried from the
  // piece before.
  const platform::Morpheme* previous_ = &carried_;
  platform::Morpheme carried_;
  std::string scratch_;
  std::vector<uint32_t> scratch_cuts_;
};

}  // namespace rovo::transcription
