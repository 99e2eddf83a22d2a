// A program of its own: its operator new keeps the peak of live heap bytes,
// so that opening a large book of few lines can be held to what the file and
// its lines need, not a line slot for every few bytes of it.
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <new>

#include <gtest/gtest.h>

#include "rovo/core/document/rovomain.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

// The counting operators below pair malloc with free themselves; GCC sees
// only the default pairing when it inlines them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
std::atomic<size_t> g_live{0};
std::atomic<size_t> g_peak{0};
}  // namespace

void* operator new(size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  const size_t live = g_live += malloc_usable_size(p);
  size_t peak = g_peak.load();
  while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
  }
  return p;
}
void operator delete(void* p) noexcept {
  if (p) g_live -= malloc_usable_size(p);
  std::free(p);
}
void operator delete(void* p, size_t) noexcept {
  operator delete(p);
}

namespace rovo {
namespace {

TEST(LargeBook, OpeningABookOfFewLongLinesCostsTheFileAndItsLinesOnly) {
  // 8 MB in four lines: what a foreign or damaged book can look like.
  constexpr size_t kLineBytes = 2 * 1024 * 1024;
  testing::Sandbox sandbox;
  const std::string path = sandbox.File("large.vka");
  {
    std::ofstream file(path, std::ios::binary);
    file << std::string(504, ' ') << "00013225\r\n";
    for (int i = 0; i < 4; ++i) file << std::string(kLineBytes, 'A') << "\r\n";
  }
  const size_t file_bytes = 514 + 4 * (kLineBytes + 2);

  OptionStore options;
  BrailleDocument document(options);
  CatalogRecord catalog;
  testing::ScriptedMessages messages;
  const size_t before = g_live.load();
  g_peak = before;
  ASSERT_TRUE(LoadDocument(path, document, catalog, messages));
  const size_t peak = g_peak.load() - before;

  size_t line_bytes = 0;
  for (size_t i = 0; i < document.body().size(); ++i) line_bytes += document.body()[i].size();
  for (size_t i = 0; i < document.page_lines().size(); ++i)
    line_bytes += document.page_lines()[i].size();
  EXPECT_EQ(line_bytes, 4 * kLineBytes);
  // The bytes read and the lines made from them, with room to spare; a slot
  // reserved per 34 bytes of the file would add nearly the file again.
  EXPECT_LT(peak, file_bytes * 5 / 2) << "peak " << peak << " for a file of " << file_bytes;
}

}  // namespace
}  // namespace rovo
