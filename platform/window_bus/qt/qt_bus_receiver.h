// Delivers the messages of a bus window inside a Qt event loop: the window's
// socket is watched by the loop and every waiting message is handed to the
// handler on the loop's thread, in the order posted.
#pragma once

#include <QSocketNotifier>

#include <functional>

#include "platform/window_bus/window_bus.h"

namespace platform {

class QtBusReceiver {
 public:
  using Handler = std::function<void(const WindowMessage&)>;
  // `window` must outlive the receiver.
  QtBusReceiver(BusWindow& window, Handler handler);

 private:
  void Drain();

  BusWindow& window_;
  Handler handler_;
  QSocketNotifier notifier_;
};

}  // namespace platform
