#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "fixtures.hpp"
#include "support/reference_trees.hpp"
#include "toolkit/avl_height.hpp"

namespace {

// The two record layouts: the plain one, and one that carries an occurrence
// count before its links and keeps its height last.
struct Plain {
  std::int32_t key;
  std::int32_t height;
  Plain* left;
  Plain* right;
};
struct Counted {
  std::int32_t key;
  std::int32_t count;
  Counted* left;
  Counted* right;
  std::int32_t height;
};

// Records from a deque, so that they never move; its size counts what was made.
template <class N> struct Nodes {
  std::deque<N> store;
  N* tryAllocate() { return &store.emplace_back(); }
};

// The three arrangements, wired the way the programs wire them.

// Link-rewriting rotations and rebalancing, rule by the child's factor.
struct LinkRewriting {
  using Node = Plain;
  Nodes<Plain> nodes;
  Plain* root = nullptr;
  static void rotateLeft(Plain** link) { *link = tk::liftRightChildWithHeights(*link); }
  static void rotateRight(Plain** link) { *link = tk::liftLeftChildWithHeights(*link); }
  static void rebalance(Plain** link) {
    if (*link == nullptr) return;
    *link = tk::rebalanceByChildFactor(*link, tk::givingLifted(rotateLeft),
                                       tk::givingLifted(rotateRight));
  }
  void insert(std::int32_t key) {
    tk::insertRebalancingAt(
        &root, key, [this](std::int32_t k) { return tk::tryMakeHeightLeaf(nodes, k); }, rebalance);
  }
};

// Root-returning, rule by the child's factor.
struct RootReturning {
  using Node = Plain;
  Nodes<Plain> nodes;
  Plain* root = nullptr;
  void insert(std::int32_t key) {
    root = tk::insertRebalancingInto(
        root, key, [this](std::int32_t k) { return tk::tryMakeHeightLeaf(nodes, k); },
        [](Plain* n) { return tk::rebalanceByChildFactor(n); });
  }
};

// A node made first and then inserted, rule by the new key's side.
struct MadeNode {
  using Node = Counted;
  Nodes<Counted> nodes;
  Counted* root = nullptr;
  static std::int32_t compare(const Counted* a, const Counted* b) {
    return a->key < b->key ? 1 : a->key > b->key ? -1 : 0;
  }
  void insert(std::int32_t key) {
    Counted* added = tk::tryMakeHeightLeaf(nodes, key);
    root = tk::insertNodeRebalancingInto(
        root, added, [added](Counted* n) { return tk::rebalanceByNewKey(n, added, compare); });
  }
};

template <class N> std::string verifyHeights(const N* root) {
  return reference::verify(root, [](const N* n, int l, int r) -> std::string {
    int measured = 1 + std::max(l, r);
    if (n->height == measured) return "";
    return "stored height " + std::to_string(n->height) + ", measured " + std::to_string(measured);
  });
}

// Inserts the keys one by one, comparing with the reference tree and checking
// the invariants after every insertion; the first failure names the step.
template <class Form>
::testing::AssertionResult buildsTheReferenceTree(const std::vector<std::int32_t>& keys) {
  Form form;
  reference::Avl expected;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    form.insert(keys[i]);
    expected.insert(keys[i]);
    std::string why = verifyHeights(form.root);
    if (why.empty() && fixture::shape(form.root) != expected.shape())
      why = "shape " + fixture::shape(form.root) + ", expected " + expected.shape();
    if (!why.empty())
      return ::testing::AssertionFailure()
             << "after inserting " << keys[i] << " (step " << i + 1 << "): " << why;
  }
  return ::testing::AssertionSuccess();
}

template <class Form> class HeightAvl : public ::testing::Test {};
using Forms = ::testing::Types<LinkRewriting, RootReturning, MadeNode>;
TYPED_TEST_SUITE(HeightAvl, Forms);

TYPED_TEST(HeightAvl, EveryOrderOfUpToEightKeysBuildsTheReferenceTree) {
  for (int size = 1; size <= 8; ++size) {
    std::vector<std::int32_t> keys(static_cast<std::size_t>(size));
    std::iota(keys.begin(), keys.end(), 1);
    do {
      ASSERT_TRUE(buildsTheReferenceTree<TypeParam>(keys));
    } while (std::next_permutation(keys.begin(), keys.end()));
  }
}

