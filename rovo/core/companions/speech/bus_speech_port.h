// The speech port of an editor window: messages to the talker window over
// the bus, and the command-line speaker as a child process. A long text
// never holds up the window: what the talker's queue cannot take yet waits
// here and goes on with Flush.
#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/window_bus/window_bus.h"
#include "rovo/core/companions/speech/command_line_speaker.h"
#include "rovo/core/companions/speech/speak_text.h"
#include "rovo/core/companions/speech/speech_port.h"

namespace rovo::speech {

class BusSpeechPort : public SpeechPort {
 public:
  // `speaker_command` as the setting holds it.
  BusSpeechPort(platform::WindowBus& bus, std::string speaker_command);

  void PostToTalker(uint32_t message, uint64_t wparam, int64_t lparam) override;
  bool TalkerPresent() override;
  bool StartSpeaker(const std::string& text) override;
  bool SpeakerRunning() override { return speaker_.Running(); }
  void StopSpeaker() override { speaker_.Stop(); }
  bool SpeakerFailed() override { return speaker_.Failed(); }

  // Sends what waits; true while something still waits.
  bool Flush();
  bool Waiting() const { return !outbox_.empty(); }
  CommandLineSpeaker& speaker() { return speaker_; }

 private:
  platform::WindowBus& bus_;
  CommandLineSpeaker speaker_;
  platform::WindowId talker_ = 0;
  std::deque<TalkerMessage> outbox_;
};

}  // namespace rovo::speech
