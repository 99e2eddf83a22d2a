// The end of a session that does not go through the window's close: SIGTERM
// and SIGHUP (shutdown, logout, a closed terminal) and the desktop's session
// manager. The work of keeping unsaved books runs first; then the program
// ends cleanly, so that what it shares with other editors is left in order.
#pragma once

#include <functional>

namespace rovo::ui {

// Installs the handlers; keep_work runs on the event loop, never inside a
// signal handler. At a logout that lets the program talk to the user,
// ask_to_save puts the save question first; false (Cancel) stops the logout.
void CatchEndSignals(std::function<void()> keep_work, std::function<bool()> ask_to_save);

}  // namespace rovo::ui
