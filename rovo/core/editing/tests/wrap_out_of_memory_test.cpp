// A program of its own: its operator new fails on purpose once a set number
// of allocations is spent, at every point of a wrap in turn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "rovo/core/editing/tests/document_fixture.h"
#include "rovo/core/editing/word_wrap.h"

// The counting operators below pair malloc with free themselves; GCC sees
// only the default pairing when it inlines them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {
long g_allocations_left = -1;  // -1: no failure
}  // namespace

void* operator new(size_t n) {
  if (g_allocations_left == 0) throw std::bad_alloc();
  if (g_allocations_left > 0) --g_allocations_left;
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  return p;
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, size_t) noexcept {
  std::free(p);
}

namespace rovo::testing {
namespace {

TEST(WrapOutOfMemory, AParagraphIsLeftExactlyAsItWasWhenMemoryRunsOut) {
  // A long first line, wider followers that take part in the flow, and the
  // next paragraph, which the wrap pushes down.
  std::string long_line;
  for (int i = 0; i < 120; ++i) long_line += (i % 5 == 4) ? ' ' : 'A';
  const Lines lines = {long_line, "BBB CCCCC DD", "EE FFF GGGG H", " NEXT", "LAST"};
  const std::string typed = "X" + long_line;
  DocumentFixture f;
  f.Set(kPlain, lines);
  WrapBody(f.document, 0, typed);
  const Lines wrapped = f.Lines();
  ASSERT_GT(wrapped.size(), lines.size() + 10);

  bool done = false;
  for (long budget = 0; !done && budget < 100000; ++budget) {
    SCOPED_TRACE(budget);
    f.Set(kPlain, lines);
    f.document.marks().modified = false;
    std::string text = typed;
    g_allocations_left = budget;
    try {
      WrapBody(f.document, 0, std::move(text));
      done = true;
    } catch (const std::bad_alloc&) {
    }
    g_allocations_left = -1;
    if (done) {
      EXPECT_EQ(f.Lines(), wrapped);
    } else {
      ASSERT_EQ(f.Lines(), lines);
      ASSERT_FALSE(f.document.marks().modified);
    }
  }
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace rovo::testing
