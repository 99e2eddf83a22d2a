/*
 * Drives the continuous reading and the single reading commands without sound, window or real
 * time. Each test plays the event loop: it starts a reading, then passes in the talker's answers,
 * keys and ticks, and looks at the texts the fake port collected, the view and the result. Device
 * 1 goes through talker messages and is paced by PieceSpoken; device 2 starts a speaker for each
 * text and is paced by ticks that see it end. Time passes when a test adds to the fixture's clock.
 */
#include "rovo/core/companions/speech/speech_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "rovo/core/companions/speech/tests/fake_speech_port.h"
#include "tests/support/sandbox.h"

namespace rovo::speech {
namespace {

using namespace std::chrono_literals;

class SpeechReaderTest : public ::testing::Test {
 protected:
  // The reader gets a clock that returns the fixture's own time, so a deadline is crossed exactly
  // when a test moves it.
  SpeechReaderTest()
      : document(options),
        translator(options),
        reader(document, translator, port, [this] { return now; }) {
    options.SetPageLineProcessing(0);
    options.SetLinesPerPage(20);
    options.SetScreenRows(3);
    options.SetSpeechDevice(1);
    for (const char* line : kLines) document.body().push_back(line);
    reader.SetReadingEndHandler([this] { ++ends; });
  }

  static constexpr const char* kLines[] = {"AB", "BC", "CD", "DE", "EF"};

  // Expected texts come from the same translator the reader uses, so the tests check which cells
  // are spoken, not how kana are formed.
  std::string Reading(std::string_view cells) {
    return platform::Utf16ToUtf8(translator.ReadingText(cells));
  }
  // The talker answers every text with 0x415 until the reading ends.
  void AnswerAll() {
    // The guard keeps a reading that does not end from hanging the test; the caller's check of
    // Reading() then fails instead.
    for (int guard = 0; reader.Reading() && guard < 50; ++guard) reader.PieceSpoken();
  }
  void PlaceCaret(size_t top, unsigned row, unsigned column) {
    document.SetTopLine(top);
    document.SetCaret(column, row);
  }

