// Speech through a running speech-dispatcher server, the service the screen
// reader speaks through, so the user's own voice, rate and audio settings
// apply and the two never talk over each other's device. The server is
// never started from here: without one, the talker speaks by itself.
#pragma once

#include <libspeechd.h>

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>

#include "companions/rovotalker/voice/voice.h"

namespace talker {

class SpeechdVoice : public Voice {
 public:
  // Only one per process: the server's callbacks name no object.
  static std::unique_ptr<SpeechdVoice> Connect(Done done, int speed);
  ~SpeechdVoice() override;

  std::string Description() const override;
  void Speak(const std::string& utf8_text, uint64_t id) override;
  void Stop() override;
  void SetSpeed(int speed) override;

 private:
  SpeechdVoice(Done done, SPDConnection* connection);
  static void Ended(size_t message, size_t client, int state);

  Done done_;
  SPDConnection* connection_;
  std::mutex mutex_;
  std::map<size_t, uint64_t> ids_;  // server message → text id
  std::map<size_t, TextEnd> ended_early_;
};

}  // namespace talker
