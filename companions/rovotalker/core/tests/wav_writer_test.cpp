/*
 * Exercises the WAV writer on real files in a temporary folder that each test gets for itself. The
 * tests open, write and close through the public calls, then read the disk again to compare header
 * sizes, samples, file names and permission bits. Names already taken must be stepped over with
 * their contents unchanged, and a folder that does not exist must make opening fail.
 */
#include "companions/rovotalker/core/wav_writer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace talker {
namespace {

// Builds the value from the highest byte down, so it reads little-endian on any host: 0A 00 00 00
// gives 10. The cast keeps a byte of 0x80 or more from being sign-extended over the others.
uint32_t Read32(const std::string& bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

class WavFolder : public ::testing::Test {
 protected:
  WavFolder() {
    // mkdtemp replaces the X's in place, so the pattern must be a writable array.
    char pattern[] = "/tmp/rovotalker-wav-XXXXXX";
    folder_ = mkdtemp(pattern);
  }
  ~WavFolder() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(WavFolder, WritesAPlayableHeaderWhoseSizesFollowTheSamples) {
  const int16_t samples[] = {0, 1000, -1000, 32767, -32768};
  std::string path;
  {
    WavWriter wav;
    ASSERT_TRUE(wav.OpenNext(folder_, 22050));
    path = wav.path();
    EXPECT_EQ(path, (folder_ / "speech-0001.wav").string());
    wav.Write(samples, 3);
    // Samples are on disk as they come, before the file is closed.
    EXPECT_EQ(std::filesystem::file_size(path), 44u + 6u);
    wav.Write(samples + 3, 2);
  }
  // Leaving the block destroyed the writer, whose Close put the final sizes into the header; until
  // then they were those of an empty file.
  const std::string bytes = ReadAll(path);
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

// Another user may plant names in a shared folder before the talker starts:
// a link to one of our files, a file of theirs that they can read. Neither
// is written; the speech goes to the next free name.
TEST_F(WavFolder, PlantedLinksAndFilesAreSkippedNotWrittenThrough) {
  const fs::path victim = folder_ / "victim";
  std::ofstream(victim) << "export PATH\n";
  fs::create_symlink(victim, folder_ / "speech-0001.wav");
  fs::create_symlink(folder_ / "missing", folder_ / "speech-0002.wav");  // dangling
  std::ofstream(folder_ / "speech-0003.wav") << "theirs";
  fs::permissions(folder_ / "speech-0003.wav", fs::perms::all);

  const int16_t samples[] = {1, 2, 3};
  // One writer serves both rounds: the first walks past 1 to 3 and takes 4, the second counts on
  // from there.
  WavWriter wav;
  for (const char* expected : {"speech-0004.wav", "speech-0005.wav"}) {
    ASSERT_TRUE(wav.OpenNext(folder_, 22050));
    EXPECT_EQ(wav.path(), (folder_ / expected).string());
    wav.Write(samples, 3);
    wav.Close();
    EXPECT_EQ(fs::file_size(folder_ / expected), 44u + 6u);
    EXPECT_EQ(fs::status(folder_ / expected).permissions() & fs::perms::others_all,
              fs::perms::none);
  }
  EXPECT_EQ(ReadAll(victim), "export PATH\n");
  // Creating a file through the dangling link would have made this one.
  EXPECT_FALSE(fs::exists(folder_ / "missing"));
  EXPECT_EQ(ReadAll(folder_ / "speech-0003.wav"), "theirs");
}

TEST_F(WavFolder, AMissingFolderIsAFailure) {
  WavWriter wav;
  EXPECT_FALSE(wav.OpenNext(folder_ / "none", 22050));
  EXPECT_FALSE(wav.is_open());
}

}  // namespace
}  // namespace talker
