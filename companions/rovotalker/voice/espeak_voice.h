// Japanese speech through espeak-ng's library, on a thread of its own so
// that the talker's window and its messages never wait for the engine.
// With a WAV folder the samples go into one numbered WAV file per text
// ("speech-0001.wav"...) instead of the sound card.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "companions/rovotalker/core/wav_writer.h"
#include "companions/rovotalker/voice/voice.h"

namespace talker {

class EspeakVoice : public Voice {
 public:
  // Only one per process: the engine is process-wide.
  EspeakVoice(Done done, std::string wav_folder, int speed);
  ~EspeakVoice() override;

  // False when the engine or its Japanese voice cannot be loaded.
  bool ok() const { return ok_; }
  std::string Description() const override;
  void Speak(const std::string& utf8_text, uint64_t id) override;
  void Stop() override;
  void SetSpeed(int speed) override;

 private:
  struct Request {
    std::string text;
    uint64_t id = 0;
  };
  static int Samples(short* wav, int count, void* events);
  void Run();
  // False when the engine could not make the text heard.
  bool SpeakNow(const Request& request);

  Done done_;
  std::string wav_folder_;
  bool ok_ = false;
  int sample_rate_ = 22050;
  WavWriter wav_;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Request> waiting_;
  int speed_;
  bool cancel_ = false;
  bool quit_ = false;
  std::thread worker_;
};

}  // namespace talker
