/*
 * Speaks texts with espeak-ng on a worker thread, to the sound card or into one WAV file per text.
 * Speak leaves a request in a slot for one and wakes Run, which synthesizes it and reports its
 * end. The engine's sample callback finds the object through a process-wide pointer and returns
 * the cancel flag, which is how a stop or a newer text breaks off synthesis. The mutex guards the
 * slot, the speed and the flags shared between the threads.
 */
#include "companions/rovotalker/voice/espeak_voice.h"

#include <espeak-ng/speak_lib.h>

#include <cstdio>

#include "companions/rovotalker/core/talker_inbox.h"

namespace talker {
namespace {

EspeakVoice* the_voice = nullptr;

}  // namespace

EspeakVoice::EspeakVoice(Done done, std::string wav_folder, int speed)
    : done_(std::move(done)), wav_folder_(std::move(wav_folder)), speed_(speed) {
  the_voice = this;
  const auto output = wav_folder_.empty() ? AUDIO_OUTPUT_SYNCH_PLAYBACK : AUDIO_OUTPUT_SYNCHRONOUS;
  // A short buffer: the first samples of a text come out soon.
  const int rate = espeak_Initialize(output, 50, nullptr, 0);
  // The call returns the sample rate, or an error code that is not positive. Leaving early keeps
  // ok_ false and starts no worker.
  if (rate <= 0) return;
  sample_rate_ = rate;
  espeak_SetSynthCallback([](short* wav, int count, espeak_EVENT*) -> int {
    return EspeakVoice::Samples(wav, count, nullptr);
  });
  if (espeak_SetVoiceByName("ja") != EE_OK) return;
  ok_ = true;
  worker_ = std::thread([this] { Run(); });
}

EspeakVoice::~EspeakVoice() {
  {
    std::lock_guard lock(mutex_);
    // quit_ ends the wait in Run, while cancel_ makes the engine give up a text in progress; the
    // join would otherwise last until that text was finished.
    quit_ = true;
    cancel_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  // Only after the join, since the worker may be inside the engine until then.
  espeak_Terminate();
  the_voice = nullptr;
}

void EspeakVoice::Speak(const std::string& utf8_text, uint64_t id) {
  {
    std::lock_guard lock(mutex_);
    // Replaces a request the worker has not taken yet; that older text is dropped without a
    // report.
    waiting_ = Request{utf8_text, id};
    cancel_ = true;  // the text being spoken gives way
  }
  wake_.notify_all();
}

void EspeakVoice::Stop() {
  std::lock_guard lock(mutex_);
  waiting_.reset();
  cancel_ = true;
}

void EspeakVoice::SetSpeed(int speed) {
  std::lock_guard lock(mutex_);
  speed_ = speed;
}

int EspeakVoice::Samples(short* wav, int count, void*) {
  EspeakVoice* self = the_voice;
  if (!self) return 1;
  if (wav && count > 0 && self->wav_.is_open()) self->wav_.Write(wav, static_cast<size_t>(count));
  // Taken only after the samples are written, so Speak and Stop never wait for the disk.
  std::lock_guard lock(self->mutex_);
  return self->cancel_ ? 1 : 0;
}

void EspeakVoice::Run() {
  for (;;) {
    Request request;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return quit_ || waiting_.has_value(); });
      if (quit_) return;
      request = std::move(*waiting_);
      waiting_.reset();
      // Cleared under the same lock that takes the request. Cleared any later, it could wipe out a
      // Stop meant for this very text.
      cancel_ = false;
      espeak_SetParameter(espeakRATE, WordsPerMinute(speed_), 0);
    }
    const bool synthesized = SpeakNow(request);
    bool cut_off;
    {
      std::lock_guard lock(mutex_);
      cut_off = cancel_;
    }
    TextEnd end = cut_off ? TextEnd::kCutOff : TextEnd::kSpoken;
    // Playing to the sound card, the engine fails when the device will not open.
    if (!synthesized)
      end = wav_folder_.empty() ? TextEnd::kNoSoundDevice : TextEnd::kSynthesisFailed;
    // Called with the mutex released, so the receiver may call Speak or Stop without a deadlock.
    done_(request.id, end);
  }
}

bool EspeakVoice::SpeakNow(const Request& request) {
  if (!wav_folder_.empty() && !wav_.OpenNext(wav_folder_, sample_rate_)) return false;
  // The size includes the terminating zero. Both output modes are synchronous, so the samples have
  // been delivered when this returns and the file can be closed.
  const espeak_ERROR result = espeak_Synth(request.text.c_str(), request.text.size() + 1, 0,
                                           POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
  wav_.Close();
  return result == EE_OK;
}

std::string EspeakVoice::Description() const {
  const std::string device =
      wav_folder_.empty() ? "サウンドカード" : "WAVファイル（" + wav_folder_ + "）";
  return "espeak-ng 日本語（ja）、出力：" + device;
}

}  // namespace talker
