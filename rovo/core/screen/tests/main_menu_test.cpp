// The menu table: every item is reached by an id of its own.
#include "rovo/core/screen/main_menu.h"

#include <gtest/gtest.h>

#include <map>

namespace rovo::screen {
namespace {

TEST(MainMenu, EveryItemHasAnIdOfItsOwn) {
  std::map<int, const char*> seen;
  for (const Menu& menu : MainMenu()) {
    for (const MenuItem& item : menu.items) {
      if (item.id == 0) continue;
      const auto [it, fresh] = seen.emplace(item.id, item.text);
      EXPECT_TRUE(fresh) << item.id << " is both " << it->second << " and " << item.text;
    }
  }
}

}  // namespace
}  // namespace rovo::screen
