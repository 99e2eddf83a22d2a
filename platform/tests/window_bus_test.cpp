/*
 * Checks the window bus from registration to delivery, with real sockets and entries in a
 * sandboxed runtime folder. A window is registered, found by title or class in most-recent-first
 * order, and sent messages that its Receive returns. Other tests feed the receiving side raw
 * datagrams, leave a window behind in a dead process, and call the message and entry parsers
 * directly with damaged input.
 */
#include "platform/window_bus/window_bus.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <thread>

#include "platform/process_paths.h"
#include "tests/support/sandbox.h"

namespace platform {
namespace {

// The sandbox is declared first, so it is set up before the bus is made and outlives it.
class WindowBusTest : public ::testing::Test {
 protected:
  rovo::testing::Sandbox sandbox_;
  WindowBus bus_;
};

TEST_F(WindowBusTest, FindsWindowsByExactTitleOrClassInWindowOrder) {
  auto editor1 = bus_.Register("ROVO a.vka", "AfxFrameOrView42sd");
  auto panel = bus_.Register("Symbols", "Panel");
  auto editor2 = bus_.Register("ROVO b.vka", "AfxFrameOrView42sd");
  ASSERT_TRUE(editor1 && panel && editor2);
  struct Case {
    std::optional<std::string_view> window_class, title;
    WindowId expected;
  };
  const Case cases[] = {
      {std::nullopt, "Symbols", panel->id()},
      {"AfxFrameOrView42sd", std::nullopt, editor2->id()},  // most recent first
      {"AfxFrameOrView42sd", "ROVO a.vka", editor1->id()},
      {"Panel", "ROVO a.vka", 0},
      {std::nullopt, "ROVO a", 0},
      {std::nullopt, "rovo a.vka", 0},
  };
  // No match is turned into 0, which the table uses for "not found"; titles must match whole and
  // in case.
  for (const Case& c : cases) {
    EXPECT_EQ(bus_.FindWindow(c.window_class, c.title).value_or(0), c.expected)
        << c.window_class.value_or("*") << " / " << c.title.value_or("*");
  }
  editor1->Activate();
  EXPECT_EQ(bus_.FindWindow("AfxFrameOrView42sd", std::nullopt), editor1->id());
  editor2->SetTitle("ROVO c.vka");
  EXPECT_EQ(bus_.FindWindow(std::nullopt, "ROVO c.vka"), editor2->id());
  panel.reset();
  EXPECT_FALSE(bus_.FindWindow(std::nullopt, "Symbols"));
  EXPECT_EQ(bus_.Windows().size(), 2u);
}

TEST_F(WindowBusTest, BringToTopReordersAndAsksTheWindowToRaise) {
  auto first = bus_.Register("first", "c");
  auto second = bus_.Register("second", "c");
  ASSERT_EQ(bus_.Windows().front().id, second->id());
  EXPECT_TRUE(bus_.BringToTop(first->id()));
  EXPECT_EQ(bus_.Windows().front().id, first->id());
  auto message = first->Receive(1000);
  ASSERT_TRUE(message);
  EXPECT_EQ(message->message, kRaiseMessage);
}

TEST_F(WindowBusTest, MessagesArriveInOrderWithTheirParameters) {
  auto window = bus_.Register("receiver", "c");
  const int kCount = 2000;
  std::thread sender([&, id = window->id()] {
    WindowBus bus;
    // Each message can be told from its neighbours: number 3 is sent as 0x402 with 3 and -3, so a
    // lost, repeated or swapped one fails the comparison.
    for (int i = 0; i < kCount; ++i) bus.PostMessage(id, 0x401 + (i & 1), i, -i);
  });
  int received = 0;
  while (received < kCount) {
    auto message = window->Receive(2000);
    // A lost message ends the loop here, and the count below then reports it.
    if (!message) break;
    EXPECT_EQ(*message, (WindowMessage{0x401u + (received & 1), static_cast<uint64_t>(received),
                                       -static_cast<int64_t>(received)}));
    ++received;
  }
  sender.join();
  EXPECT_EQ(received, kCount);
}

TEST_F(WindowBusTest, DatagramsOfTheWrongSizeAreDropped) {
  auto window = bus_.Register("receiver", "c");
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::string path = RuntimeFolder() + "bus/" + std::to_string(window->id()) + ".sock";
  std::strcpy(address.sun_path, path.c_str());
  int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
  unsigned char good[kDatagramSize];
  EncodeMessage({0x415, 1, 2}, good);
  // Holds a valid message plus one zero byte, so the one-byte-longer datagram can be refused only
  // for its size. The good one is sent last: receiving it first, and nothing after it, shows that
  // the other three were dropped.
  unsigned char big[kDatagramSize + 1] = {};
  std::memcpy(big, good, kDatagramSize);
  for (size_t size : {size_t{0}, kDatagramSize - 1, kDatagramSize + 1}) {
    sendto(fd, big, size, 0, reinterpret_cast<sockaddr*>(&address), sizeof address);
  }
  sendto(fd, good, sizeof good, 0, reinterpret_cast<sockaddr*>(&address), sizeof address);
  close(fd);
  auto message = window->Receive(1000);
  ASSERT_TRUE(message);
  EXPECT_EQ(*message, (WindowMessage{0x415, 1, 2}));
  EXPECT_FALSE(window->Receive(0));
}

TEST(WindowMessageTest, DecodesOnlyWholeMessagesOfOurOwnUser) {
  unsigned char datagram[kDatagramSize];
  EncodeMessage({0x5FA, 7, -7}, datagram);
  unsigned char bad_mark[kDatagramSize];
  std::memcpy(bad_mark, datagram, kDatagramSize);
  bad_mark[0] ^= 1;
  struct Case {
    const char* name;
    const unsigned char* data;
    size_t size;
    std::optional<uid_t> sender;
    bool accepted;
  };
  // The last argument of DecodeMessage is our own user id, 1000 here. Another sender is refused
  // even when it is root (0), and so is a datagram without credentials. The short case passes the
  // full buffer, so only the stated size is wrong.
  const Case cases[] = {
      {"ours", datagram, kDatagramSize, 1000, true},
      {"other user", datagram, kDatagramSize, 0, false},
      {"no credentials", datagram, kDatagramSize, std::nullopt, false},
      {"short", datagram, kDatagramSize - 1, 1000, false},
      {"bad mark", bad_mark, kDatagramSize, 1000, false},
  };
  for (const Case& c : cases) {
    auto message = DecodeMessage(c.data, c.size, c.sender, 1000);
    EXPECT_EQ(message.has_value(), c.accepted) << c.name;
    if (message) {
      EXPECT_EQ(*message, (WindowMessage{0x5FA, 7, -7}));
    }
  }
}

TEST_F(WindowBusTest, WindowsOfDeadProcessesDisappear) {
  pid_t child = fork();
  if (child == 0) {
    WindowBus bus;
    auto window = bus.Register("orphan", "c");
    window.release();  // leave the entry behind, as a crash would
    // Leaves without running exit handlers or flushing the stdio buffers copied from the parent by
    // fork.
    _exit(0);
  }
  // Until it is waited for, the dead child stays a zombie whose process id still exists, so the
  // lookup must come after this.
  waitpid(child, nullptr, 0);
  auto orphan = bus_.FindWindow(std::nullopt, "orphan");
  EXPECT_FALSE(orphan);
  EXPECT_TRUE(bus_.Windows().empty());
  EXPECT_FALSE(bus_.PostMessage(1, 0x401));
}

TEST(WindowEntryTest, RoundTripsAndRejectsDamagedEntries) {
  // The id is not read from the entry but passed to the parser. The title comes last, which lets
  // its line break survive the round trip.
  WindowInfo info{7, {123, 456}, 789, "Class", "Title\nwith break"};
  auto back = ParseWindowEntry(7, FormatWindowEntry(info));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->process.pid, 123);
  EXPECT_EQ(back->process.start_time, 456u);
  EXPECT_EQ(back->activation, 789u);
  EXPECT_EQ(back->window_class, "Class");
  EXPECT_EQ(back->title, "Title\nwith break");
  // In turn: nothing at all, numbers alone, no title line, a first field that is not a number, and
  // only two numbers where three are needed.
  for (const char* damaged : {"", "1 2 3", "1 2 3 \nClass", "x 2 3 \nC\nT", "1 2 \nC\nT"}) {
    EXPECT_FALSE(ParseWindowEntry(7, damaged)) << damaged;
  }
}

}  // namespace
}  // namespace platform
