// Files that live exactly as long as the processes using them: a new file is
// made exclusively under a free name and locked (flock, shared) through a
// descriptor that a started program inherits, so the lock holds until the
// last of them ends, however it ends (kill -9 included). A file nobody holds
// any more is a leftover and may be removed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// This process's hold on a file, open for writing through a descriptor that
// programs started meanwhile inherit; let go when the object goes.
class HeldFile {
 public:
  // Makes the first free one of folder + stem + extension, folder + stem +
  // "-2" + extension, "-3", ... (mode 0600, never through a link), held.
  // Nothing when no file can be made there.
  static std::optional<HeldFile> Create(const std::string& folder, const std::string& stem,
                                        const std::string& extension);
  // Holds an existing file (opened for reading only); nothing when it is
  // not there.
  static std::optional<HeldFile> Hold(const std::string& path);
  HeldFile(HeldFile&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) {
    other.fd_ = -1;
  }
  HeldFile& operator=(HeldFile&&) = delete;
  ~HeldFile();

  // The whole of `bytes` at the end of the file; false on a write error.
  bool Write(std::string_view bytes);
  const std::string& path() const { return path_; }

 private:
  HeldFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  int fd_;
  std::string path_;
};

// Removes the files of `folder` whose names begin with `prefix` and that
// no process holds.
void RemoveUnheldFiles(const std::string& folder, const std::string& prefix);

// Until the process ends: SIGTERM, SIGINT, SIGHUP and SIGQUIT remove the
// file first, then end the process as the signal would have.
void RemoveFileOnEndSignals(const std::string& path);

}  // namespace platform
