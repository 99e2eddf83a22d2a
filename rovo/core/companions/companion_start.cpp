/*
 * Starts a companion program and turns both kinds of failure, not starting and ending badly soon
 * after, into one message box. StartCompanion checks the start code first and watches the process
 * only when there is one to watch.
 */
#include "rovo/core/companions/companion_start.h"

#include <cerrno>

#include "platform/spawn.h"
#include "rovo/core/common/message_box.h"
#include "rovo/core/files/file_command_names.h"

namespace rovo {
namespace {

constexpr int kNoPermission = 5;
constexpr int kNotAProgram = 11;

std::string FailureText(const std::string& name, const std::string& path, int code) {
  if (code == kNoPermission || code == kNotAProgram) {
    return name + "を起動できませんでした。実行できるファイルではありません。\n" + path;
  }
  return StartFailureText(code, name);
}

std::string EndedText(const std::string& name, const platform::StartWatch& watch) {
  // The signal is named when there is one; otherwise the exit code is given.
  const std::string how = watch.signal != 0 ? "シグナル" + std::to_string(watch.signal)
                                            : "終了コード" + std::to_string(watch.exit_code);
  return name + "は起動してすぐに異常終了しました（" + how + "）。";
}

}  // namespace

bool StartCompanion(const std::string& name, const std::string& path,
                    const std::vector<std::string>& args, MessageHost& messages,
                    const std::string& caption) {
  // An empty path is treated as a missing file without trying to start anything, so it takes the
  // same failure route.
  const platform::SpawnResult started =
      path.empty() ? platform::SpawnResult{-1, ENOENT} : platform::SpawnProgram(path, args);
  const int code = StartResultCode(started);
  // Codes up to 31 mean that the start failed, so the process is not watched.
  if (code <= 31) {
    messages.Show({FailureText(name, path, code), caption, MessageIcon::kError});
    return false;
  }
  const platform::StartWatch watch = platform::WatchStart(started.pid, kCompanionStartWatchMs);
  if (watch.ended_badly) {
    messages.Show({EndedText(name, watch), caption, MessageIcon::kError});
    return false;
  }
  return true;
}

}  // namespace rovo
