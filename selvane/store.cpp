// The settings store: one mapped file under the user's configuration folder,
// shared live by every process. Integers are read without a lock (aligned
// 32-bit loads); everything else is read under a shared lock and every write
// is made under an exclusive one.
#include <atomic>
#include <cstring>
#include <string>

#include "platform/process_paths.h"
#include "platform/shared_region.h"
#include "selvane.h"
#include "selvane/defaults.h"
#include "selvane/store_layout.h"

namespace selvane {
namespace {

// State of this process, not of the file: closed until Open() maps the file, and closed again by
// SelvaneTerminate.
platform::SharedRegion g_region;

// The magic has no terminating zero, so it is compared as eight raw bytes. The size test turns
// away a file whose StoreFile had another length. A change that reorders fields but keeps the
// total size passes it, so such a change needs a new kLayoutVersion, or old bytes are read as the
// wrong settings.
bool ValidHeader(const StoreFile& f) {
  return std::memcmp(f.magic, kMagic, sizeof kMagic) == 0 && f.version == kLayoutVersion &&
         f.size == sizeof(StoreFile);
}

void Format(StoreFile& f) {
  // Zeroing comes first: it marks each per-path entry free (last_use 0) and empties the texts, and
  // FillDefaults then writes over a blank file. For the mapped file the caller must hold the
  // exclusive lock.
  std::memset(&f, 0, sizeof f);
  std::memcpy(f.magic, kMagic, sizeof kMagic);
  f.version = kLayoutVersion;
  f.size = sizeof(StoreFile);
  FillDefaults(f);
}

std::string StorePath() {
  // No separator is added here, so the folder has to come with its trailing slash.
  return platform::ConfigFolder() + "selvane.dat";
}

// Set when the file could not be opened and cleared by SelvaneTerminate, so one failure holds
// until then.
bool g_in_memory = false;

// Gives the mapped file, or the in-process copy when mapping failed. The header is checked at the
// first opening only; later calls return the mapping at once.
StoreFile* Open() {
  static StoreFile fallback;
  if (g_region.is_open()) return static_cast<StoreFile*>(g_region.data());
  // No writable configuration folder, or no room on its disk for the file
  // (whose space is reserved before it is mapped, so a full disk can never
  // end the process with SIGBUS): keep the settings in memory for this
  // process rather than fail every call, and do not try again at each one.
  if (g_in_memory || !g_region.OpenFile(StorePath(), sizeof(StoreFile))) {
    g_in_memory = true;
    // The static copy starts zeroed, so its header fails the first time and it is formatted. Later
    // calls find it valid and keep what was set, even across SelvaneTerminate.
    if (!ValidHeader(fallback)) Format(fallback);
    return &fallback;
  }
  auto* f = static_cast<StoreFile*>(g_region.data());
  // Two processes may open a new file together. Checking and formatting under one exclusive lock
  // lets the first fill it, while the second waits, finds a valid header and leaves the first
  // one's settings alone.
  platform::FileLock lock(g_region.fd(), platform::FileLock::kExclusive);
  if (!ValidHeader(*f)) Format(*f);
  return f;
}

// Runs fn(file) under the store's lock.
template <typename Fn>
auto Locked(platform::FileLock::Mode mode, Fn fn) {
  // Open() has to come before the lock, since the descriptor exists only once the file is mapped.
  // The lock lasts until fn has returned, so fn must copy out what it needs and not hand back
  // pointers into the file.
  StoreFile* f = Open();
  platform::FileLock lock(g_region.fd(), mode);
  return fn(*f);
}

// Writes the full capacity: at most capacity - 1 bytes of text, then zeros to the end. With
// capacity 260, a text of 400 bytes keeps 259 and a terminator. A null src clears dst. A caller's
// buffer must therefore have room for capacity bytes, however short the text is.
void CopyText(char* dst, size_t capacity, const char* src) {
  size_t n = src ? strnlen(src, capacity - 1) : 0;
  std::memcpy(dst, src, n);
  std::memset(dst + n, 0, capacity - n);
}

// Slots are numbered by getter ordinal, and -1 means refused. The rule takes even ordinals from 4
// to 86 except 46 and 64: 56 gives 56, while 57 and 46 fall through to the list and are refused.
int IntSlotForGet(int ordinal) {
  if (ordinal >= 4 && ordinal <= 86 && ordinal % 2 == 0 && ordinal != 46 && ordinal != 64)
    return ordinal;
  switch (ordinal) {
    case 102:
    case 98:
    case 96:
    case 94:
    case 12:
    case 9:
    case 28:
    case 27:
    case 118:  // spoken position reports
    case 120:  // talker speed
    case 122:  // how the caret cell is read
    case 124:  // undo: most steps kept
    case 126:  // undo: most megabytes kept
      return ordinal;
    default:
      return -1;
  }
}

int IntSlotForSet(int ordinal) {
  // The exception to the rule below: 10 + 1 would be 11, which is no getter, so slot 9 is named
  // directly.
  if (ordinal == 10) return 9;
  if (ordinal == 27 || ordinal == 8) return -1;  // read-only or not an integer
  // An integer setter sits one below its getter: 55 writes slot 56. Setter 200 becomes 201, which
  // no getter has, and is refused.
  return IntSlotForGet(ordinal + 1);
}

int TextSlotForGet(int ordinal) {
  switch (ordinal) {
    case 105:
    case 103:
    case 89:
    case 113:
    case 115:
    case 26:
    case 24:
    case 21:
    case 20:
    case 19:
    case 18:
    case 17:
      return ordinal;
    default:
      return -1;
  }
}

// Text setters sit one above their getter, the other way round from integers: 104 writes slot 103.
// Getters such as 17 to 21 have no setter here.
int TextSlotForSet(int ordinal) {
  switch (ordinal) {
    case 106:
    case 104:
    case 90:
    case 114:
    case 116:
      return ordinal - 1;
    default:
      return -1;
  }
}

struct Block {
  void* data;
  size_t size;
};

// Takes the getter ordinal; setters subtract one first. The pointer leads into the store itself,
// so use it only while the lock is held.
Block BlockFor(StoreFile& f, int get_ordinal) {
  switch (get_ordinal) {
    case 91:
      return {f.six_key_table, sizeof f.six_key_table};
    case 87:
      return {f.window_rect, sizeof f.window_rect};
    case 15:
      return {f.form_pos, sizeof f.form_pos};
    case 7:
      return {f.column_widths, sizeof f.column_widths};
    case 13:
      return {f.font_record, sizeof f.font_record};
    case 99:
      return {f.kana_export, sizeof f.kana_export};
    default:
      return {nullptr, 0};
  }
}

template <typename Entry, size_t N>
Entry* FindEntry(Entry (&table)[N], const char* path) {
  for (Entry& e : table)
    if (e.last_use != 0 && std::strncmp(e.path, path, kPathLength) == 0) return &e;
  return nullptr;
}

// The entry for path, taking a free one or the least recently used.
template <typename Entry, size_t N>
Entry& EntryForWrite(StoreFile& f, Entry (&table)[N], const char* path) {
  // Needs the exclusive lock, as it may evict an entry and advances the clock.
  Entry* e = FindEntry(table, path);
  if (!e) {
    e = &table[0];
    for (Entry& candidate : table) {
      // A free entry has last_use 0, below that of a used one, so e moves to it and the search
      // stops. In a full table the search runs to the end and leaves the smallest last_use, the
      // entry written longest ago.
      if (candidate.last_use < e->last_use) e = &candidate;
      if (candidate.last_use == 0) break;
    }
    // Clears the evicted file's data, so none of it shows under the new path.
    std::memset(e, 0, sizeof *e);
    CopyText(e->path, kPathLength, path);
  }
  // One clock serves the three tables. It is advanced before use, so the first stamp is 1 and
  // never the 0 that means free. Lookups do not stamp, so reading an entry does not protect it
  // from eviction.
  e->last_use = ++f.use_clock;
  return *e;
}

PathTextEntry* PathTextTable(StoreFile& f, int get_ordinal, size_t* count, size_t* capacity) {
  if (get_ordinal == 33) {
    *count = kShortTextEntries;
    *capacity = kPathLength;
    return f.short_text_files;
  }
  if (get_ordinal == 31) {
    *count = kCommentEntries;
    *capacity = SELVANE_COMMENT_BUFFER;
    return f.comments;
  }
  // count and capacity stay unset here, so callers test for null before using them.
  return nullptr;
}

}  // namespace
}  // namespace selvane

