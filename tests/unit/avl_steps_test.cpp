// The height form's insertion runs the rebalancing step on every node of the
// path back to the root, also when the key was already there, in each program
// that uses it: nearest-descent, nearest-capped and occurrence-gaps. Each
// program's tree type is taken from its own source (support/avl_programs.hpp),
// its climb watched by an observer that counts the nodes the rebalancing step
// runs on.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "fixtures.hpp"
#include "support/avl_programs.hpp"

namespace {

int rebalanced = 0;

// Counts the nodes the climb reaches, on each of which it runs the
// rebalancing step.
struct CountingSteps : tk::avl::Unobserved {
  template <class N> static void climbing(N**) { ++rebalanced; }
};

// Whether the node that holds a repeated key runs the step too: only where the
// program makes the node before the insertion.
template <class Program> class RebalancingSteps : public ::testing::Test {};
using Programs =
    ::testing::Types<programs::NearestDescent, programs::NearestCapped, programs::OccurrenceGaps>;
TYPED_TEST_SUITE(RebalancingSteps, Programs);

// Inserts the keys one by one; each insertion must rebalance every node above
// the place where its key was put or found (the node holding an equal key as
// the program says), and build the tree the program's own insertion builds.
// Gives the total count.
template <class Program> int everyNodeAboveIsRebalanced(const std::vector<std::int32_t>& keys) {
  Program p;
  typename Program::Node* own = nullptr;
  int total = 0;
  for (std::int32_t key : keys) {
    int above = 0;
    bool found = false;
    for (auto* n = p.root; n != nullptr && !found; ++above) {
      found = n->key == key;
      n = key < n->key ? n->left : n->right;
    }
    const int expected = found && !Program::madeBeforehand ? above - 1 : above;
    rebalanced = 0;
    p.template insert<CountingSteps>(key);
    Program::template ownInsert<Program>(own, key);
    EXPECT_EQ(rebalanced, expected) << "key " << key << (found ? " (repeated)" : " (new)");
    EXPECT_EQ(fixture::shape(p.root), fixture::shape(own)) << "after key " << key;
    total += rebalanced;
  }
  return total;
}

TYPED_TEST(RebalancingSteps, OnEveryNodeAboveTheKeyNewOrRepeated) {
  const int total = everyNodeAboveIsRebalanced<TypeParam>(
      {10, 20, 30, 25, 28, 5, 4, 35, 32, 20, 20, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  // The four repeats (20, 20, 4, 5) each add their own node in occurrence-gaps.
  EXPECT_EQ(total, TypeParam::madeBeforehand ? 56 : 52);

  std::mt19937 rng(19);
  std::uniform_int_distribution<std::int32_t> draw(-150, 150);
  std::vector<std::int32_t> keys(600);
  for (auto& k : keys) k = draw(rng);
  everyNodeAboveIsRebalanced<TypeParam>(keys);
}

} // namespace
