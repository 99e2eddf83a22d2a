// A speech engine behind the talker: texts are spoken one at a time, a new
// text or a stop cuts the current one off, and the end of each text is
// reported, from the engine's own thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace talker {

class Voice {
 public:
  // `completed` is false for a text that was cut off.
  using Done = std::function<void(uint64_t id, bool completed)>;
  virtual ~Voice() = default;
  virtual void Speak(const std::string& utf8_text, uint64_t id) = 0;
  virtual void Stop() = 0;
  virtual void SetSpeed(int speed) = 0;  // 1..9
};

}  // namespace talker
