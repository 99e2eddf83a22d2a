/*
 * Writes five samples in two batches and reads the raw bytes back, checking the file's length
 * while it is still open and the header sizes after the writer has closed it.
 */
#include "companions/rovotalker/core/wav_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace talker {
namespace {

// WAV numbers are stored lowest byte first, so the loop starts from the highest: 0A 00 00 00 gives
// 10.
uint32_t Read32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

TEST(WavWriter, WritesAPlayableHeaderWhoseSizesFollowTheSamples) {
  // The process id keeps test runs at the same time apart.
  const std::string path = std::filesystem::temp_directory_path() /
                           ("rovotalker-wav-" + std::to_string(getpid()) + ".wav");
  const int16_t samples[] = {0, 1000, -1000, 32767, -32768};
  {
    // Leaving this block destroys the writer, which closes the file and fills in the sizes checked
    // below.
    WavWriter wav;
    ASSERT_TRUE(wav.Open(path, 22050));
    wav.Write(samples, 3);
    // Samples are on disk as they come, before the file is closed.
    EXPECT_EQ(std::filesystem::file_size(path), 44u + 6u);
    wav.Write(samples + 3, 2);
  }
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(path);
  ASSERT_EQ(bytes.size(), 44u + 10u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(Read32(bytes, 4), 36u + 10u);
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Read32(bytes, 24), 22050u);
  EXPECT_EQ(Read32(bytes, 40), 10u);
  int16_t back[5];
  std::memcpy(back, bytes.data() + 44, sizeof back);
  EXPECT_EQ(std::memcmp(back, samples, sizeof back), 0);
}

}  // namespace
}  // namespace talker
