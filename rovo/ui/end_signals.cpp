/*
 * Turns end signals and the session manager's request into calls on the event loop. A signal
 * handler writes one byte to a socket pair, a notifier on the other end wakes up, and the work is
 * kept before the program exits.
 */
#include "rovo/ui/end_signals.h"

#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QSessionManager>
#include <QSocketNotifier>

namespace rovo::ui {
namespace {

int g_signal_pipe[2] = {-1, -1};

// Only async-signal-safe work here: the byte wakes the event loop.
void OnEndSignal(int signal_number) {
  const char byte = static_cast<char>(signal_number);
  [[maybe_unused]] ssize_t n = ::write(g_signal_pipe[1], &byte, 1);
}

}  // namespace

void CatchEndSignals(std::function<void()> keep_work, std::function<bool()> ask_to_save) {
  // The pair doubles as the mark that the handlers are installed, so a second call changes nothing
  // and its functions are dropped.
  if (g_signal_pipe[0] >= 0) return;
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, g_signal_pipe) != 0)
    return;
  auto* notifier = new QSocketNotifier(g_signal_pipe[0], QSocketNotifier::Read, qApp);
  QObject::connect(notifier, &QSocketNotifier::activated, qApp, [keep_work] {
    char byte;
    // Empties the socket, so two signals that came close together lead to one run. The read ends
    // the loop because the socket does not block.
    while (::read(g_signal_pipe[0], &byte, 1) > 0) {
    }
    keep_work();
    QApplication::exit(0);
  });
  QObject::connect(qApp, &QGuiApplication::commitDataRequest, qApp,
                   [keep_work, ask_to_save](QSessionManager& manager) {
                     if (manager.allowsInteraction()) {
                       const bool go_on = ask_to_save();
                       manager.release();
                       if (!go_on) {
                         manager.cancel();
                         return;
                       }
                     }
                     // What the user chose not to save, or could not be
                     // asked about, is still kept as a recovery copy.
                     keep_work();
                   });
  // The signals are caught last, when the socket and its notifier are ready for the first byte.
  struct sigaction action {};
  action.sa_handler = OnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

}  // namespace rovo::ui
