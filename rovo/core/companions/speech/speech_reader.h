// SpeechReader: the editor's reading aloud. Single commands hand a text to
// the speech program and return; a continuous reading speaks one line at a
// time and goes on when the speech program reports the line spoken. It is
// driven by the window's event loop: the window passes on the talker's
// answer, Escape, the period key, other keys and a regular tick, and the
// reader never waits itself.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "rovo/core/companions/speech/speech_failure.h"
#include "rovo/core/companions/speech/speech_port.h"
#include "rovo/core/document/braille_document.h"
#include "rovo/core/translation/kana_translator.h"

namespace rovo::speech {

enum class ReadingMode { kNone = 0, kAllData = 1, kFromFileStart = 2, kToEnd = 3, kScreen = 4 };

// How the caret cell is read (menu 40105..40107): kana (the usual), its dot
// numbers, or kana and then the dots.
enum class CaretReading { kKana = 0, kDots = 1, kKanaThenDots = 2 };

inline constexpr int kReadingAborted = 1;
inline constexpr int kPieceFinished = 9;

class SpeechReader {
 public:
  using Clock = std::chrono::steady_clock;

  SpeechReader(BrailleDocument& document, KanaTranslator& translator, SpeechPort& port,
               std::function<Clock::time_point()> now = Clock::now);

  // Called when a continuous reading has ended and moved the view.
  void SetReadingEndHandler(std::function<void()> handler) { on_end_ = std::move(handler); }
  // Told of each failure to make speech heard (after a reading it stopped
  // has ended); `first` until speech is heard again or ForgetFailures.
  using FailureHandler = std::function<void(SpeechFailure failure, bool first)>;
  void SetFailureHandler(FailureHandler handler) { on_failure_ = std::move(handler); }
  void ForgetFailures() { failure_told_ = false; }

  void SpeakText(const std::u16string& text);
  void StopSpeech();
  // False when the line does not exist.
  bool SpeakLine(size_t index);

  // The single commands; each speaks nothing when its query finds nothing.
  void ReadWord();
  void ReadCaretCell(CaretReading how = CaretReading::kKana);
  void ReadLine();
  void ReadLineToCaret();
  void ReadLineFromCaret();

  void StartReading(ReadingMode mode);
  bool Reading() const { return mode_ != ReadingMode::kNone; }
  ReadingMode mode() const { return mode_; }
  int result() const { return result_; }
  size_t unit() const { return unit_; }
  bool paused() const { return paused_; }

  // The talker's 0x415 or the speaker's end: the next line.
  void PieceSpoken();
  // The talker's answer that it could not make the text heard: a reading
  // stops rather than race through lines nobody hears.
  void TalkerNotSpoken(int64_t reason);
  // Keys during a reading; true when the key was taken by the reading.
  bool EscapePressed();
  bool PeriodPressed();
  // Any other key goes on to the window: after the period key it ends the
  // pause, otherwise it stops the reading (as Escape does) so that what the
  // key does is not talked over.
  void OtherKeyPressed();
  // The window closes: the reading ends without a word more.
  void Abort();
  // Checks the speaker's end, the talker's presence and the time allowed.
  void Tick();
  // A reading runs or a speaker's end is still to be seen: keep ticking.
  bool Watching() const { return Reading() || speaker_watched_; }

 private:
  int Device() const;
  void Finish(bool aborted);
  void AdvanceOrEnd();
  void WaitForPiece(size_t characters);
  void TickSpeaker();
  void Failed(SpeechFailure failure);

  BrailleDocument& document_;
  KanaTranslator& translator_;
  SpeechPort& port_;
  std::function<Clock::time_point()> now_;
  std::function<void()> on_end_;
  FailureHandler on_failure_;
  bool failure_told_ = false;
  bool failed_ = false;           // since the reading started
  bool speaker_watched_ = false;  // a speaker started whose end is not yet seen

  ReadingMode mode_ = ReadingMode::kNone;
  ReadingMode command_mode_ = ReadingMode::kNone;
  size_t unit_ = 0;
  size_t last_unit_ = 0;
  int result_ = 0;
  unsigned caret_row_ = 0;
  bool paused_ = false;
  bool held_piece_ = false;
  Clock::time_point deadline_{};
  size_t last_text_length_ = 0;
};

// The time a talker may take to speak a text of this many characters
// before the reading gives up on it.
std::chrono::milliseconds TimeAllowedToSpeak(size_t characters);

// The dot numbers of a cell as read aloud ("１２４の点", "マスあけ").
std::u16string DotReading(char cell);

}  // namespace rovo::speech
