// A stand-in editor process for the tests that need several processes:
// each command uses the shared stores the way an editor would and reports
// on stdout.
//   push-pop <n> <tag>      push a group and pop one, n times; print popped lines
//   memorise <line>         push a one-line group on the delete buffer
//   recall                  pop a group and print its lines, or EMPTY
//   hold <title> <count>    register count windows; print how; wait for stdin EOF
//   receive <title> <n>     receive n messages; print "ok n" or where order broke
//   post <title> <n>        post n messages to the window titled <title>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/window_bus/window_bus.h"
#include "rovo/core/services/delete_buffer.h"
#include "rovo/core/window/shared_window_list.h"

namespace {

int PushPop(int n, const std::string& tag) {
  rovo::DeleteBuffer buffer;
  for (int i = 0; i < n; ++i) {
    std::vector<std::string> group;
    for (int j = 0; j <= i % 3; ++j)
      group.push_back(tag + "-" + std::to_string(i) + "-" + std::to_string(j));
    buffer.PushLineGroup(group);
    auto popped = buffer.PopLineGroup();
    if (!popped) {
      std::cout << "EMPTY\n";
      return 1;
    }
    for (const std::string& line : *popped) std::cout << line << "\n";
  }
  return 0;
}

int Recall() {
  auto lines = rovo::DeleteBuffer().PopLineGroup();
  if (!lines) std::cout << "EMPTY\n";
  for (const std::string& line : lines.value_or(std::vector<std::string>{}))
    std::cout << line << "\n";
  return 0;
}

int Hold(const std::string& title, int count) {
  platform::WindowBus bus;
  std::vector<std::unique_ptr<platform::BusWindow>> windows;
  std::vector<std::unique_ptr<rovo::SharedWindowList>> lists;
  for (int i = 0; i < count; ++i) {
    auto window = bus.Register(title + std::to_string(i), "AfxFrameOrView42sd");
    auto list = std::make_unique<rovo::SharedWindowList>();
    bool opened = list->Open();
    int before = list->WindowCount();
    auto result = list->RegisterWindow(window ? window->id() : 0);
    if (result == rovo::SharedWindowList::Registration::kFull) {
      std::cout << rovo::kWindowListFullText << std::endl;
      return 3;
    }
    if (i == 0) {
      std::cout << "opened=" << opened << " created=" << list->created() << " count=" << before
                << " slot=" << list->own_slot() << std::endl;
    }
    windows.push_back(std::move(window));
    lists.push_back(std::move(list));
  }
  std::cout << "ready" << std::endl;
  std::string ignored;
  while (std::getline(std::cin, ignored)) {
  }
  for (auto& list : lists) list->Close();
  return 0;
}

int Receive(const std::string& title, int n) {
  platform::WindowBus bus;
  auto window = bus.Register(title, "Receiver");
  if (!window) return 2;
  std::cout << "ready" << std::endl;
  for (int i = 0; i < n; ++i) {
    auto message = window->Receive(5000);
    if (!message || message->wparam != static_cast<uint64_t>(i) || message->message != 0x401) {
      std::cout << "bad at " << i << std::endl;
      return 1;
    }
  }
  std::cout << "ok " << n << std::endl;
  return 0;
}

int Post(const std::string& title, int n) {
  platform::WindowBus bus;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  std::optional<platform::WindowId> target;
  while (!(target = bus.FindWindow(std::nullopt, title))) {
    if (std::chrono::steady_clock::now() > deadline) return 2;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  for (int i = 0; i < n; ++i) {
    if (!bus.PostMessage(*target, 0x401, static_cast<uint64_t>(i), -i)) return 1;
  }
  std::cout << "posted " << n << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  auto number = [&](size_t i) { return i < args.size() ? std::atoi(args[i].c_str()) : 0; };
  auto text = [&](size_t i) { return i < args.size() ? args[i] : std::string(); };
  std::string command = text(0);
  if (command == "push-pop") return PushPop(number(1), text(2));
  if (command == "memorise") {
    rovo::DeleteBuffer().PushLineGroup({text(1)});
    return 0;
  }
  if (command == "recall") return Recall();
  if (command == "hold") return Hold(text(1), number(2));
  if (command == "receive") return Receive(text(1), number(2));
  if (command == "post") return Post(text(1), number(2));
  std::cerr << "unknown command\n";
  return 64;
}
