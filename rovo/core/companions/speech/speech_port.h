// Where the editor's speech goes: the talker window on the bus, or the
// command-line speaker. The window implements it over the bus and a child
// process; tests use a fake.
#pragma once

#include <cstdint>
#include <string>

namespace rovo::speech {

class SpeechPort {
 public:
  virtual ~SpeechPort() = default;

  // Nothing happens when no talker window is there.
  virtual void PostToTalker(uint32_t message, uint64_t wparam, int64_t lparam) = 0;
  virtual bool TalkerPresent() = 0;

  // Starts the speaker with `text` (UTF-8) as its one last argument, ending
  // one that still speaks. False when it could not be started.
  virtual bool StartSpeaker(const std::string& text) = 0;
  virtual bool SpeakerRunning() = 0;
  virtual void StopSpeaker() = 0;
  // The speaker that ended last ended with an error (not stopped by us).
  virtual bool SpeakerFailed() = 0;
};

}  // namespace rovo::speech
