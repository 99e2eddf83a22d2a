/*
 * Speaks words, cells and lines through the port, and reads longer stretches line by line.
 * StartReading says the first piece and sets a deadline; PieceSpoken, called for the talker's
 * answer or by TickSpeaker when the speaker has ended, moves on through AdvanceOrEnd until unit_
 * reaches last_unit_. Every ending goes through Finish, which clears the reading state and places
 * the view. Tick has to be called regularly, since it alone notices a silent talker or an ended
 * speaker.
 */
#include "rovo/core/companions/speech/speech_reader.h"

#include <algorithm>

#include "protocols/talker.h"
#include "rovo/core/companions/speech/speak_text.h"
#include "rovo/core/screen/display_list.h"

namespace rovo::speech {
namespace {

constexpr int kTalkerDevice = 1;
constexpr int kSpeakerDevice = 2;

}  // namespace

// Ten characters get 3000 + 6000 ms, that is 9 seconds.
std::chrono::milliseconds TimeAllowedToSpeak(size_t characters) {
  // Generous for the slowest speed, so that only a talker that has gone
  // or hangs runs into it.
  return std::chrono::milliseconds(3000 + 600 * static_cast<int64_t>(characters));
}

// Codes 0x21 to 0x5F are shifted to the full-width forms that DotsOfCellChar takes, so 'A' (0x41)
// becomes 0xFF21. Other codes count as a cell without dots. Bit 0 is dot 1, so bits 0 and 2 give
// "１３の点".
std::u16string DotReading(char cell) {
  // The braille-font character of the cell tells its dots.
  const auto code = static_cast<unsigned char>(cell);
  const uint8_t dots = code > 0x20 && code < 0x60
                           ? screen::DotsOfCellChar(static_cast<char16_t>(0xFF01 + (code - 0x21)))
                           : 0;
  if (dots == 0) return u"マスあけ";
  std::u16string text;
  for (int dot = 0; dot < 6; ++dot) {
    if (dots & (1 << dot)) text += static_cast<char16_t>(u'１' + dot);
  }
  return text + u"の点";
}

SpeechReader::SpeechReader(BrailleDocument& document, KanaTranslator& translator, SpeechPort& port,
                           std::function<Clock::time_point()> now)
    : document_(document), translator_(translator), port_(port), now_(std::move(now)) {}

int SpeechReader::Device() const {
  return document_.options().SpeechDevice();
}

// Any device number other than 2 goes to the talker. last_text_length_ is kept for the deadline:
// UTF-16 units for the speaker, messages for the talker.
void SpeechReader::SpeakText(const std::u16string& text) {
  if (Device() == kSpeakerDevice) {
    last_text_length_ = text.size();
    if (!port_.StartSpeaker(SpeakerArgument(text))) {
      Failed(SpeechFailure::kSpeakerNotStarted);
      return;
    }
    // Has TickSpeaker check how this run ended; a speaker that did not start has been reported
    // already and is not watched.
    speaker_watched_ = true;
    return;
  }
  const std::vector<TalkerMessage> messages = TalkerTextMessages(text);
  for (const TalkerMessage& m : messages) port_.PostToTalker(m.message, m.wparam, m.lparam);
  last_text_length_ = messages.size();
}

void SpeechReader::StopSpeech() {
  if (Device() == kSpeakerDevice) {
    // The speaker has no stop message; ending it is what Escape means.
    port_.StopSpeaker();
    return;
  }
  port_.PostToTalker(protocols::talker::kStopMessage, 0, 0);
}

// False means that there is no such line, which is how a continuous reading finds the end of the
// document.
bool SpeechReader::SpeakLine(size_t index) {
  std::string line;
  if (!document_.GetLine(index, line)) return false;
  SpeakText(translator_.ReadingText(line));
  return true;
}

void SpeechReader::ReadWord() {
  if (auto word = document_.WordAtCaret()) SpeakText(translator_.ReadingText(*word));
}

void SpeechReader::ReadCaretCell(CaretReading how) {
  char16_t kana = 0;
  if (!translator_.CaretCellKana(document_, kana)) return;
  if (how == CaretReading::kKana) {
    SpeakText(std::u16string(1, kana));
    return;
  }
  std::string line;
  document_.GetScreenLine(document_.CursorRow(), line);
  const std::u16string dots = DotReading(line[document_.CursorColumn()]);
  SpeakText(how == CaretReading::kDots ? dots : std::u16string(1, kana) + u"、" + dots);
}

void SpeechReader::ReadLine() {
  std::string line;
  if (document_.GetLine(document_.CaretLine(), line)) SpeakText(translator_.ReadingText(line));
}

void SpeechReader::ReadLineToCaret() {
  if (auto part = document_.LineToCaret()) SpeakText(translator_.ReadingText(*part));
}

void SpeechReader::ReadLineFromCaret() {
  if (auto part = document_.LineFromCaret()) SpeakText(translator_.ReadingText(*part));
}

// Continuous reading -----------------------------------------------------------

void SpeechReader::StartReading(ReadingMode mode) {
  // The old reading is ended before its fields are overwritten, because Finish places the view
  // from unit_, caret_row_ and command_mode_.
  if (Reading()) Finish(true);
  command_mode_ = mode;
  failed_ = false;
  result_ = 0;
  paused_ = false;
  held_piece_ = false;
  caret_row_ = document_.CursorRow();
  const size_t caret_line = document_.CaretLine();
  const size_t line_count = document_.LineCount();
  bool set_mode = false;
  switch (mode) {
    case ReadingMode::kAllData:
      unit_ = 0;
      last_unit_ = line_count > 0 ? line_count - 1 : 0;
      set_mode = SpeakLine(0);
      break;
    case ReadingMode::kFromFileStart:
      unit_ = 0;
      last_unit_ = caret_line > 0 ? caret_line - 1 : 0;
      set_mode = caret_line > 0 && SpeakLine(0);
      break;
    case ReadingMode::kToEnd: {
      const std::optional<std::string> rest = document_.LineFromCaret();
      // With nothing to read from the caret on in its line, the reading starts at the next one.
      unit_ = rest ? caret_line : caret_line + 1;
      last_unit_ = line_count > 0 ? line_count - 1 : 0;
      set_mode = line_count != 1;
      if (rest) {
        SpeakText(translator_.ReadingText(*rest));
      } else if (!SpeakLine(unit_)) {
        last_text_length_ = 0;  // nothing was said: nothing to wait for but the time
      }
      break;
    }
    case ReadingMode::kScreen: {
      const size_t top = document_.GetTopLine();
      unit_ = top;
      // The last row may lie below the end of the document; AdvanceOrEnd then stops at the first
      // line that does not exist.
      last_unit_ = top + document_.Layout().screen_rows - 1;
      set_mode = SpeakLine(unit_);
      break;
    }
    case ReadingMode::kNone:
      return;
  }
  // A speaker that did not start has already called Failed from within SpeakText, before mode_ was
  // set; failed_ carries that here so the reading ends as aborted.
  if (failed_) {
    result_ = kReadingAborted;
    Finish(true);
    return;
  }
  if (!set_mode) {
    Finish(false);
    return;
  }
  mode_ = mode;
  WaitForPiece(last_text_length_);
}

void SpeechReader::WaitForPiece(size_t characters) {
  deadline_ = now_() + TimeAllowedToSpeak(characters);
}

void SpeechReader::PieceSpoken() {
  failure_told_ = false;  // heard: a later failure is news again
  if (!Reading()) return;
  result_ = kPieceFinished;
  if (paused_) {
    // The talker answers only once for a piece, so the answer is remembered for OtherKeyPressed.
    held_piece_ = true;  // goes on once a key has ended the pause
    return;
  }
  AdvanceOrEnd();
}

void SpeechReader::AdvanceOrEnd() {
  // unit_ moves on only after the next line has been handed over, so it names the line being
  // spoken.
  if (unit_ != last_unit_ && SpeakLine(unit_ + 1)) {
    ++unit_;
    WaitForPiece(last_text_length_);
    return;
  }
  if (unit_ != last_unit_) ++unit_;  // the line that did not exist
  Finish(false);
}

bool SpeechReader::EscapePressed() {
  if (!Reading()) return false;
  StopSpeech();
  result_ = kReadingAborted;
  Finish(true);
  return true;
}

// The current piece is spoken to its end; only the step to the next one is held back.
bool SpeechReader::PeriodPressed() {
  if (!Reading()) return false;
  paused_ = true;
  return true;
}

void SpeechReader::OtherKeyPressed() {
  if (!paused_) {
    Abort();
    return;
  }
  paused_ = false;
  // The old deadline may have passed during the pause, and the next Tick would end the reading at
  // once.
  WaitForPiece(last_text_length_);
  if (held_piece_) {
    held_piece_ = false;
    AdvanceOrEnd();
  }
}

void SpeechReader::Abort() {
  if (!Reading()) return;
  StopSpeech();
  result_ = kReadingAborted;
  Finish(true);
}

void SpeechReader::TalkerNotSpoken(int64_t reason) {
  Failed(TalkerFailure(reason));
}

// The reading is ended before on_failure_ is called, so the handler finds none in progress.
// `first` is true only for the first failure since something was last heard, so the handler can
// tell news from a repeat.
void SpeechReader::Failed(SpeechFailure failure) {
  failed_ = true;
  if (Reading()) {
    StopSpeech();
    result_ = kReadingAborted;
    Finish(true);
  }
  const bool first = !failure_told_;
  failure_told_ = true;
  if (on_failure_) on_failure_(failure, first);
}

void SpeechReader::Tick() {
  if (Device() == kSpeakerDevice) {
    TickSpeaker();
    return;
  }
  if (!Reading() || paused_) return;
  if (!port_.TalkerPresent() || now_() >= deadline_) {
    // The talker has gone or will not answer: end as Escape would, so the
    // reading never hangs on an answer that cannot come.
    StopSpeech();
    result_ = kReadingAborted;
    Finish(true);
  }
}

// The speaker says nothing back: its end is the end of the piece, and an
// end with an error is a failure.
void SpeechReader::TickSpeaker() {
  // A speaker that ends during a pause is noticed by the first Tick after it, which then goes on
  // with the next line.
  if (paused_ || port_.SpeakerRunning()) return;
  // The flag is cleared so that the end of each run is judged once, not again at every Tick.
  if (speaker_watched_) {
    speaker_watched_ = false;
    if (port_.SpeakerFailed()) {
      Failed(SpeechFailure::kSpeakerFailed);
      return;
    }
    failure_told_ = false;
  }
  if (Reading()) PieceSpoken();
}

// After the loop: the view follows the reading, and the part of the caret
// line before the caret ends a reading from the file start.
void SpeechReader::Finish(bool aborted) {
  // Cleared before anything else, because ReadLineToCaret below may fail to start the speaker, and
  // Failed would then end the same reading a second time.
  mode_ = ReadingMode::kNone;
  paused_ = false;
  held_piece_ = false;
  const size_t line_count = document_.LineCount();
  // AdvanceOrEnd can leave unit_ past the end: in a document of 10 lines, 10 becomes 9.
  const size_t reached = line_count > 0 ? std::min(unit_, line_count - 1) : 0;
  auto show_line_at_caret_row = [&](size_t line) {
    document_.SetTopLine(line > caret_row_ ? line - caret_row_ : 0);
  };
  switch (command_mode_) {
    case ReadingMode::kFromFileStart:
      if (aborted) {
        show_line_at_caret_row(std::min(reached + 1, line_count > 0 ? line_count - 1 : 0));
      } else {
        ReadLineToCaret();
      }
      break;
    case ReadingMode::kAllData:
    case ReadingMode::kToEnd:
      show_line_at_caret_row(reached);
      break;
    // Reading the screen leaves the view where it is.
    default:
      break;
  }
  command_mode_ = ReadingMode::kNone;
  if (on_end_) on_end_();
}

}  // namespace rovo::speech
