// A talker and a speaker that only listen: the talker puts the characters
// of each text back together, as the real one does, so tests compare texts.
#pragma once

#include <string>
#include <vector>

#include "platform/codec.h"
#include "protocols/talker.h"
#include "rovo/core/companions/speech/speak_text.h"
#include "rovo/core/companions/speech/speech_port.h"

namespace rovo::speech {

class FakeSpeechPort : public SpeechPort {
 public:
  void PostToTalker(uint32_t message, uint64_t wparam, int64_t lparam) override {
    if (!talker_present) return;
    posted.push_back({message, wparam, lparam});
    if (message == protocols::talker::kStopMessage) ++stops;
    if (message != protocols::talker::kTextMessage) return;
    if (wparam == protocols::talker::kWholeText || wparam == protocols::talker::kFirstCharacter)
      collecting.clear();
    if (lparam > 0xFF) collecting += static_cast<char>(lparam >> 8);
    collecting += static_cast<char>(lparam & 0xFF);
    if (wparam == protocols::talker::kWholeText || wparam == protocols::talker::kLastCharacter) {
      texts.push_back(platform::SjisToUtf8(collecting));
    }
  }
  bool TalkerPresent() override { return talker_present; }
  bool StartSpeaker(const std::string& text) override {
    if (!speaker_starts) return false;
    texts.push_back(text);
    speaker_running = true;
    speaker_failed = false;
    return true;
  }
  bool SpeakerRunning() override { return speaker_running; }
  void StopSpeaker() override {
    speaker_running = false;
    ++stops;
  }
  bool SpeakerFailed() override { return speaker_failed; }
  // The speaker ends by itself, well or with an error.
  void EndSpeaker(bool failed) {
    speaker_running = false;
    speaker_failed = failed;
  }

  bool talker_present = true;
  bool speaker_starts = true;
  bool speaker_running = false;
  bool speaker_failed = false;
  int stops = 0;
  std::vector<TalkerMessage> posted;
  std::vector<std::string> texts;  // UTF-8, each as it was complete

 private:
  std::string collecting;
};

}  // namespace rovo::speech
