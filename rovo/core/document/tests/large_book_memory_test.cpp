// A program of its own: its operator new keeps the peak of live heap bytes,
// so that opening a large book of few lines can be held to what the file and
// its lines need, not a line slot for every few bytes of it.
#include <fstream>

#include <gtest/gtest.h>

#include "rovo/core/document/vka_file.h"
#include "tests/support/heap_peak.h"
#include "tests/support/sandbox.h"
#include "tests/support/scripted_messages.h"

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
  const size_t mark = heap_peak::Mark();
  ASSERT_TRUE(LoadDocument(path, document, catalog, messages));
  const size_t peak = heap_peak::PeakSince(mark);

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