  testing::Sandbox sandbox;
  OptionStore options;
  BrailleDocument document;
  KanaTranslator translator;
  FakeSpeechPort port;
  SpeechReader::Clock::time_point now{};
  // Declared after the document, translator, port and clock it refers to, so it is built after
  // them and destroyed before them.
  SpeechReader reader;
  int ends = 0;
};

TEST_F(SpeechReaderTest, EachModeSpeaksItsLinesInOrderAndMovesTheViewAsItShould) {
  // The caret on line 2 (top 1, row 1), after its first cell.
  struct Case {
    ReadingMode mode;
    std::vector<std::string> cells_spoken;
    size_t top_after;
  } cases[] = {
      {ReadingMode::kAllData, {"AB", "BC", "CD", "DE", "EF"}, 3},
      // Lines before the caret line, then the caret line up to the caret
      // cell.
      {ReadingMode::kFromFileStart, {"AB", "BC", "CD"}, 1},
      // The rest of the caret line, then the lines after it.
      {ReadingMode::kToEnd, {"D", "DE", "EF"}, 3},
      {ReadingMode::kScreen, {"BC", "CD", "DE"}, 1},
  };
  for (const Case& c : cases) {
    port.texts.clear();
    PlaceCaret(1, 1, 1);
    reader.StartReading(c.mode);
    AnswerAll();
    std::vector<std::string> expected;
    for (const std::string& cells : c.cells_spoken) expected.push_back(Reading(cells));
    EXPECT_EQ(port.texts, expected) << static_cast<int>(c.mode);
    EXPECT_FALSE(reader.Reading());
    EXPECT_EQ(document.GetTopLine(), c.top_after) << static_cast<int>(c.mode);
    EXPECT_EQ(document.CursorRow(), 1u);
  }
}

TEST_F(SpeechReaderTest, EscapeStopsTheTalkerAndLeavesTheLastStartedLineAtTheCaretRow) {
  PlaceCaret(0, 1, 0);
  reader.StartReading(ReadingMode::kAllData);
  reader.PieceSpoken();
  reader.PieceSpoken();  // line 2 is being spoken
  EXPECT_TRUE(reader.EscapePressed());
  EXPECT_EQ(port.posted.back(), (TalkerMessage{0x416, 0, 0}));
  EXPECT_FALSE(reader.Reading());
  EXPECT_EQ(reader.result(), kReadingAborted);
  EXPECT_EQ(document.GetTopLine(), 1u);  // line 2 at row 1
  EXPECT_EQ(port.texts.size(), 3u);
  EXPECT_FALSE(reader.EscapePressed());  // no reading: Escape is the window's again
  EXPECT_EQ(ends, 1);
}

TEST_F(SpeechReaderTest, AReadingFromTheFileStartStoppedEarlyShowsTheLineAfterTheLastStarted) {
  PlaceCaret(2, 2, 1);  // caret on line 4
  reader.StartReading(ReadingMode::kFromFileStart);
  reader.PieceSpoken();  // line 1 started
  reader.EscapePressed();
  EXPECT_EQ(document.GetTopLine(), 0u);  // line 2 at row 2
  // Escape means silence: the part before the caret is not said afterwards.
  EXPECT_EQ(port.texts.size(), 2u);
}

// With no whole line before the caret there is no answer to wait for: StartReading speaks the part
// up to and including the caret cell and ends the reading itself.
TEST_F(SpeechReaderTest, FromTheFileStartOnTheFirstLineSpeaksOnlyThePartBeforeTheCaret) {
  PlaceCaret(0, 0, 0);
  reader.StartReading(ReadingMode::kFromFileStart);
  EXPECT_FALSE(reader.Reading());
  EXPECT_EQ(port.texts, std::vector<std::string>{Reading("A")});
}

// Nothing was handed to the talker, so no answer can move this reading on. It must survive a tick,
// and the stop message from Escape is then the sole message posted.
TEST_F(SpeechReaderTest, ToTheEndFromBeyondTheLastCellSaysNothingAndWaitsForEscape) {
  PlaceCaret(2, 2, 5);  // line 4, past its end
  reader.StartReading(ReadingMode::kToEnd);
  EXPECT_TRUE(port.posted.empty());
  EXPECT_TRUE(reader.Reading());
  reader.Tick();
  EXPECT_TRUE(reader.Reading());
  reader.EscapePressed();
  EXPECT_FALSE(reader.Reading());
  EXPECT_EQ(port.posted, std::vector<TalkerMessage>{(TalkerMessage{0x416, 0, 0})});
  EXPECT_EQ(document.GetTopLine(), 2u);
}

// A second is within the time allowed, so the first tick must leave the reading alone. Then either
// the talker goes while time stands still, or the allowance for two characters is added to the
// second already gone, which passes the deadline.
TEST_F(SpeechReaderTest, ATalkerThatNeverAnswersOrVanishesEndsTheReading) {
  for (bool vanish : {false, true}) {
    PlaceCaret(0, 0, 0);
    reader.StartReading(ReadingMode::kAllData);
    now += 1s;
    reader.Tick();
    ASSERT_TRUE(reader.Reading());
    if (vanish) {
      port.talker_present = false;
    } else {
      now += TimeAllowedToSpeak(2);
    }
    reader.Tick();
    EXPECT_FALSE(reader.Reading()) << vanish;
    EXPECT_EQ(reader.result(), kReadingAborted);
    port.talker_present = true;
  }
}

TEST_F(SpeechReaderTest, ThePeriodKeyHoldsTheReadingUntilTheNextKey) {
  PlaceCaret(0, 0, 0);
  reader.StartReading(ReadingMode::kAllData);
  EXPECT_TRUE(reader.PeriodPressed());
  // The answer arrives during the pause and is held. The next key therefore brings the second line
  // at once, without another answer, and does not stop the reading as it would outside a pause.
  reader.PieceSpoken();
  now += 1h;  // a pause is no silent talker
  reader.Tick();
  EXPECT_TRUE(reader.Reading());
  EXPECT_EQ(port.texts.size(), 1u);
  reader.OtherKeyPressed();
  EXPECT_EQ(port.texts.size(), 2u);
  EXPECT_TRUE(reader.Reading());
}

// Any key but the period stops a reading, whichever device speaks it.
TEST_F(SpeechReaderTest, AnotherKeyStopsTheReading) {
  for (int device : {1, 2}) {
    SCOPED_TRACE(device);
    options.SetSpeechDevice(device);
    PlaceCaret(0, 0, 0);
    port.speaker_running = true;
    reader.StartReading(ReadingMode::kAllData);
    ASSERT_TRUE(reader.Reading());
    // The port serves both rounds and counts talker stops and speaker stops together, so a single
    // stop after the key shows that one device was told, once.
    port.stops = 0;
    const size_t spoken = port.texts.size();
    reader.OtherKeyPressed();
    EXPECT_FALSE(reader.Reading());
    EXPECT_EQ(reader.result(), kReadingAborted);
    // A late answer from the talker and the end of the stopped speaker must not be taken as a
    // finished line and start the next one.
    reader.PieceSpoken();
    port.speaker_running = false;
    reader.Tick();
    EXPECT_EQ(port.texts.size(), spoken) << "nothing more is spoken";
    EXPECT_EQ(port.stops, 1) << "the speech itself is stopped";
  }
}

TEST_F(SpeechReaderTest, TheCommandLineSpeakerIsPacedByTheEndOfEachSpeaker) {
  options.SetSpeechDevice(2);
  PlaceCaret(0, 0, 0);
  reader.StartReading(ReadingMode::kScreen);
  EXPECT_EQ(port.texts.size(), 1u);
  // The time limit that ends a reading by the talker does not apply while a speaker is still
  // running.
  now += 1min;
  reader.Tick();  // still speaking: no new piece however long it takes
  EXPECT_EQ(port.texts.size(), 1u);
  port.speaker_running = false;
  reader.Tick();
  EXPECT_EQ(port.texts, (std::vector<std::string>{Reading("AB"), Reading("BC")}));
  EXPECT_TRUE(reader.EscapePressed());
  EXPECT_EQ(port.stops, 1);
  EXPECT_TRUE(port.posted.empty());
}

// Speech nobody hears: the reading stops where it was and the failure is
// told, the first time as news, again only after speech was heard.
TEST_F(SpeechReaderTest, SpeechThatCannotBeHeardStopsTheReadingAndIsToldOnce) {
  std::vector<std::pair<SpeechFailure, bool>> told;
  reader.SetFailureHandler([&](SpeechFailure f, bool first) { told.emplace_back(f, first); });
  PlaceCaret(0, 0, 0);
  struct Case {
    const char* what;
    int device;
    std::function<void()> fail;  // after the first line was handed over
    SpeechFailure expected;
  } cases[] = {
      {"speaker ends with an error", 2, [&] { port.EndSpeaker(true); },
       SpeechFailure::kSpeakerFailed},
      {"talker has no sound device", 1,
       [&] { reader.TalkerNotSpoken(protocols::talker::kNoSoundDevice); },
       SpeechFailure::kTalkerNoSoundDevice},
      {"talker has no voice", 1, [&] { reader.TalkerNotSpoken(protocols::talker::kNoVoice); },
       SpeechFailure::kTalkerNoVoice},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    options.SetSpeechDevice(c.device);
    port.texts.clear();
    told.clear();
    // The memory of a failure already told outlasts a reading, so each row clears it to have its
    // first failure count as news.
    reader.ForgetFailures();
    reader.StartReading(ReadingMode::kAllData);
    ASSERT_TRUE(reader.Reading());
    // The talker's refusal reaches the reader at once, while a speaker's error is found by the
    // tick that follows. Doing both lets the same steps serve each device.
    c.fail();
    reader.Tick();
    EXPECT_FALSE(reader.Reading());
    EXPECT_EQ(reader.result(), kReadingAborted);
    EXPECT_EQ(port.texts.size(), 1u) << "no line after the failed one";
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], std::make_pair(c.expected, true));
    // Again without speech heard in between: told, but not as news.
    reader.ReadLine();
    c.fail();
    reader.Tick();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_FALSE(told[1].second);
    // Heard once more, then failing: news again.
    reader.ReadLine();
    // Speech counts as heard through the talker's answer or through a speaker seen to end without
    // error; after that the next failure is news again.
    if (c.device == 2) port.EndSpeaker(false);
    reader.PieceSpoken();
    reader.Tick();
    reader.ReadLine();
    c.fail();
    reader.Tick();
    ASSERT_EQ(told.size(), 3u);
    EXPECT_TRUE(told[2].second);
  }
}

