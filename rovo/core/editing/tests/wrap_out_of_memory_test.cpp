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
  // next paragraph, which the wrap pushes down; in a list with room for the
  // new lines, and in a full one (a block of 256 lines) that must grow while
  // they are made.
  // Lines of 32 cells do not fit in a string's own room, so every new line
  // is an allocation that can fail.
  const Shape shape{32, 22, false, 20};
  std::string long_line;
  for (int i = 0; i < 480; ++i) long_line += (i % 5 == 4) ? ' ' : 'A';
  for (size_t lines_in_list : {size_t{5}, size_t{256}}) {
    SCOPED_TRACE(lines_in_list);
    Lines lines = {long_line, "BBB CCCCC DD", "EE FFF GGGG H", " NEXT", "LAST"};
    while (lines.size() < lines_in_list) lines.push_back(" MORE");
    const std::string typed = "X" + long_line;
    DocumentFixture f;
    f.Set(shape, lines);
    WrapBody(f.document, 0, typed);
    const Lines wrapped = f.Lines();
    ASSERT_GT(wrapped.size(), lines.size() + 10);

    bool done = false;
    for (long budget = 0; !done && budget < 100000; ++budget) {
      SCOPED_TRACE(budget);
      f.document.body() = LineList();  // no room left from the last round
      f.Set(shape, lines);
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
}

}  // namespace
}  // namespace rovo::testing
