// The talker program for real: this test plays an editor window on a
// private bus, sends texts as the editor does and listens to the WAV files.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/child_process.h"
#include "platform/codec.h"
#include "platform/window_bus/window_bus.h"
#include "protocols/editor_window.h"
#include "protocols/talker.h"

namespace talker {
namespace {

using namespace protocols::talker;

using namespace std::chrono_literals;
namespace fs = std::filesystem;

struct Loudness {
  double seconds = 0;
  double rms = 0;  // of full scale
};

// Reads the rate at byte 24 and takes everything after the 44-byte header as 16-bit samples. The
// level is the root of the mean square over full scale: samples that are all 16384 or -16384 give
// 0.5, and silence gives 0.
Loudness Measure(const fs::path& wav) {
  std::ifstream in(wav, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  Loudness loudness;
  // A file that is missing or holds only a header returns zeros here, which also keeps the
  // division by count from meeting zero.
  if (bytes.size() <= 44) return loudness;
  uint32_t rate = 0;
  std::memcpy(&rate, bytes.data() + 24, 4);
  const size_t count = (bytes.size() - 44) / 2;
  double sum = 0;
  for (size_t i = 0; i < count; ++i) {
    int16_t s;
    std::memcpy(&s, bytes.data() + 44 + 2 * i, 2);
    sum += static_cast<double>(s) * s;
  }
  loudness.seconds = rate ? static_cast<double>(count) / rate : 0;
  loudness.rms = std::sqrt(sum / static_cast<double>(count)) / 32768.0;
  return loudness;
}

// Keeps a bus, an editor window on it and the talker's process for one test. Start must run before
// Send, which posts to the window that Start found.
class TalkerProgram : public ::testing::Test {
 protected:
  TalkerProgram() {
    char pattern[] = "/tmp/rovotalker-test-XXXXXX";
    root_ = mkdtemp(pattern);
    fs::create_directories(root_ / "runtime");
    fs::permissions(root_ / "runtime", fs::perms::owner_all);
    fs::create_directories(root_ / "wav");
    // Set before the bus object is made and the program is started, so that both can pick up this
    // test's own directory instead of the user's.
    setenv("XDG_RUNTIME_DIR", (root_ / "runtime").c_str(), 1);
    bus_ = std::make_unique<platform::WindowBus>();
    editor_ = bus_->Register("editor", protocols::editor_window::kFrameClass);
  }
  ~TalkerProgram() override {
    // Asks the talker to close first and gives it up to 100 waits of 20 ms, two seconds, before
    // Stop. The folder goes last because the program may be writing in it until then.
    if (talker_) bus_->PostMessage(*talker_, platform::kCloseMessage);
    for (int i = 0; i < 100 && program_.Running(); ++i) std::this_thread::sleep_for(20ms);
    program_.Stop();
    fs::remove_all(root_);
  }

  void Start() {
    ASSERT_TRUE(editor_);
    ASSERT_TRUE(program_.Start(ROVOTALKER_PROGRAM, {"--wav-folder", (root_ / "wav").string()}));
    // Joining the bus takes the new process some time, so the window is looked for up to 500
    // times, 20 ms apart: about ten seconds.
    for (int i = 0; i < 500 && !talker_; ++i) {
      talker_ = bus_->FindWindow(std::nullopt, platform::Utf8ToSjis(kTalkerTitle));
      if (!talker_) std::this_thread::sleep_for(20ms);
    }
    ASSERT_TRUE(talker_) << "the talker never joined the bus";
  }
  // Posts one message per character, each marked with its place in the text. Three characters make
  // six bytes: offset 0 is the first, 2 is a middle one since 4 < 6, and 4 is the last. The text
  // may hold only two-byte characters, as a one-byte one would shift all pairs after it.
  void Send(const std::u16string& text) {
    const std::string sjis = platform::Utf16ToSjis(text);
    for (size_t i = 0; i < sjis.size(); i += 2) {
      const uint64_t position = sjis.size() == 2      ? kWholeText
                                : i == 0              ? kFirstCharacter
                                : i + 2 < sjis.size() ? kMiddleCharacter
                                                      : kLastCharacter;
      // The lead byte goes high: あ is 82 A0 in Shift_JIS, so the code is 0x82A0. Without the
      // casts, bytes from 0x80 up could count as negative.
      const int64_t code =
          static_cast<unsigned char>(sjis[i]) * 256 + static_cast<unsigned char>(sjis[i + 1]);
      ASSERT_TRUE(bus_->PostMessage(*talker_, kTextMessage, position, code));
    }
  }
  // The next message to the editor within `wait`.
  std::optional<platform::WindowMessage> Answer(std::chrono::milliseconds wait) {
    return editor_->Receive(static_cast<int>(wait.count()));
  }
  fs::path Wav(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "speech-%04d.wav", n);
    return root_ / "wav" / name;
  }

  fs::path root_;
  std::unique_ptr<platform::WindowBus> bus_;
  std::unique_ptr<platform::BusWindow> editor_;
  platform::ChildProcess program_;
  std::optional<platform::WindowId> talker_;
};

TEST_F(TalkerProgram, SpeaksJapaneseAndAnswersTheEditorOnceItIsSpoken) {
  Start();
  Send(u"こんにちは、てんじです");
  const auto answer = Answer(30s);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->message, kSpokenMessage);
  EXPECT_EQ(answer->wparam, 0u);
  const Loudness speech = Measure(Wav(1));
  EXPECT_GT(speech.seconds, 0.5);
  EXPECT_GT(speech.rms, 0.02);  // speech, not silence

