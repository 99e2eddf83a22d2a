/*
 * Watches the document's change count from a timer and writes a recovery copy when the typing
 * pauses or has gone on too long. Tick decides, StartWrite takes the bytes and starts the thread,
 * and Finished records the result back on the window's thread. One write runs at a time, guarded
 * by busy_.
 */
#include "rovo/ui/files/recovery_keeper.h"

#include "platform/codec.h"
#include "platform/safe_file.h"
#include "rovo/core/document/edit_history.h"
#include "rovo/core/document/recovery.h"
#include "rovo/ui/editor/editor_frame.h"
#include "rovo/ui/editor/frame_history.h"

namespace rovo::ui {

inline constexpr const char* kRecoveryWriteFailed =
    "復元用の控えを書き込めません。編集は続けられますが、保存をお勧めします。";

RecoveryKeeper::RecoveryKeeper(EditorFrame& frame, std::function<std::string()> book_path,
                               Timing timing)
    : frame_(frame), book_path_(std::move(book_path)), timing_(timing) {
  seen_ = frame_.history().history().ChangeCount();
  ticker_.setInterval(timing_.tick);
  connect(&ticker_, &QTimer::timeout, this, [this] { Tick(Clock::now()); });
  ticker_.start();
}

RecoveryKeeper::~RecoveryKeeper() {
  // The thread uses this object, so it must end before the members are destroyed.
  if (writer_.joinable()) writer_.join();
}

void RecoveryKeeper::Tick(Clock::time_point now) {
  const uint64_t count = frame_.history().history().ChangeCount();
  if (count != seen_) {
    seen_ = count;
    last_change_ = now;
    // Keeps the time of the earliest change not yet in a copy; later changes move only
    // last_change_.
    if (!behind_) first_unwritten_ = now;
    behind_ = true;
  }
  // Changes are still noted above during a write; the removal of a saved book's copy waits for a
  // later tick.
  if (busy_) return;
  if (!frame_.document().marks().modified) {
    // Saved (or never changed): no copy stays behind.
    if (!written_copy_.empty()) platform::RemoveFile(written_copy_);
    written_copy_.clear();
    behind_ = false;
    return;
  }
  if (!behind_ || now < retry_after_) return;
  // With the default times, a change every second never gives the 3 second pause, so the copy is
  // written 60 seconds after the first unwritten change.
  if (now - last_change_ >= timing_.pause || now - first_unwritten_ >= timing_.longest) {
    StartWrite(now);
  }
}

void RecoveryKeeper::StartWrite(Clock::time_point now) {
  const std::string copy = RecoveryPathFor(book_path_());
  // A book saved under a new name leaves the copy of its old one.
  if (!written_copy_.empty() && written_copy_ != copy) platform::RemoveFile(written_copy_);
  written_copy_.clear();
  std::string bytes = RecoveryBytes(frame_.document(), frame_.catalog());
  // Cleared when the bytes are taken, not when they are written, so a change made during the write
  // marks the copy as behind again.
  behind_ = false;
  busy_ = true;
  // The last thread has reported but may still be joinable, and assigning over a joinable
  // std::thread ends the program.
  if (writer_.joinable()) writer_.join();
  writer_ = std::thread([this, copy, bytes = std::move(bytes), now] {
    const bool ok = WriteRecoveryBytes(copy, bytes);
    // Queued to the window's thread, so Finished can change the members and the screen without a
    // lock.
    QMetaObject::invokeMethod(
        this, [this, copy, ok, now] { Finished(copy, ok, now); }, Qt::QueuedConnection);
  });
}

void RecoveryKeeper::Finished(const std::string& copy, bool ok, Clock::time_point started) {
  busy_ = false;
  if (ok) {
    written_copy_ = copy;
    ++writes_;
    return;
  }
  // Tried again a minute later, said once.
  behind_ = true;
  first_unwritten_ = started;
  // Counted from the start of the failed write: one begun at 100 seconds is not tried again before
  // 160 with the default times.
  retry_after_ = started + timing_.longest;
  if (told_failure_) return;
  told_failure_ = true;
  frame_.screen().ShowInfoText(platform::Utf8ToUtf16(kRecoveryWriteFailed));
}

}  // namespace rovo::ui
