#include "rovo/core/document/line_list.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace rovo {
namespace {

void ExpectSame(const LineList& list, const std::vector<std::string>& model, int step) {
  ASSERT_EQ(list.size(), model.size()) << step;
  for (size_t i = 0; i < model.size(); ++i) ASSERT_EQ(list[i], model[i]) << step << " " << i;
}

// The blocked gap buffer must behave exactly like a plain vector under any
// sequence of edits, wherever they land: the list grows to some thousand
// lines (many blocks, the gap moved across block edges and grown with lines
// after it), then shrinks again. Staged lines stay invisible until they
// replace theirs, and vanish when dropped.
TEST(LineList, BehavesLikeAVectorUnderRandomEdits) {
  std::mt19937 random(7);
  LineList list;
  std::vector<std::string> model;
  auto at = [&](size_t n) { return n == 0 ? 0 : random() % n; };
  for (int step = 0; step < 12000; ++step) {
    // Growing, then shrinking.
    const bool growing = step < 6000;
    const int op = static_cast<int>(random() % 12);
    std::string line = "L" + std::to_string(step) + std::string(random() % 40, 'x');
    if (op < (growing ? 6 : 3) || model.empty()) {
      size_t i = at(model.size() + 1);
      list.insert(i, line);
      model.insert(model.begin() + static_cast<long>(i), line);
    } else if (op < 8) {
      size_t i = at(model.size());
      size_t count = 1 + random() % (op == 7 && !growing ? 150 : 3);
      list.erase(i, count);
      model.erase(model.begin() + static_cast<long>(i),
                  model.begin() + static_cast<long>(std::min(model.size(), i + count)));
    } else if (op < 10) {
      size_t i = at(model.size());
      list.Set(i, line);
      model[i] = line;
    } else if (op == 10) {
      // Stage up to 100 lines in place of up to 40, committed or dropped.
      size_t i = at(model.size());
      size_t replaced = std::min<size_t>(random() % 41, model.size() - i);
      std::vector<std::string> staged(random() % 101, line);
      for (size_t k = 0; k < staged.size(); ++k) staged[k] += std::to_string(k);
      bool commit = random() % 2;
      {
        LineList::Staging staging(list, i);
        for (const std::string& s : staged) staging.push_back(s);
        ASSERT_EQ(list.size(), model.size()) << step;
        ASSERT_EQ(list[i], model[i]) << step;
        if (commit) staging.Commit(replaced);
      }
      if (commit) {
        auto from = model.begin() + static_cast<long>(i);
        model.erase(from, from + static_cast<long>(replaced));
        model.insert(model.begin() + static_cast<long>(i), staged.begin(), staged.end());
      }
      ExpectSame(list, model, step);
    } else {
      list.reserve(model.size() + random() % 300);
    }
    ASSERT_EQ(list.size(), model.size()) << step;
    if (step % 97 == 0) ExpectSame(list, model, step);
    if (step % 2999 == 0) {
      LineList copy(list);
      ExpectSame(copy, model, step);
      copy = list;
      copy.insert(0, "extra");
      ExpectSame(list, model, step);
      // Moved away and back: the list moved from is empty, and usable.
      LineList moved(std::move(list));
      ASSERT_TRUE(list.empty()) << step;
      list.push_back("after a move");
      list = std::move(moved);
      ASSERT_TRUE(moved.empty()) << step;
      ExpectSame(list, model, step);
    }
  }
  ExpectSame(list, model, -1);
}

// Once the gap is used up (a full block of 256 lines), an edit before it
// must not move the lines onto themselves (a string moved into itself comes
// out empty).
TEST(LineList, EditsAfterTheGapIsUsedUpKeepEveryLine) {
  for (size_t at : {size_t{0}, size_t{5}, size_t{255}}) {
    LineList list;
    std::vector<std::string> model;
    for (int i = 0; i < 256; ++i) {
      list.push_back("L" + std::to_string(i));
      model.push_back("L" + std::to_string(i));
    }
    list.insert(at, "new");
    model.insert(model.begin() + static_cast<long>(at), "new");
    list.erase(at + 1);
    model.erase(model.begin() + static_cast<long>(at) + 1);
    ASSERT_EQ(list.size(), model.size());
    for (size_t i = 0; i < model.size(); ++i) EXPECT_EQ(list[i], model[i]) << "at " << at;
  }
}

TEST(LineList, EraseBeyondTheEndIsIgnored) {
  LineList list;
  list.push_back("a");
  list.push_back("b");
  list.erase(1, 10);
  list.erase(5);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0], "a");
  list.pop_back();
  EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace rovo
