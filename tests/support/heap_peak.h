// Replaces the program's operator new and delete by ones that keep the live
// heap bytes and their highest mark, for tests and benchmarks that hold an
// operation to the memory it may take. Include it in exactly one file of a
// program of its own.
#pragma once

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

// The counting operators below pair malloc with free themselves; GCC sees
// only the default pairing when it inlines them.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace heap_peak {

inline std::atomic<size_t> live{0};
inline std::atomic<size_t> peak{0};

// The live bytes now; the highest mark starts again from them.
inline size_t Mark() {
  const size_t now = live.load();
  peak = now;
  return now;
}

// The highest mark above what Mark returned.
inline size_t PeakSince(size_t mark) {
  return peak.load() - mark;
}

}  // namespace heap_peak

void* operator new(size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  const size_t now = heap_peak::live += malloc_usable_size(p);
  size_t high = heap_peak::peak.load();
  while (now > high && !heap_peak::peak.compare_exchange_weak(high, now)) {
  }
  return p;
}
void operator delete(void* p) noexcept {
  if (p) heap_peak::live -= malloc_usable_size(p);
  std::free(p);
}
void operator delete(void* p, size_t) noexcept {
  operator delete(p);
}
