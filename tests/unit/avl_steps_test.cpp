// The height form's insertion runs the rebalancing step on every node of the
// path back to the root, also when the key was already there, through each
// program's own step: nearest-descent's `balansiraj`, nearest-capped's
// `uravnotezi`, and occurrence-gaps' step inside its insertion. The programs'
// sources are compiled here, each in a namespace of its own, and each step
// list is taken as the program writes it, its rebalancing step counted.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "fixtures.hpp"
#include "toolkit/avl_height.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"
#include "toolkit/nearest_scan.hpp"

namespace descent {
#include "measure/nearest-descent.cpp"
}
namespace capped {
#include "measure/nearest-capped.cpp"
}
namespace gaps {
#include "measure/occurrence-gaps.cpp"
}

namespace {

int rebalanced = 0;

struct DescentCounted : descent::Steps {
  static void rebalance(descent::HeightNode** link) {
    ++rebalanced;
    descent::balansiraj(link);
  }
};
struct CappedCounted : capped::Steps {
  static void rebalance(capped::HeightNode** link) {
    ++rebalanced;
    *link = capped::uravnotezi(*link);
  }
};
struct GapsCounted : gaps::Steps {
  static inline const gaps::HeightNode* added = nullptr;
  static void rebalance(gaps::HeightNode** link) {
    ++rebalanced;
    tk::height::rebalance<gaps::Steps, tk::height::Lean::NewKeySide>(link, added);
  }
};

// One program: its insertion routine on one tree, the same insertion with the
// rebalancing step counted on another. Gives the count for one key.
struct Descent {
  static constexpr bool equalKeyRebalanced = false;
  descent::HeightNode* own = nullptr;
  descent::HeightNode* counted = nullptr;
  int insert(std::int32_t key) {
    descent::dodajUStablo(&own, key);
    rebalanced = 0;
    tk::height::insert<DescentCounted>(&counted, key, descent::kreirajCvor);
    return rebalanced;
  }
};
struct Capped {
  static constexpr bool equalKeyRebalanced = false;
  capped::HeightNode* own = nullptr;
  capped::HeightNode* counted = nullptr;
  int insert(std::int32_t key) {
    own = capped::ubaci(own, key);
    rebalanced = 0;
    tk::height::insert<CappedCounted>(&counted, key, capped::noviCvor);
    return rebalanced;
  }
};
struct Gaps {
  static constexpr bool equalKeyRebalanced = true;
  gaps::HeightNode* own = nullptr;
  gaps::HeightNode* counted = nullptr;
  int insert(std::int32_t key) {
    own = gaps::dodaj(own, gaps::noviCvor(key));
    rebalanced = 0;
    gaps::HeightNode* made = gaps::noviCvor(key);
    GapsCounted::added = made;
    tk::height::insert<GapsCounted, tk::height::AtEqualKey::Rebalance>(&counted, key, made);
    return rebalanced;
  }
};

template <class Program> class RebalancingSteps : public ::testing::Test {};
using Programs = ::testing::Types<Descent, Capped, Gaps>;
TYPED_TEST_SUITE(RebalancingSteps, Programs);

// Inserts the keys one by one; each insertion must rebalance every node above
// the place where its key was put or found (the node holding an equal key as
// the program says), and build the tree the program's own insertion builds.
// Gives the total count.
template <class Program> int everyNodeAboveIsRebalanced(const std::vector<std::int32_t>& keys) {
  Program p;
  int total = 0;
  for (std::int32_t key : keys) {
    int above = 0;
    bool found = false;
    for (auto* n = p.counted; n != nullptr && !found; ++above) {
      found = n->key == key;
      n = key < n->key ? n->left : n->right;
    }
    const int expected = found && !Program::equalKeyRebalanced ? above - 1 : above;
    const int steps = p.insert(key);
    EXPECT_EQ(steps, expected) << "key " << key << (found ? " (repeated)" : " (new)");
    EXPECT_EQ(fixture::shape(p.counted), fixture::shape(p.own)) << "after key " << key;
    total += steps;
  }
  return total;
}

TYPED_TEST(RebalancingSteps, OnEveryNodeAboveTheKeyNewOrRepeated) {
  const int total = everyNodeAboveIsRebalanced<TypeParam>(
      {10, 20, 30, 25, 28, 5, 4, 35, 32, 20, 20, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  // The four repeats (20, 20, 4, 5) each add their own node in occurrence-gaps.
  EXPECT_EQ(total, TypeParam::equalKeyRebalanced ? 56 : 52);

  std::mt19937 rng(19);
  std::uniform_int_distribution<std::int32_t> draw(-150, 150);
  std::vector<std::int32_t> keys(600);
  for (auto& k : keys) k = draw(rng);
  everyNodeAboveIsRebalanced<TypeParam>(keys);
}

} // namespace
