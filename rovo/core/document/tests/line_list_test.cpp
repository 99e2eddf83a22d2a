#include "rovo/core/document/line_list.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace rovo {
namespace {

// The gap buffer must behave exactly like a plain vector under any sequence
// of edits, wherever they land.
TEST(LineList, BehavesLikeAVectorUnderRandomEdits) {
  std::mt19937 random(7);
  LineList list;
  std::vector<std::string> model;
  for (int step = 0; step < 20000; ++step) {
    int op = static_cast<int>(random() % 10);
    size_t at = model.empty() ? 0 : random() % (model.size() + 1);
    std::string line = "L" + std::to_string(step);
    if (op < 5 || model.empty()) {
      list.insert(at, line);
      model.insert(model.begin() + static_cast<long>(at), line);
    } else if (op < 8) {
      at = random() % model.size();
      size_t count = 1 + random() % 3;
      list.erase(at, count);
      model.erase(model.begin() + static_cast<long>(at),
                  model.begin() + static_cast<long>(std::min(model.size(), at + count)));
    } else {
      at = random() % model.size();
      list[at] = line;
      model[at] = line;
    }
    ASSERT_EQ(list.size(), model.size()) << step;
    if (step % 97 == 0) {
      for (size_t i = 0; i < model.size(); ++i) ASSERT_EQ(list[i], model[i]) << step << " " << i;
    }
  }
  list.reserve(list.size() + 1000);
  for (size_t i = 0; i < model.size(); ++i) ASSERT_EQ(list[i], model[i]);
}

// Once the gap is used up, an edit before it must not move the lines onto
// themselves (a string moved into itself comes out empty).
TEST(LineList, EditsAfterTheGapIsUsedUpKeepEveryLine) {
  for (size_t at : {size_t{0}, size_t{5}, size_t{63}}) {
    LineList list;
    std::vector<std::string> model;
    for (int i = 0; list.size() < 64 || i < 64; ++i) {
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