TYPED_TEST(HeightAvl, RandomRunsWithRepeatsBuildTheReferenceTree) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    std::mt19937 rng(seed);
    // Half the runs draw from a narrow range, so that keys repeat often.
    std::int32_t range = seed % 2 == 0 ? 100 : 2147483647;
    std::uniform_int_distribution<std::int32_t> draw(-range - (seed % 2), range);
    std::vector<std::int32_t> keys(300);
    for (auto& k : keys) k = draw(rng);
    ASSERT_TRUE(buildsTheReferenceTree<TypeParam>(keys)) << "seed " << seed;
  }
}

TYPED_TEST(HeightAvl, KnownTrees) {
  struct Case {
    std::vector<std::int32_t> keys;
    const char* shape;
    std::int32_t rootHeight;
  };
  const std::vector<Case> cases = {
      {{42}, "42", 1},
      {{1, 2, 3, 4, 5, 6, 7}, "4(2(1,3),6(5,7))", 3},
      {{7, 6, 5, 4, 3, 2, 1}, "4(2(1,3),6(5,7))", 3},
      // Keys are compared, never subtracted: a double rotation at the largest key.
      {{2147483647, -2147483647 - 1, 0}, "0(-2147483648,2147483647)", 2},
  };
  for (const auto& c : cases) {
    TypeParam form;
    for (auto k : c.keys) form.insert(k);
    EXPECT_EQ(fixture::shape(form.root), c.shape);
    EXPECT_EQ(form.root->height, c.rootHeight) << c.shape;
  }
}

TYPED_TEST(HeightAvl, WorkedExampleStepByStep) {
  // Each step's rotation, as the tree shows it right after the insertion.
  const std::vector<std::pair<std::int32_t, const char*>> steps = {
      {10, "10"},
      {20, "10(-,20)"},
      {30, "20(10,30)"}, // left rotation of 10
      {25, "20(10,30(25,-))"},
      {28, "20(10,28(25,30))"}, // 25 rotated left, then 30 right
      {5, "20(10(5,-),28(25,30))"},
      {4, "20(5(4,10),28(25,30))"}, // right rotation of 10
      {35, "20(5(4,10),28(25,30(-,35)))"},
      {32, "20(5(4,10),28(25,32(30,35)))"}, // 35 rotated right, then 30 left
  };
  TypeParam form;
  for (const auto& [key, shape] : steps) {
    form.insert(key);
    EXPECT_EQ(fixture::shape(form.root), shape) << "after " << key;
  }
  EXPECT_EQ(form.root->height, 4);
  EXPECT_EQ(form.root->left->height, 2);
  EXPECT_EQ(form.root->right->height, 3);
  EXPECT_EQ(form.root->right->right->height, 2);
  EXPECT_EQ(verifyHeights(form.root), "");
}

TYPED_TEST(HeightAvl, AKeyAlreadyPresentChangesNothing) {
  TypeParam form;
  for (std::int32_t k : {10, 20, 30, 25, 28, 5, 4, 35, 32}) form.insert(k);
  const std::string before = fixture::shape(form.root);
  std::vector<std::int32_t> heights;
  tk::inOrder(form.root, [&](const auto* n) { heights.push_back(n->height); });
  for (std::int32_t k : {20, 4, 35, 28}) form.insert(k);
  EXPECT_EQ(fixture::shape(form.root), before);
  std::vector<std::int32_t> after;
  tk::inOrder(form.root, [&](const auto* n) { after.push_back(n->height); });
  EXPECT_EQ(after, heights);
  // The two forms that make their own nodes make none for a repeat.
  if constexpr (!std::is_same_v<TypeParam, MadeNode>) {
    EXPECT_EQ(form.nodes.store.size(), 9u);
  }
}

TEST(HeightAvlRules, EqualKeysInTheMadeNodeRuleRotateNothing) {
  // A tree leaning two to the left whose left child holds the new node's key:
  // the rule cannot tell the side, so the node stays in place.
  Counted a{1, 0, nullptr, nullptr, 1};
  Counted b{2, 0, &a, nullptr, 2};
  Counted top{3, 0, &b, nullptr, 3};
  Counted twin{2, 0, nullptr, nullptr, 1};
  EXPECT_EQ(tk::rebalanceByNewKey(&top, &twin, MadeNode::compare), &top);
  EXPECT_EQ(fixture::shape(&top), "3(2(1,-),-)");
}

} // namespace
