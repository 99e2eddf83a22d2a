// A profile file shared by the user's processes, read and written key by
// key. Every operation holds a lock on the file's companion "<path>.lock", so
// processes never interleave inside one; a Batch holds the lock over several
// operations (a read-change-write) and writes the file once at its end.
// The file is replaced by rename, so even a lock-free reader never sees half
// of it. Names and values are Shift-JIS bytes.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/profile_file_text.h"

namespace platform {

class ProfileFile {
 public:
  explicit ProfileFile(std::string path) : path_(std::move(path)) {}
  ~ProfileFile();
  ProfileFile(const ProfileFile&) = delete;
  ProfileFile& operator=(const ProfileFile&) = delete;

  // A missing file, section or key gives `fallback`.
  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback = {});
  // Leading decimal digits of the value (with a sign); 0 when there are none,
  // `fallback` when the key is missing.
  int ReadInt(std::string_view section, std::string_view key, int fallback = 0);
  // False when the file cannot be written.
  bool WriteString(std::string_view section, std::string_view key, std::string_view value);
  bool WriteInt(std::string_view section, std::string_view key, int value);
  // Many keys of one section at once, each as ReadString / WriteString.
  std::vector<std::string> ReadStrings(std::string_view section,
                                       const std::vector<std::string>& keys);
  bool WriteStrings(std::string_view section,
                    const std::vector<std::pair<std::string, std::string>>& entries);
  // The size in bytes of the file as the current batch read it.
  size_t LoadedSize() const { return loaded_size_; }
  // Deletes the file.
  bool Remove();

  const std::string& path() const { return path_; }

  class Batch {
   public:
    explicit Batch(ProfileFile& file) : file_(file) { file_.Begin(); }
    ~Batch() { file_.End(); }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // False when a write of the batch failed (known once it ends).
    bool ok() const { return file_.write_ok_; }

   private:
    ProfileFile& file_;
  };

 private:
  void Begin();
  void End();
  bool Lock();
  bool Store();

  std::string path_;
  std::string name_;
  int dir_fd_ = -1;
  int lock_fd_ = -1;
  int depth_ = 0;
  ProfileFileText text_;
  bool dirty_ = false;
  bool remove_ = false;
  bool write_ok_ = true;
  size_t loaded_size_ = 0;
};

}  // namespace platform
