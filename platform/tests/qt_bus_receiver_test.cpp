/*
 * Posts five messages before the Qt event loop starts and checks that QtBusReceiver hands them
 * over in order once it runs.
 */
#include "platform/window_bus/qt/qt_bus_receiver.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTimer>

#include "tests/support/sandbox.h"

namespace platform {
namespace {

TEST(QtBusReceiverTest, DeliversPostedMessagesInTheEventLoopInOrder) {
  rovo::testing::Sandbox sandbox;
  int argc = 0;
  QCoreApplication app(argc, nullptr);
  WindowBus bus;
  auto window = bus.Register("receiver", "c");
  ASSERT_TRUE(window);
  std::vector<uint64_t> received;
  QtBusReceiver receiver(*window, [&](const WindowMessage& m) {
    received.push_back(m.wparam);
    if (received.size() == 5) app.quit();
  });
  for (uint64_t i = 0; i < 5; ++i) bus.PostMessage(window->id(), 0x401, i);
  // Ends the loop after five seconds if a message is lost, so the test fails at the comparison
  // instead of hanging.
  QTimer::singleShot(5000, &app, &QCoreApplication::quit);
  app.exec();
  EXPECT_EQ(received, (std::vector<uint64_t>{0, 1, 2, 3, 4}));
}

}  // namespace
}  // namespace platform
