/*
 * Drives an AVL insertion that takes its node maker and its rebalancing step as callables, and
 * checks the resulting shape, the stored factors and the returned growth report. Tree owns the
 * nodes and wires one of three arrangements of rotations into the same insertion, so a test body
 * can run over different wirings and field orders. Fixed examples pin exact shapes, while the
 * exhaustive and random tests compare against reference::Avl and have verifyFactors measure the
 * depths again without the toolkit. In the random runs, trees that keep equal keys have no
 * reference shape, so their invariants are checked instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "fixtures.hpp"
#include "support/reference_trees.hpp"
#include "toolkit/avl_recomputed.hpp"

namespace {

namespace avl = tk::recomputed;

// The two field orders the programs use.
struct FactorSecond {
  std::int32_t key;
  std::int32_t balance;
  FactorSecond* left;
  FactorSecond* right;
};
struct FactorLast {
  std::int32_t key;
  FactorLast* left;
  FactorLast* right;
  std::int32_t balance;
};

// How a program arranges the same steps: the rebalancing step bound to two
// single rotations, handed in as a routine of its own (as `sredi` is), or
// with double rotations of its own.
enum class Arrangement { Inside, SeparateStep, OwnDoubleRotations };

template <class N> struct Tree {
  // Owns the nodes; root and the links inside nodes are plain pointers into it. Rotations can
  // therefore relink freely, and destroying the tree needs no walk. Its size also tells how many
  // nodes were made.
  std::vector<std::unique_ptr<N>> all;
  N* root = nullptr;
  bool failMaking = false;

  // Returns the insertion's report: 1 when the whole tree became deeper, 0 otherwise. The lambdas
  // capture locals by reference, which holds because they are used only while this call runs.
  template <tk::Equal policy> std::int32_t insert(std::int32_t key, Arrangement how) {
    auto make = [this](std::int32_t k) -> N* {
      // Returns before anything is stored, so a failed creation leaves `all` unchanged too.
      if (failMaking) return nullptr;
      all.push_back(std::make_unique<N>());
      return tk::initLeaf(all.back().get(), k);
    };
    auto measure = [](const N* n) { return avl::depth(n); };
    auto left = [&](N** link) { avl::rotateLeft(link, measure); };
    auto right = [&](N** link) { avl::rotateRight(link, measure); };
    switch (how) {
    case Arrangement::Inside:
      return avl::insert<policy>(&root, key, make, avl::settleWith(left, right));
    case Arrangement::SeparateStep:
      return avl::insert<policy>(&root, key, make,
                                 [&](N** link) { return avl::settle(link, left, right); });
    // Leaves the switch because this case needs the two extra lambdas built below.
    case Arrangement::OwnDoubleRotations:
      break;
    }
    // The lower rotation must come first, since it turns a bent path into a straight one that a
    // single rotation can fix. With 30(10(-,20),-), rotating left at the link to 10 gives
    // 30(20(10,-),-), and rotating right at the top gives 20(10,30). rightLeft is the mirror
    // image.
    auto leftRight = [&](N** link) {
      left(&(*link)->left);
      right(link);
    };
    auto rightLeft = [&](N** link) {
      right(&(*link)->right);
      left(link);
    };
    return avl::insert<policy>(&root, key, make, [&](N** link) {
      return avl::settle(link, left, right, leftRight, rightLeft);
    });
  }
};

// Every stored factor must be the measured depth difference.
template <class N> std::string verifyFactors(const N* root, bool strict = true) {
  return reference::verify(
      root,
      [](const N* n, int l, int r) {
        return n->balance == r - l ? std::string()
                                   : "stored factor " + std::to_string(n->balance) + ", measured " +
                                         std::to_string(r - l);
      },
      strict);
}

// "key:factor" of every node, smallest key first.
template <class N> std::string factors(N* root) {
  std::string s;
  tk::inOrder(root, [&](const N* n) {
    s += std::to_string(n->key) + ":" + std::to_string(n->balance) + " ";
  });
  return s;
}

TEST(RecomputedAvl, WorkedExampleStepByStep) {
  struct Step {
    std::int32_t key;
    std::int32_t report;
    const char* shape;
    const char* factors;
  };
  // The reports follow the total depth. Adding 30 makes a chain of three that rotates back to
  // depth 2, hence 0, while 25 deepens the tree to 3, hence 1. Adding 28 bends the path below 30,
  // so 30(25(-,28),-) becomes 28(25,30) by a double rotation; 4 needs a single right rotation at
  // 10, and 32 a right-left one at 30.
  const std::vector<Step> steps = {
      {10, 1, "10", "10:0 "},
      {20, 1, "10(-,20)", "10:1 20:0 "},
      {30, 0, "20(10,30)", "10:0 20:0 30:0 "},
      {25, 1, "20(10,30(25,-))", "10:0 20:1 25:0 30:-1 "},
      {28, 0, "20(10,28(25,30))", "10:0 20:1 25:0 28:0 30:0 "},
      {5, 0, "20(10(5,-),28(25,30))", "5:0 10:-1 20:0 25:0 28:0 30:0 "},
      {4, 0, "20(5(4,10),28(25,30))", "4:0 5:0 10:0 20:0 25:0 28:0 30:0 "},
      {35, 1, "20(5(4,10),28(25,30(-,35)))", "4:0 5:0 10:0 20:1 25:0 28:1 30:1 35:0 "},
      {32, 0, "20(5(4,10),28(25,32(30,35)))", "4:0 5:0 10:0 20:1 25:0 28:1 30:0 32:0 35:0 "},
  };
  for (Arrangement how :
       {Arrangement::Inside, Arrangement::SeparateStep, Arrangement::OwnDoubleRotations}) {
    // A fresh tree for each arrangement, so all three must pass through the same intermediate
    // states.
    Tree<FactorSecond> t;
    for (const Step& s : steps) {
      SCOPED_TRACE("after inserting " + std::to_string(s.key));
      EXPECT_EQ(t.insert<tk::Equal::Ignored>(s.key, how), s.report);
      EXPECT_EQ(fixture::shape(t.root), s.shape);
      EXPECT_EQ(factors(t.root), s.factors);
    }
  }
}

// The tenth key of the worked example, 20, under each equal-key rule.
TEST(RecomputedAvl, EqualKeyRules) {
  // The nine keys are distinct, so the equal-key rule plays no part yet and the three trees start
  // out alike.
  const std::vector<std::int32_t> nine = {10, 20, 30, 25, 28, 5, 4, 35, 32};
  Tree<FactorSecond> ignored, right, left;
  for (auto k : nine) {
    ignored.insert<tk::Equal::Ignored>(k, Arrangement::Inside);
    right.insert<tk::Equal::Right>(k, Arrangement::Inside);
    left.insert<tk::Equal::Left>(k, Arrangement::Inside);
  }
  const std::string before = factors(ignored.root);
  EXPECT_EQ(ignored.insert<tk::Equal::Ignored>(20, Arrangement::Inside), 0);
  EXPECT_EQ(fixture::shape(ignored.root), "20(5(4,10),28(25,32(30,35)))");
  EXPECT_EQ(factors(ignored.root), before);
  // Still nine: the maker is not called for a key that is turned away.
  EXPECT_EQ(ignored.all.size(), 9u);

  EXPECT_EQ(right.insert<tk::Equal::Right>(20, Arrangement::Inside), 0);
  // The new 20 steps right at the root, then left at 28 and at 25, ending as the left child of 25.
  // That level was already in use elsewhere, so the depth stays 4 and the report is 0.
  EXPECT_EQ(fixture::shape(right.root), "20(5(4,10),28(25(20,-),32(30,35)))");
  EXPECT_EQ(verifyFactors(right.root, false), "");

  EXPECT_EQ(left.insert<tk::Equal::Left>(20, Arrangement::Inside), 0);
  // Here the new 20 steps left at the root, then right at 5 and at 10. The depth again stays 4.
  EXPECT_EQ(fixture::shape(left.root), "20(5(4,10(-,20)),28(25,32(30,35)))");
  EXPECT_EQ(verifyFactors(left.root, false), "");
}

TEST(RecomputedAvl, KnownTrees) {
  struct Case {
    std::vector<std::int32_t> keys;
    const char* shape;
  };
  // The extreme pairs would overflow a 32-bit difference. In the first of them 0 lands right of
  // the minimum, which is left of the maximum, so a double rotation lifts 0 to the root. The
  // minimum is spelled -2147483647 - 1 because 2147483648 does not fit an int literal.
  const std::vector<Case> cases = {
      {{1, 2, 3, 4, 5, 6, 7}, "4(2(1,3),6(5,7))"},
      {{7, 6, 5, 4, 3, 2, 1}, "4(2(1,3),6(5,7))"},
      // Keys are compared, never subtracted.
      {{2147483647, -2147483647 - 1, 0}, "0(-2147483648,2147483647)"},
      {{-2147483647 - 1, 2147483647, -1}, "-1(-2147483648,2147483647)"},
  };
  for (const auto& c : cases) {
    Tree<FactorLast> t;
    for (auto k : c.keys) t.insert<tk::Equal::Ignored>(k, Arrangement::Inside);
    EXPECT_EQ(fixture::shape(t.root), c.shape);
    EXPECT_EQ(verifyFactors(t.root), "");
  }
}

// The second 5 goes left of the first, the third left of the second, and the
// right rotation at the first makes the second the root.
TEST(RecomputedAvl, EqualKeysGoingLeftAreBalanced) {
  Tree<FactorSecond> t;
  EXPECT_EQ(t.insert<tk::Equal::Left>(5, Arrangement::Inside), 1);
  // Node addresses are kept because all three keys are 5, so the shape string alone could not tell
  // which node became the root. The checks below also show that rotation moves links and does not
  // copy keys between nodes.
  FactorSecond* first = t.root;
  EXPECT_EQ(t.insert<tk::Equal::Left>(5, Arrangement::Inside), 1);
  FactorSecond* second = t.root->left;
  EXPECT_EQ(t.insert<tk::Equal::Left>(5, Arrangement::Inside), 0);
  EXPECT_EQ(fixture::shape(t.root), "5(5,5)");
  EXPECT_EQ(t.root, second);
  EXPECT_EQ(t.root->right, first);
  EXPECT_EQ(factors(t.root), "5:0 5:0 5:0 ");
}

TEST(RecomputedAvl, NoNodeMeansNoChange) {
  Tree<FactorSecond> t;
  for (auto k : {2, 1, 3}) t.insert<tk::Equal::Ignored>(k, Arrangement::Inside);
  t.failMaking = true;
  // The search reaches the empty right link of 3, gets no node, and must leave that link and the
  // factors above it alone.
  EXPECT_EQ(t.insert<tk::Equal::Ignored>(4, Arrangement::Inside), 0);
  EXPECT_EQ(fixture::shape(t.root), "2(1,3)");
  EXPECT_EQ(factors(t.root), "1:0 2:0 3:0 ");

  FactorSecond* empty = nullptr;
  // The step passed here returns 1, so a result of 0 shows that its growth report is not passed on
  // when no node was made.
  EXPECT_EQ(avl::insert<tk::Equal::Ignored>(
                &empty, 1, [](std::int32_t) -> FactorSecond* { return nullptr; },
                [](FactorSecond**) { return 1; }),
            0);
  EXPECT_EQ(empty, nullptr);
}

TEST(RecomputedAvl, RebalancingStepOnAnEmptyLinkReportsNoGrowth) {
  FactorLast* empty = nullptr;
  // Serves as both rotations; a call to either one fails the test.
  auto rotation = [](FactorLast**) { ADD_FAILURE() << "no rotation expected"; };
  EXPECT_EQ(avl::settle(&empty, rotation, rotation), 0);
}

// After every insertion of every order of up to 8 distinct keys: the tree is
// the reference tree, every factor is the measured depth difference, and the
// report says whether the whole tree became deeper.
template <class N> void everyOrder(Arrangement how) {
  for (int size = 1; size <= 8; ++size) {
    std::vector<std::int32_t> keys(static_cast<std::size_t>(size));
    // Starting from ascending order is required: next_permutation returns false once it wraps
    // round to that order, so a later start would skip permutations. Sizes 1 to 8 give 46233
    // orders in all.
    std::iota(keys.begin(), keys.end(), 1);
    do {
      Tree<N> t;
      reference::Avl expected;
      std::int32_t depthBefore = 0;
      for (std::size_t i = 0; i < keys.size(); ++i) {
        std::int32_t report = t.template insert<tk::Equal::Ignored>(keys[i], how);
        expected.insert(keys[i]);
        std::int32_t depthAfter = avl::depth(t.root);
        std::string shape = fixture::shape(t.root);
        std::string failure = verifyFactors(t.root);
        // Compares the report with the actual change in depth, so a rotation that restores the old
        // depth must report 0.
        if (shape != expected.shape() || !failure.empty() || report != depthAfter - depthBefore) {
          std::string order;
          for (auto k : keys) order += std::to_string(k) + " ";
          // FAIL returns from this function, which must therefore return void; the first bad order
          // ends this call, but the test's later calls still run.
          FAIL() << "order " << order << "after key " << keys[i] << ": " << shape << " vs "
                 << expected.shape() << "; " << failure << "; report " << report;
        }
        depthBefore = depthAfter;
      }
    } while (std::next_permutation(keys.begin(), keys.end()));
  }
}

TEST(RecomputedAvl, EveryOrderOfUpToEightKeysMatchesTheReference) {
  everyOrder<FactorSecond>(Arrangement::Inside);
  everyOrder<FactorLast>(Arrangement::SeparateStep);
  everyOrder<FactorSecond>(Arrangement::OwnDoubleRotations);
}

// Seeded random runs, repeats included: with repeats turned away the tree is
// the reference tree; with repeats kept on either side the invariants hold.
TEST(RecomputedAvl, RandomRunsMatchTheReference) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // Even seeds draw from 601 values, so 600 draws repeat often. Odd seeds span nearly all 32-bit
    // keys, where repeats are rare but comparisons meet very distant values.
    const std::int32_t range = seed % 2 == 0 ? 300 : 2147483647;
    std::uniform_int_distribution<std::int32_t> dist(-range, range);
    Tree<FactorLast> ignored;
    Tree<FactorSecond> left, right;
    reference::Avl expected;
    for (int i = 0; i < 600; ++i) {
      std::int32_t k = dist(rng);
      ignored.insert<tk::Equal::Ignored>(k, Arrangement::Inside);
      left.insert<tk::Equal::Left>(k, Arrangement::Inside);
      right.insert<tk::Equal::Right>(k, Arrangement::SeparateStep);
      expected.insert(k);
      ASSERT_EQ(fixture::shape(ignored.root), expected.shape()) << "after key " << k;
      ASSERT_EQ(verifyFactors(ignored.root), "") << "after key " << k;
      ASSERT_EQ(verifyFactors(left.root, false), "") << "after key " << k;
      ASSERT_EQ(verifyFactors(right.root, false), "") << "after key " << k;
    }
    // Both policies that keep repeats must have made one node per draw.
    EXPECT_EQ(left.all.size(), 600u);
    EXPECT_EQ(right.all.size(), 600u);
  }
}

} // namespace
