// A WAV file of 16-bit mono samples written as they come, so that another
// program sees the first samples at once; the sizes in the header are set
// when the file is closed. Each file is made new in the folder under the
// first free "speech-NNNN.wav" name: the folder may be shared, and a name
// planted there (a link to another file, a file someone else can read) is
// never written through.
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

  // Makes the next free "speech-NNNN.wav" in `folder`, counting on from the
  // last number this writer took. False when no file can be made there.
  bool OpenNext(const std::string& folder, int sample_rate);
  // The path of the file open now (or last closed).
  const std::string& path() const { return path_; }
  void Write(const int16_t* samples, size_t count);
  void Close();
  bool is_open() const { return file_ != nullptr; }

 private:
  bool Start(int fd, int sample_rate);

  FILE* file_ = nullptr;
  std::string path_;
  int last_number_ = 0;
  uint32_t data_bytes_ = 0;
  int sample_rate_ = 0;
};

}  // namespace talker
