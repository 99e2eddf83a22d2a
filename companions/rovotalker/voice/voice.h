// A speech engine behind the talker: texts are spoken one at a time, a new
// text or a stop cuts the current one off, and the end of each text is
// reported, from the engine's own thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace talker {

// How a text ended: spoken, cut off by a stop or a newer text, or not heard
// (no voice at all, the sound device would not open, the engine failed).
enum class TextEnd { kSpoken, kCutOff, kNoVoice, kNoSoundDevice, kSynthesisFailed };

class Voice {
 public:
  using Done = std::function<void(uint64_t id, TextEnd end)>;
  virtual ~Voice() = default;
  // The voice and where it speaks, as the talker's window shows them.
  virtual std::string Description() const = 0;
  virtual void Speak(const std::string& utf8_text, uint64_t id) = 0;
  virtual void Stop() = 0;
  virtual void SetSpeed(int speed) = 0;  // 1..9
};

}  // namespace talker
