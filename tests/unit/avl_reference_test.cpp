#include <gtest/gtest.h>

#include "support/reference_trees.hpp"

namespace {

// The reference itself against known trees, so that the forms are compared
// with something trustworthy.
TEST(ReferenceAvl, BuildsTheKnownTrees) {
  struct Case {
    std::vector<std::int32_t> keys;
    const char* shape;
  };
  const std::vector<Case> cases = {
      {{10, 20, 30, 25, 28, 5, 4, 35, 32, 20}, "20(5(4,10),28(25,32(30,35)))"},
      {{1, 2, 3, 4, 5, 6, 7}, "4(2(1,3),6(5,7))"},
      {{7, 6, 5, 4, 3, 2, 1}, "4(2(1,3),6(5,7))"},
      {{1, 3, 2}, "2(1,3)"},
      {{3, 1, 2}, "2(1,3)"},
      {{2147483647, -2147483647 - 1, 0}, "0(-2147483648,2147483647)"},
  };
  for (const auto& c : cases) {
    reference::Avl t;
    for (auto k : c.keys) t.insert(k);
    EXPECT_EQ(t.shape(), c.shape);
  }
}

} // namespace