// The reading ends inside StartReading. Further ticks must not repeat the failure, and Watching is
// false, so the window has no reason to keep ticking.
TEST_F(SpeechReaderTest, ASpeakerThatCannotStartEndsTheReadingAtOnce) {
  std::vector<SpeechFailure> told;
  reader.SetFailureHandler([&](SpeechFailure f, bool) { told.push_back(f); });
  options.SetSpeechDevice(2);
  port.speaker_starts = false;
  PlaceCaret(0, 0, 0);
  reader.StartReading(ReadingMode::kAllData);
  EXPECT_FALSE(reader.Reading());
  EXPECT_EQ(ends, 1);
  for (int i = 0; i < 5; ++i) reader.Tick();
  EXPECT_EQ(told, std::vector<SpeechFailure>{SpeechFailure::kSpeakerNotStarted});
  EXPECT_FALSE(reader.Watching());
}

TEST_F(SpeechReaderTest, TheCaretCellIsReadAsKanaDotsOrBoth) {
  PlaceCaret(0, 0, 0);  // "A": dot 1
  char16_t kana = 0;
  ASSERT_TRUE(translator.CaretCellKana(document, kana));
  const std::string k = platform::Utf16ToUtf8(std::u16string(1, kana));
  reader.ReadCaretCell(CaretReading::kKana);
  reader.ReadCaretCell(CaretReading::kDots);
  reader.ReadCaretCell(CaretReading::kKanaThenDots);
  // Kana and dots together go out as one text joined by a comma, since a single command has no
  // second piece to follow the first.
  EXPECT_EQ(port.texts, (std::vector<std::string>{k, "１の点", k + "、１の点"}));
  EXPECT_EQ(port.posted.front().wparam, 0u);  // one character: one message
  EXPECT_EQ(DotReading(' '), u"マスあけ");
  EXPECT_EQ(DotReading('&'), u"１２３４６の点");
}

TEST_F(SpeechReaderTest, SingleCommandsSpeakNothingWhenTheirQueryFindsNothing) {
  PlaceCaret(2, 2, 9);  // past the end of line 4
  reader.ReadWord();
  reader.ReadCaretCell();
  reader.ReadLineFromCaret();
  EXPECT_TRUE(port.texts.empty());
  reader.ReadLine();
  EXPECT_EQ(port.texts, std::vector<std::string>{Reading("EF")});
}

}  // namespace
}  // namespace rovo::speech