using namespace selvane;
using platform::FileLock;

extern "C" {

int32_t SelvaneInitialize(const char* /*program_path*/) {
  // Opening early is optional: calls that reach the store open it themselves, also after
  // SelvaneTerminate.
  Open();
  return 1;
}

int32_t SelvaneTerminate(void) {
  g_region.Close();
  g_in_memory = false;
  return 1;
}

int32_t SelvaneStoreIsShared(void) {
  // g_in_memory says nothing until an opening has been tried.
  Open();
  return g_in_memory ? 0 : 1;
}

int32_t SelvaneGetInt(int32_t ordinal) {
  int slot = IntSlotForGet(ordinal);
  if (slot < 0) return 0;
  StoreFile* f = Open();
  // Acquire pairs with the release store in SelvaneSetInt, which readers can meet at any moment
  // because they take no lock. A refused ordinal also gives 0, so the result alone does not tell
  // it from a stored 0.
  return std::atomic_ref<int32_t>(f->ints[slot]).load(std::memory_order_acquire);
}

int32_t SelvaneSetInt(int32_t ordinal, int32_t value) {
  int slot = IntSlotForSet(ordinal);
  if (slot < 0) return 0;
  return Locked(FileLock::kExclusive, [&](StoreFile& f) {
    std::atomic_ref<int32_t>(f.ints[slot]).store(value, std::memory_order_release);
    return 1;
  });
}

int32_t SelvaneGetText(int32_t ordinal, char* buffer) {
  if (!buffer) return 0;
  int slot = TextSlotForGet(ordinal);
  if (slot < 0) {
    buffer[0] = '\0';
    return 0;
  }
  return Locked(FileLock::kShared, [&](StoreFile& f) {
    CopyText(buffer, kPathLength, f.texts[slot]);
    return 1;
  });
}

int32_t SelvaneSetText(int32_t ordinal, const char* text) {
  int slot = TextSlotForSet(ordinal);
  if (slot < 0) return 0;
  return Locked(FileLock::kExclusive, [&](StoreFile& f) {
    CopyText(f.texts[slot], kPathLength, text);
    return 1;
  });
}

int32_t SelvaneAddRecentFile(const char* path) {
  if (!path || !*path) return 0;
  return Locked(FileLock::kExclusive, [&](StoreFile& f) {
    // Newest first; an entry already present moves to the front.
    int found = kRecentCount - 1;
    for (int i = 0; i < kRecentCount; ++i) {
      if (std::strncmp(f.recent[i], path, kPathLength) == 0) {
        found = i;
        break;
      }
    }
    // Runs from the back so that each path is copied before it is overwritten. With a, b, c, d
    // stored, adding c finds 2 and gives c, a, b, d. Adding a new e keeps found at 3, so d drops
    // out.
    for (int i = found; i > 0; --i) std::memcpy(f.recent[i], f.recent[i - 1], kPathLength);
    CopyText(f.recent[0], kPathLength, path);
    return 1;
  });
}

int32_t SelvaneGetRecentFile(char* buffer, int32_t index) {
  if (!buffer) return 0;
  if (index < 0 || index >= kRecentCount) {
    buffer[0] = '\0';
    return 0;
  }
  return Locked(FileLock::kShared, [&](StoreFile& f) {
    CopyText(buffer, kPathLength, f.recent[index]);
    // 1 means that the index was in range; a place with nothing stored gives an empty text.
    return 1;
  });
}

int32_t SelvaneGetPathText(int32_t ordinal, const char* path, char* buffer) {
  if (!buffer) return 0;
  buffer[0] = '\0';
  if (!path) return 0;
  return Locked(FileLock::kShared, [&](StoreFile& f) {
    size_t count, capacity;
    PathTextEntry* table = PathTextTable(f, ordinal, &count, &capacity);
    if (!table) return 0;
    for (size_t i = 0; i < count; ++i) {
      if (table[i].last_use != 0 && std::strncmp(table[i].path, path, kPathLength) == 0) {
        CopyText(buffer, capacity, table[i].text);
        return 1;
      }
    }
    return 0;
  });
}

int32_t SelvaneSetPathText(int32_t ordinal, const char* path, const char* text) {
  if (!path) return 0;
  return Locked(FileLock::kExclusive, [&](StoreFile& f) {
    size_t count, capacity;
    if (!PathTextTable(f, ordinal - 1, &count, &capacity)) return 0;
    // The table is picked again because EntryForWrite needs the array with its length, which the
    // returned pointer has lost. The check above let only 33 and 31 through, so the other branch
    // is 31.
    PathTextEntry& e = ordinal - 1 == 33 ? EntryForWrite(f, f.short_text_files, path)
                                         : EntryForWrite(f, f.comments, path);
    CopyText(e.text, capacity, text);
    return 1;
  });
}

int32_t SelvaneGetPosition(const char* path, int32_t record[3]) {
  if (!record) return 0;
  // Cleared before the lookup, so an unknown path leaves zeros and not the caller's old numbers.
  record[0] = record[1] = record[2] = 0;
  if (!path) return 0;
  return Locked(FileLock::kShared, [&](StoreFile& f) {
    PathRecordEntry* e = FindEntry(f.positions, path);
    if (!e) return 0;
    std::memcpy(record, e->record, sizeof e->record);
    return 1;
  });
}

int32_t SelvaneSetPosition(const char* path, const int32_t record[3]) {
  if (!path || !record) return 0;
  return Locked(FileLock::kExclusive, [&](StoreFile& f) {
    // The parameter is really a pointer, so its size is spelt out as three integers.
    std::memcpy(EntryForWrite(f, f.positions, path).record, record, 3 * sizeof(int32_t));
    return 1;
  });
}

int32_t SelvaneGetBlock(int32_t ordinal, void* buffer, int32_t size) {
  if (!buffer) return 0;
  return Locked(FileLock::kShared, [&](StoreFile& f) {
    Block b = BlockFor(f, ordinal);
    // The size must match exactly. A negative one becomes a huge size_t and is refused too.
    if (!b.data || static_cast<size_t>(size) != b.size) return 0;
    std::memcpy(buffer, b.data, b.size);
    return 1;
  });
}

int32_t SelvaneSetBlock(int32_t ordinal, const void* data, int32_t size) {
  if (!data) return 0;
  return Locked(FileLock::kExclusive, [&](StoreFile& f) {
    // Block setters sit one above their getter: 92 writes what 91 reads.
    Block b = BlockFor(f, ordinal - 1);
    if (!b.data || static_cast<size_t>(size) != b.size) return 0;
    std::memcpy(b.data, data, b.size);
    return 1;
  });
}

}  // extern "C"
