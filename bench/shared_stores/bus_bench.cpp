// Window messages between two processes, against a plain pipe between the
// same two processes as the baseline: round trip (median) and one-way rate.
// Goals: round trip under 200 us, at least 50,000 messages a second one way.
// Only messages whose delivery was checked count: each answer must carry the
// ping it answers, and the other process counts the batch's messages that
// came in the order they were sent.
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/support/ratio_report.h"
#include "platform/window_bus/window_bus.h"

namespace {

using Clock = std::chrono::steady_clock;
// Values are private to this bench. kPing does double duty: the other process's first kPing
// carries its window id, every later one a ping number.
constexpr uint32_t kPing = 0x401, kCount = 0x402, kQuit = 0x403, kNumbered = 0x404;
using rovo::bench::ReportFigure;

// The other process: answers every ping with a ping of the same number;
// answers kCount with the number of kNumbered messages that came in order
// (0, 1, 2, ...) since the last kCount.
void Echo(platform::WindowId back) {
  // The other process builds its own bus after the fork rather than using the parent's copy.
  platform::WindowBus bus;
  auto window = bus.Register("bench-echo", "Bench");
  // This first message tells the parent where to post. A failed registration sends 0, which the
  // benchmarks take as a reason to skip, and the loop below is then never entered.
  bus.PostMessage(back, kPing, window ? window->id() : 0);
  uint64_t in_order = 0;
  while (window) {
    auto m = window->Receive(-1);
    if (!m || m->message == kQuit) break;
    if (m->message == kPing) bus.PostMessage(back, kPing, m->wparam);
    // Only the next expected number advances the count, so one misplaced message leaves it short:
    // 0, 2, 1 gives 2, not 3.
    if (m->message == kNumbered && m->wparam == in_order) ++in_order;
    if (m->message == kCount) {
      bus.PostMessage(back, kCount, in_order);
      // Each batch numbers its messages from 0 again.
      in_order = 0;
    }
  }
  // Leaves without the exit handlers or the stdio buffers copied from the parent, which would
  // otherwise run or print twice.
  _exit(0);
}

struct EchoProcess {
  // `own` must be registered before the fork, since the child answers to its id. Echo() never
  // returns, so the child does not run on into the benchmark.
  EchoProcess(platform::WindowBus& bus, platform::BusWindow& own) : bus_(bus) {
    pid = fork();
    if (pid == 0) Echo(own.id());
    peer = static_cast<platform::WindowId>(
        own.Receive(5000).value_or(platform::WindowMessage{}).wparam);
  }
  // kQuit has to go first: the child loops until it gets it, and waitpid would block.
  ~EchoProcess() {
    bus_.PostMessage(peer, kQuit);
    waitpid(pid, nullptr, 0);
  }
  platform::WindowBus& bus_;
  pid_t pid = -1;
  platform::WindowId peer = 0;
};

// Reorders `samples`, which must not be empty. An even count gives the upper middle value: 7, 1,
// 5, 3 gives 5.
double MedianMicros(std::vector<double>& samples) {
  std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
  return samples[samples.size() / 2];
}

void BM_BusRoundTrip(benchmark::State& state) {
  platform::WindowBus bus;
  auto own = bus.Register("bench-main", "Bench");
  // Declared after `bus` and `own`, so it is destroyed before them and can still post kQuit, on
  // the early returns too.
  EchoProcess echo(bus, *own);
  if (!echo.peer) return state.SkipWithError("the other process did not register");
  std::vector<double> samples;
  uint32_t number = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    bus.PostMessage(echo.peer, kPing, ++number);
    auto answer = own->Receive(5000);
    samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    if (!answer || answer->message != kPing || answer->wparam != number)
      return state.SkipWithError("a ping was not answered with its own number");
  }
  ReportFigure("bus round trip median us", state.counters["median_us"] = MedianMicros(samples));
}
BENCHMARK(BM_BusRoundTrip)->Iterations(20000)->UseRealTime();

