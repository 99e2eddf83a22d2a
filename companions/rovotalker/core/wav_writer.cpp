/*
 * Writes 16-bit mono PCM samples to a numbered WAV file while they arrive. OpenNext claims a free
 * name and passes the descriptor to Start, which puts down a header with a data size of zero.
 * Write appends samples and counts their bytes, and Close goes back to rewrite the header with
 * that count.
 */
#include "companions/rovotalker/core/wav_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace talker {
namespace {

// Lowest byte first, as WAV requires, whatever the host's order: 22050 is 0x5622 and becomes 22 56
// 00 00.
void Put32(unsigned char* at, uint32_t value) {
  for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}
void Put16(unsigned char* at, uint16_t value) {
  at[0] = static_cast<unsigned char>(value);
  at[1] = static_cast<unsigned char>(value >> 8);
}

void Header(unsigned char (&h)[44], int sample_rate, uint32_t data_bytes) {
  std::memcpy(h, "RIFF", 4);
  // The RIFF size leaves out its own field and the four bytes before it, so 10 bytes of samples
  // give 46 in a file of 54.
  Put32(h + 4, 36 + data_bytes);
  std::memcpy(h + 8, "WAVEfmt ", 8);
  Put32(h + 16, 16);
  Put16(h + 20, 1);  // PCM
  Put16(h + 22, 1);  // mono
  Put32(h + 24, static_cast<uint32_t>(sample_rate));
  Put32(h + 28, static_cast<uint32_t>(sample_rate) * 2);
  Put16(h + 32, 2);
  Put16(h + 34, 16);
  std::memcpy(h + 36, "data", 4);
  Put32(h + 40, data_bytes);
}

}  // namespace

bool WavWriter::OpenNext(const std::string& folder, int sample_rate) {
  Close();
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir < 0) return false;
  int fd = -1;
  // Taken names are skipped, not reused: O_EXCL refuses any existing name,
  // a link included, so nothing but our own new file is ever written.
  for (int number = last_number_ + 1; number <= 9999 && fd < 0; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "speech-%04d.wav", number);
    fd = ::openat(dir, name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
      last_number_ = number;
      path_ = folder + "/" + name;
    } else if (errno != EEXIST) {
      // Only a taken name is worth another try; a different error, such as a missing write
      // permission, ends the search with fd still -1.
      break;
    }
  }
  ::close(dir);
  return fd >= 0 && Start(fd, sample_rate);
}

bool WavWriter::Start(int fd, int sample_rate) {
  // On success the stream owns the descriptor and fclose closes it; on failure it is still ours to
  // close.
  file_ = ::fdopen(fd, "wb");
  if (!file_) {
    ::close(fd);
    return false;
  }
  data_bytes_ = 0;
  sample_rate_ = sample_rate;
  unsigned char header[44];
  Header(header, sample_rate, 0);
  std::fwrite(header, 1, sizeof header, file_);
  std::fflush(file_);
  return true;
}

void WavWriter::Write(const int16_t* samples, size_t count) {
  if (!file_ || count == 0) return;
  for (size_t i = 0; i < count; ++i) {
    unsigned char bytes[2];
    Put16(bytes, static_cast<uint16_t>(samples[i]));
    std::fwrite(bytes, 1, 2, file_);
  }
  data_bytes_ += static_cast<uint32_t>(count * 2);
  std::fflush(file_);
}

void WavWriter::Close() {
  // Lets the destructor or the next OpenNext call Close again without harm.
  if (!file_) return;
  unsigned char header[44];
  Header(header, sample_rate_, data_bytes_);
  std::fseek(file_, 0, SEEK_SET);
  std::fwrite(header, 1, sizeof header, file_);
  std::fclose(file_);
  file_ = nullptr;
}

}  // namespace talker
