/*
 * Empties the window's socket without waiting whenever the Qt event loop finds it readable,
 * passing each message to the handler.
 */
#include "platform/window_bus/qt/qt_bus_receiver.h"

namespace platform {

QtBusReceiver::QtBusReceiver(BusWindow& window, Handler handler)
    : window_(window), handler_(std::move(handler)), notifier_(window.fd(), QSocketNotifier::Read) {
  QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { Drain(); });
}

void QtBusReceiver::Drain() {
  while (auto message = window_.Receive(0)) handler_(*message);
}

}  // namespace platform