void BM_PipeRoundTrip(benchmark::State& state) {
  int there[2], back[2];
  if (pipe(there) != 0 || pipe(back) != 0) return state.SkipWithError("pipe");
  pid_t pid = fork();
  char byte[24] = {};
  if (pid == 0) {
    // A first byte of 0 is a ping, anything else ends the loop.
    while (read(there[0], byte, sizeof byte) == sizeof byte && byte[0] == 0) {
      if (write(back[1], byte, sizeof byte) != sizeof byte) break;
    }
    _exit(0);
  }
  std::vector<double> samples;
  for (auto _ : state) {
    auto start = Clock::now();
    if (write(there[1], byte, sizeof byte) != sizeof byte ||
        read(back[0], byte, sizeof byte) != sizeof byte)
      break;
    samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  // The child holds its own copy of the write end, so closing ours would not end its read; a
  // message must.
  byte[0] = 1;
  (void)!write(there[1], byte, sizeof byte);
  waitpid(pid, nullptr, 0);
  for (int fd : {there[0], there[1], back[0], back[1]}) close(fd);
  if (static_cast<int64_t>(samples.size()) != state.iterations())
    return state.SkipWithError("the pipe broke");
  ReportFigure("pipe round trip median us", state.counters["median_us"] = MedianMicros(samples));
}
BENCHMARK(BM_PipeRoundTrip)->Iterations(20000)->UseRealTime();

void BM_BusOneWay(benchmark::State& state) {
  platform::WindowBus bus;
  auto own = bus.Register("bench-main", "Bench");
  EchoProcess echo(bus, *own);
  if (!echo.peer) return state.SkipWithError("the other process did not register");
  const int kBatch = 10000;
  double total_seconds = 0, total_messages = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    for (int i = 0; i < kBatch; ++i) bus.PostMessage(echo.peer, kNumbered, i);
    // Posted behind the batch, so the answer shows how much of it was taken, and the clock covers
    // receiving as well as posting.
    bus.PostMessage(echo.peer, kCount);
    auto count = own->Receive(5000);  // the batch has been taken
    total_seconds += std::chrono::duration<double>(Clock::now() - start).count();
    if (!count || count->message != kCount || count->wparam != kBatch)
      return state.SkipWithError("messages of the batch were lost or came out of order");
    total_messages += static_cast<double>(count->wparam);
  }
  state.SetItemsProcessed(static_cast<int64_t>(total_messages));
  // 20 batches of 10,000 taken in 2 s would give 100,000 messages/s.
  ReportFigure("bus one way messages/s", total_messages / total_seconds);
}
BENCHMARK(BM_BusOneWay)->Iterations(20)->UseRealTime();

void BM_PipeOneWay(benchmark::State& state) {
  int there[2], back[2];
  if (pipe(there) != 0 || pipe(back) != 0) return state.SkipWithError("pipe");
  const int kBatch = 10000;
  pid_t pid = fork();
  char m[24] = {};
  if (pid == 0) {
    // With this copy closed, the parent's close is the end of file that stops the loop.
    close(there[1]);
    for (int seen = 0; read(there[0], m, sizeof m) == sizeof m;) {
      // One byte goes back after messages 10,000, 20,000 and so on, as kCount's answer does on the
      // bus.
      if (++seen % kBatch == 0 && write(back[1], m, 1) != 1) break;
    }
    _exit(0);
  }
  double total_seconds = 0, total_messages = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    for (int i = 0; i < kBatch; ++i) {
      if (write(there[1], m, sizeof m) != sizeof m) return state.SkipWithError("write");
    }
    if (read(back[0], m, 1) != 1) return state.SkipWithError("read");
    total_seconds += std::chrono::duration<double>(Clock::now() - start).count();
    total_messages += kBatch;
  }
  // Must come before waitpid, as the child reads until this end is closed.
  close(there[1]);
  waitpid(pid, nullptr, 0);
  state.SetItemsProcessed(static_cast<int64_t>(total_messages));
  ReportFigure("pipe one way messages/s", total_messages / total_seconds);
}
BENCHMARK(BM_PipeOneWay)->Iterations(20)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  char folder[] = "/tmp/rovo-bench-XXXXXX";
  // Set before any benchmark forks, so both processes inherit the same runtime folder.
  setenv("XDG_RUNTIME_DIR", mkdtemp(folder), 1);
  // The names must match the ReportFigure() strings exactly, or the goal counts as not measured
  // and the exit status is 1. That holds for the pipe ratios too, though their 0 means information
  // only.
  const int status = rovo::bench::RunWithRatios(
      argc, argv,
      {rovo::bench::Under("bus round trip median us", 200, "us"),
       rovo::bench::AtLeast("bus one way messages/s", 50000, "messages/s"),
       {"bus round trip median us", "pipe round trip median us", 0},
       {"bus one way messages/s", "pipe one way messages/s", 0}});
  // Runs after the last benchmark; the status was saved first, so the removal cannot change it.
  std::system((std::string("rm -rf ") + folder).c_str());
  return status;
}
