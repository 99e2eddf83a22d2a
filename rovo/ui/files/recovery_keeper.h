// RecoveryKeeper: keeps the recovery copy of a modified book up to date
// while the editor runs, so that a crash, a kill or a power cut loses at
// most the last few seconds of typing. A few seconds after the changes
// pause (and at least once a minute while they go on) the book's bytes are
// taken on the window thread and written on a thread of its own, atomically,
// into the user's state folder, never over the book. A saved book's copy is
// removed. A copy that cannot be written is said once in the info band; the
// editing goes on.
#pragma once

#include <QObject>
#include <QTimer>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace rovo::ui {

class EditorFrame;

class RecoveryKeeper : public QObject {
 public:
  using Clock = std::chrono::steady_clock;
  struct Timing {
    Clock::duration pause = std::chrono::seconds(3);
    Clock::duration longest = std::chrono::seconds(60);
    std::chrono::milliseconds tick{500};
  };
  // book_path names the window's book ("" while it is untitled).
  RecoveryKeeper(EditorFrame& frame, std::function<std::string()> book_path, Timing timing);
  RecoveryKeeper(EditorFrame& frame, std::function<std::string()> book_path)
      : RecoveryKeeper(frame, std::move(book_path), Timing{}) {}
  ~RecoveryKeeper() override;

  // One look at the book, as each tick takes (tests call it with their own time).
  void Tick(Clock::time_point now);
  bool writing() const { return busy_; }
  // The copies written so far.
  int writes() const { return writes_; }

 private:
  void StartWrite(Clock::time_point now);
  void Finished(const std::string& copy, bool ok, Clock::time_point started);

  EditorFrame& frame_;
  std::function<std::string()> book_path_;
  Timing timing_;
  QTimer ticker_;
  uint64_t seen_ = 0;
  bool behind_ = false;  // the copy lacks changes
  Clock::time_point last_change_, first_unwritten_, retry_after_;
  std::thread writer_;
  std::atomic<bool> busy_{false};
  std::string written_copy_;
  bool told_failure_ = false;
  int writes_ = 0;
};

}  // namespace rovo::ui