  // A one-character text, as the caret cell is read.
  Send(u"あ");
  ASSERT_TRUE(Answer(30s));
  // Each text gets a file of its own, so the second one is measured in number 2.
  EXPECT_GT(Measure(Wav(2)).rms, 0.02);
}

TEST_F(TalkerProgram, StopCutsALongTextShortWithoutAnAnswer) {
  Start();
  // Speed 9 and back: the speed message is taken without harm.
  bus_->PostMessage(*talker_, kSpeedMessage, 9, 0);
  std::u16string long_text;
  // 60 rounds of 15 characters make 900, long enough for the stop to arrive while the text is
  // still being made.
  for (int i = 0; i < 60; ++i) long_text += u"あいうえおかきくけこさしすせそ";
  Send(long_text);
  // Waits up to 2.5 seconds for samples to follow the header, so that the stop hits speech in
  // progress and not a text that has yet to begin.
  for (int i = 0; i < 500 && (!fs::exists(Wav(1)) || fs::file_size(Wav(1)) <= 44); ++i) {
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_TRUE(bus_->PostMessage(*talker_, kStopMessage, 0, 0));
  EXPECT_FALSE(Answer(1500ms)) << "a stopped text is not reported spoken";
  // The whole text would be minutes of speech.
  EXPECT_LT(Measure(Wav(1)).seconds, 30.0);

  // The talker goes on with the next text.
  Send(u"つぎ");
  // The wait above found no answer to the stopped text, so this one is taken as the new text's.
  ASSERT_TRUE(Answer(30s));
}

TEST_F(TalkerProgram, ALinkPlantedInTheWavFolderIsNotWrittenThrough) {
  const fs::path victim = root_ / "bashrc";
  std::ofstream(victim) << "alias ls='ls -F'\n";
  // Planted before the program starts, so its very first text meets the taken name and moves on to
  // number 2.
  fs::create_symlink(victim, Wav(1));
  Start();
  Send(u"こんにちは");
  ASSERT_TRUE(Answer(30s));
  std::ifstream in(victim);
  EXPECT_TRUE(std::string((std::istreambuf_iterator<char>(in)), {}) == "alias ls='ls -F'\n")
      << "the linked file was overwritten";
  EXPECT_GT(Measure(Wav(2)).rms, 0.02) << "the speech goes to the next free name";
}

}  // namespace
}  // namespace talker
