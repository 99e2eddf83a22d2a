// A WAV file of 16-bit mono samples written as they come, so that another
// program sees the first samples at once; the sizes in the header are set
// when the file is closed.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace talker {

class WavWriter {
 public:
  WavWriter() = default;
  ~WavWriter() { Close(); }
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  bool Open(const std::string& path, int sample_rate);
  void Write(const int16_t* samples, size_t count);
  void Close();
  bool is_open() const { return file_ != nullptr; }

 private:
  FILE* file_ = nullptr;
  uint32_t data_bytes_ = 0;
  int sample_rate_ = 0;
};

}  // namespace talker
