// The byte layout of the settings file. The file is mapped into every process
// that uses the store, so a write is seen by all of them at once; the kernel
// keeps it on disk.
#pragma once

#include <cstdint>

namespace selvane {

constexpr char kMagic[8] = {'S', 'E', 'L', 'V', 'A', 'N', 'E', '1'};
constexpr uint32_t kLayoutVersion = 1;

constexpr int kIntSlots = 128;   // indexed by getter ordinal
constexpr int kTextSlots = 128;  // indexed by getter ordinal
constexpr int kPathLength = 260;
constexpr int kRecentCount = 4;

constexpr int kShortTextEntries = 256;
constexpr int kCommentEntries = 512;
constexpr int kPositionEntries = 1024;

struct PathTextEntry {
  uint64_t last_use;  // 0 = free
  char path[kPathLength];
  char text[kPathLength];
};

struct PathRecordEntry {
  uint64_t last_use;
  char path[kPathLength];
  int32_t record[3];
};

struct StoreFile {
  char magic[8];
  uint32_t version;
  uint32_t size;
  uint64_t use_clock;  // advances on every per-path write; orders eviction
  int32_t ints[kIntSlots];
  char texts[kTextSlots][kPathLength];
  char recent[kRecentCount][kPathLength];
  uint8_t six_key_table[8];
  int32_t window_rect[4];
  int32_t form_pos[4];
  uint8_t column_widths[20];
  uint8_t font_record[280];
  int32_t kana_export[12];
  PathTextEntry short_text_files[kShortTextEntries];
  PathTextEntry comments[kCommentEntries];
  PathRecordEntry positions[kPositionEntries];
};

}  // namespace selvane
