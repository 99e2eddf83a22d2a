/*
 * Turns one paragraph into braille words, piece by piece: each piece is analysed, its numbers are
 * joined, and each morpheme goes to the letter and digit, symbol or word path. The paths write
 * into the last unit or start a new one. They share a small state: whether that unit is still
 * open, whether the next thing must stick to it, what kind of cells it ends in, and the previous
 * morpheme. That state carries over from one piece to the next and is reset for each paragraph.
 */
#include "rovo/core/transcription/paragraph_transcriber.h"

#include "platform/codec.h"
#include "rovo/core/transcription/kana_cells.h"
#include "rovo/core/transcription/kana_usage.h"
#include "rovo/core/transcription/latin_cells.h"
#include "rovo/core/transcription/numbers.h"
#include "rovo/core/transcription/sentence_pieces.h"
#include "rovo/core/transcription/word_division.h"
#include "rovo/core/translation/cell_tables.h"

namespace rovo::transcription {
namespace {

bool IsSymbol(const platform::Morpheme& m) {
  return m.part_of_speech == "記号";
}

// Marks the analyser may not know as symbols (half-width ones).
bool IsMarkText(std::u16string_view text) {
  if (text.empty()) return false;
  for (char16_t ch : text) {
    if (!PunctuationCell(ch) &&
        std::u16string_view(u"「」『』（）()…‥－").find(ch) == std::u16string_view::npos) {
      return false;
    }
  }
  return true;
}

// 一人 and 二人 are read ひとり and ふたり, not as a count of people.
const char16_t* NativeCount(const platform::Morpheme& numeral, const platform::Morpheme* next) {
  // A result other than null implies that next exists, which Word relies on when it makes next the
  // previous morpheme.
  if (!next || next->surface != "人") return nullptr;
  if (numeral.surface == "一") return u"ひとり";
  if (numeral.surface == "二") return u"ふたり";
  return nullptr;
}

}  // namespace

const char* DoubtKindText(Doubt::Kind kind) {
  switch (kind) {
    case Doubt::Kind::kUnknownWord:
      return "辞書にない語";
    case Doubt::Kind::kGuessedReading:
      return "読みを推測した語";
    case Doubt::Kind::kNumeralKept:
      return "語のままの漢数字";
    case Doubt::Kind::kNoCell:
      return "点訳しなかった文字";
  }
  return "";
}

void ParagraphTranscriber::Transcribe(std::string_view utf8, size_t text_line,
                                      std::vector<BrailleUnit>& units, std::vector<Doubt>& doubts) {
  // The units already in the caller's vector are overwritten one by one, while doubts are added
  // behind those already there.
  units_ = &units;
  used_ = 0;
  doubts_ = &doubts;
  text_line_ = text_line;
  open_ = join_next_ = false;
  tail_ = Tail::kNone;
  last_kana_ = 0;
  part_morae_ = 0;
  carried_ = {};
  previous_ = &carried_;
  ForEachSentencePiece(utf8, [&](std::string_view piece) {
    source_.Analyse(piece, morphemes_);
    JoinNumbers(morphemes_);
    for (size_t i = 0; i < morphemes_.size(); ++i) {
      // Set after ひとり or ふたり, whose reading includes the 人 that follows. That morpheme is in the
      // same piece, so the flag is used up before the piece ends.
      if (skip_next_) {
        skip_next_ = false;
        continue;
      }
      Morpheme(morphemes_[i], i + 1 < morphemes_.size() ? &morphemes_[i + 1] : nullptr);
    }
    // The next piece's morphemes take the place of these.
    if (previous_ != &carried_) {
      // previous_ points into morphemes_, which the next Analyse refills, so the morpheme is
      // copied out before that.
      carried_ = *previous_;
      previous_ = &carried_;
    }
  });
  // The words past the paragraph's go; those kept reuse their buffers.
  units.resize(used_);
  if (!units.empty()) units.back().blanks_after = 0;
}

void ParagraphTranscriber::Morpheme(const platform::Morpheme& m, const platform::Morpheme* next) {
  // A blank in the text ends the braille word, and also the pull of an opening bracket.
  if (m.blank_before) open_ = join_next_ = false;
  if (IsSymbol(m) && m.sub_class == "空白") {
    open_ = join_next_ = false;
    return;
  }
  const std::u16string text = platform::Utf8ToUtf16(m.surface);
  // Goes first, whatever the part of speech. It changes nothing when it returns false, so the
  // later paths start from the same state.
  if (LettersAndDigits(m, text)) return;
  if (IsSymbol(m) || (!m.known && IsMarkText(text))) {
    Symbols(m, text);
    return;
  }
  Word(m, next, text);
}

// Takes over a unit left from an earlier paragraph when there is one. Its cells, cuts and blanks
// must be reset, or the old word would show through.
void ParagraphTranscriber::StartWord() {
  if (used_ < units_->size()) {
    BrailleUnit& unit = (*units_)[used_];
    unit.cells.clear();
    unit.cuts.clear();
    unit.blanks_after = 1;
  } else {
    units_->emplace_back();
  }
  ++used_;
  open_ = true;
  join_next_ = false;
  tail_ = Tail::kNone;
  last_kana_ = 0;
  part_morae_ = 0;
}

// In はい。」と the 。 asks for 2 blanks and the 」 reopens the word; when と is attached, the count goes
// back to 1. Asking to attach to a closed word starts a new one.
void ParagraphTranscriber::AttachOrStart(bool attach) {
  if (attach && open_ && used_ > 0) {
    Current().blanks_after = 1;  // what follows a closing bracket takes back its blanks
    join_next_ = false;
    return;
  }
  StartWord();
}

void ParagraphTranscriber::Kana(std::u16string_view kana) {
  scratch_.clear();
  scratch_cuts_.clear();
  AppendKanaCells(kana, scratch_, &scratch_cuts_);
  // Kana without any cell leaves the unit and its tail as they were, so no stray connector is
  // written.
  if (scratch_.empty()) return;
  BrailleUnit& unit = Current();
  // The cut lies before the connector, which then moves to the next line together with the kana.
  if (!unit.cells.empty()) unit.cuts.push_back(static_cast<uint32_t>(unit.cells.size()));
  // After a number, kana of the あ and ら rows would read as digits; after
  // foreign letters every kana would read as a letter.
  if ((tail_ == Tail::kNumber && cells::IsDigitCell(static_cast<uint8_t>(scratch_[0]))) ||
      tail_ == Tail::kLetters) {
    unit.cells += kConnector;
  }
  const size_t base = unit.cells.size();
  unit.cells += scratch_;
  // Starts at 1 because the cut at the join is already recorded; another at base would part the
  // connector from its kana. With "#C" and えん the cuts are 2, before the connector, and 4, before
  // ん.
  for (size_t i = 1; i < scratch_cuts_.size(); ++i) {
    unit.cuts.push_back(static_cast<uint32_t>(base + scratch_cuts_[i]));
  }
  tail_ = Tail::kKana;
  last_kana_ = kana.back();
}

// The one cut is in front of the number sign. None is set inside, because digits parted from their
// sign would read as kana.
void ParagraphTranscriber::Number(std::string_view ascii) {
  BrailleUnit& unit = Current();
  if (!unit.cells.empty()) unit.cuts.push_back(static_cast<uint32_t>(unit.cells.size()));
  AppendNumberCells(ascii, unit.cells);
  tail_ = Tail::kNumber;
  last_kana_ = 0;
}

void ParagraphTranscriber::Mark(char cell) {
  BrailleUnit& unit = Current();
  if (!unit.cells.empty()) unit.cuts.push_back(static_cast<uint32_t>(unit.cells.size()));
  unit.cells += cell;
}

// The doubt points at the last unit started, so Word calls this after AttachOrStart. The braille
// line is left at 0 here.
void ParagraphTranscriber::Note(Doubt::Kind kind, const std::string& word) {
  doubts_->push_back({kind, word, text_line_, used_ == 0 ? 0 : used_ - 1, 0});
}

bool ParagraphTranscriber::LettersAndDigits(const platform::Morpheme& m, std::u16string_view text) {
  if (text.empty()) return false;
  // Points and commas pass only in text that begins with a digit: 3.14 is a number, .5 is not
  // taken here.
  bool digit_start = IsDigitChar(text[0]);
  for (char16_t ch : text) {
    if (!AsciiLetter(ch) && !IsDigitChar(ch) &&
        !(digit_start && (ch == u'.' || ch == u',' || ch == u'．' || ch == u'，'))) {
      return false;
    }
  }
  // A number after 第 or an opening bracket goes on that word; a letter run
  // the analyser cut in two goes on as one.
  const bool continues_letters = open_ && tail_ == Tail::kLetters && !m.blank_before;
  AttachOrStart(join_next_ || continues_letters ||
                (open_ && previous_->part_of_speech == "接頭詞"));
  for (size_t i = 0; i < text.size();) {
    size_t end = i;
    if (AsciiLetter(text[i])) {
      while (end < text.size() && AsciiLetter(text[end])) ++end;
      BrailleUnit& unit = Current();
      // A run that goes on from letters gets neither a cut nor a second foreign-letter sign.
      if (!unit.cells.empty() && tail_ != Tail::kLetters) {
        unit.cuts.push_back(static_cast<uint32_t>(unit.cells.size()));
      }
      AppendLetterCells(text.substr(i, end - i), tail_ != Tail::kLetters, unit.cells);
      tail_ = Tail::kLetters;
    } else {
      while (end < text.size() && !AsciiLetter(text[end])) ++end;
      // In mixed text such as A4 the letter run ends at the 4, and the digits follow in the same
      // word under a number sign of their own.
      Number(AsciiNumber(text.substr(i, end - i)));
    }
    i = end;
  }
  // With no kana remembered, a う that follows is not taken for a long vowel.
  last_kana_ = 0;
  previous_ = &m;
  return true;
}

void ParagraphTranscriber::Symbols(const platform::Morpheme& m, std::u16string_view text) {
  for (char16_t ch : text) {
    if (char cell = PunctuationCell(ch)) {
      if (!open_ || used_ == 0) StartWord();
      Mark(cell);
      // ・ is dot 5, which before a kana of its own would voice it: a blank
      // follows it.
      Current().blanks_after = (ch == u'、' || ch == u'・') ? 1 : 2;
      // The sentence mark ends its word, so what follows starts a new one, unless it is a closing
      // bracket.
      open_ = false;
      tail_ = Tail::kNone;
      continue;
    }
    switch (ch) {
      case u'「':
      case u'『':
      case u'（':
      case u'(':
        // A bracket directly after another opening bracket shares its word; any other starts one.
        // join_next_ then ties the following text to it.
        if (!join_next_ || !open_) StartWord();
        if (ch == u'『') Current().cells += kForeignLetterSign;
        Current().cells += (ch == u'「' || ch == u'『') ? '-' : '7';
        join_next_ = true;
        tail_ = Tail::kNone;
        break;
      case u'」':
      case u'』':
      case u'）':
      case u')':
        // Looks at used_ and not at open_, so the bracket still lands on a word that 。 has closed.
        // Opening that word again lets a particle attach, as in 」と.
        if (used_ == 0) StartWord();
        Mark(ch == u'）' || ch == u')' ? '7' : '-');
        // Added without Mark, so no cut falls between the two cells of the sign.
        if (ch == u'』') Current().cells += '2';
        open_ = true;
        tail_ = Tail::kNone;
        break;
      case u'ー':
      case u'－':
        if (!open_ || used_ == 0) StartWord();
        Mark('3');
        break;
      case u'…':
      case u'‥':
        if (!open_ || used_ == 0) StartWord();
        Mark('1');
        Current().cells += '1';
        break;
      default:
        Note(Doubt::Kind::kNoCell, platform::Utf16ToUtf8(std::u16string_view(&ch, 1)));
        break;
    }
  }
  previous_ = &m;
}

// A numeral becomes digits before a counter (二冊) or after a numeric prefix (第三). On false nothing
// has been written, and Word goes on with the reading.
bool ParagraphTranscriber::Numeral(const platform::Morpheme& m, const platform::Morpheme* next) {
  const bool counts = (next && next->sub_class == "接尾" && next->sub_class2 == "助数詞") ||
                      (previous_->part_of_speech == "接頭詞" && previous_->sub_class == "数接続");
  std::optional<std::vector<NumeralGroup>> groups;
  if (counts) groups = KanjiNumeralGroups(platform::Utf8ToUtf16(m.surface));
  if (!groups) return false;
  AttachOrStart(open_ && previous_->part_of_speech == "接頭詞");
  // 三万五千 before a counter gives the number 3, the kana まん and the number 5000, all in one word.
  for (const NumeralGroup& group : *groups) {
    if (!group.digits.empty()) Number(group.digits);
    if (!group.unit.empty()) Kana(group.unit);
  }
  previous_ = &m;
  return true;
}

// Looks up each character alone. It uses guess_ because the morphemes Word is working on still
// live in morphemes_. A character without a known reading clears whole, but the kana of the others
// are kept.
std::u16string ParagraphTranscriber::Guess(std::u16string_view surface, bool& whole) {
  std::u16string kana;
  whole = true;
  for (char16_t ch : surface) {
    source_.Analyse(platform::Utf16ToUtf8(std::u16string_view(&ch, 1)), guess_);
    std::u16string one;
    if (!guess_.empty() && guess_[0].known)
      one = BrailleKana(guess_[0], kana.empty() ? 0 : kana.back());
    if (one.empty()) whole = false;
    kana += one;
  }
  return kana;
}

void ParagraphTranscriber::Word(const platform::Morpheme& m, const platform::Morpheme* next,
                                std::u16string_view text) {
  const bool numeral = m.part_of_speech == "名詞" && m.sub_class == "数" && IsKanjiNumeral(text);
  if (numeral && NativeCount(m, next)) {
    AttachOrStart(open_ && previous_->part_of_speech == "接頭詞");
    Kana(NativeCount(m, next));
    skip_next_ = true;
    previous_ = next;
    return;
  }
  if (numeral && Numeral(m, next)) return;
  Joining joining = Joining::kNewWord;
  if (open_ && used_ > 0) joining = join_next_ ? Joining::kAttached : JoiningOf(m, *previous_);
  // Read before AttachOrStart, which may clear last_kana_. The kana before decides a leading う: in
  // のも|う it turns into ー, while in a new word 0 is passed.
  std::u16string kana = BrailleKana(m, joining == Joining::kNewWord ? 0 : last_kana_);
  const int morae = MoraCount(kana, text);
  // A compound is parted only when both the part so far and this one reach kUnitOfMeaning; a
  // shorter part on either side keeps them together.
  if (joining == Joining::kCompound) {
    joining = part_morae_ >= kUnitOfMeaning && morae >= kUnitOfMeaning ? Joining::kNewWord
                                                                       : Joining::kAttached;
  }
  AttachOrStart(joining == Joining::kAttached);
  if (kana.empty()) {
    bool whole = false;
    kana = Guess(text, whole);
    // A guess with a reading for each character is reported as guessed, one with gaps as an
    // unknown word.
    Note(whole ? Doubt::Kind::kGuessedReading : Doubt::Kind::kUnknownWord, m.surface);
  } else if (!m.known) {
    Note(Doubt::Kind::kUnknownWord, m.surface);
  } else if (numeral) {
    Note(Doubt::Kind::kNumeralKept, m.surface);
  }
  if (!kana.empty()) Kana(kana);
  // Attached compound parts add up, so the next comparison sees the whole part so far. Anything
  // else starts the count again with its own morae.
  part_morae_ = IsCompoundPart(m) && joining == Joining::kAttached ? part_morae_ + morae : morae;
  previous_ = &m;
}

}  // namespace rovo::transcription
