#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fixtures.hpp"
#include "support/reference_trees.hpp"
#include "toolkit/avl_incremental.hpp"

namespace {

// The field order of one of the programs; the other order is the same code.
struct Node {
  std::int32_t key;
  Node* left;
  Node* right;
  std::int32_t balance;
};

// Nodes owned by the test; room for `capacity` is made up front, so the
// records never move.
struct Arena {
  explicit Arena(std::size_t capacity) { nodes.reserve(capacity); }
  std::vector<Node> nodes;
  Node* make(std::int32_t key) {
    nodes.push_back(Node{});
    return tk::initLeaf(&nodes.back(), key);
  }
  std::int32_t insert(Node** root, std::int32_t key) {
    return tk::insertByFormula(root, key, [this](std::int32_t k) { return make(k); });
  }
};

// Compares every stored factor with the depths the independent checker
// measures; records the depth of the whole tree in `depth`.
struct FactorsMatchDepths {
  const Node* root;
  int* depth = nullptr;
  std::string operator()(const Node* n, int l, int r) const {
    if (n == root && depth != nullptr) *depth = 1 + std::max(l, r);
    if (n->balance == r - l) return "";
    return "factor " + std::to_string(n->balance) + " but depths " + std::to_string(l) + " and " +
           std::to_string(r);
  }
};

std::string checkFactors(const Node* root, int maxSkew = 1, int* depth = nullptr) {
  return reference::verify(root, FactorsMatchDepths{root, depth}, true, maxSkew);
}

// Every node's key and factor, in order: a fingerprint of the whole tree.
std::string keysAndFactors(const Node* n) {
  if (n == nullptr) return "";
  return keysAndFactors(n->left) + std::to_string(n->key) + ":" + std::to_string(n->balance) + " " +
         keysAndFactors(n->right);
}

// A random valid AVL tree of the given depth, its factors set from the
// depths chosen for its subtrees; keys are numbered in order afterwards.
Node* randomAvl(int depth, std::mt19937& rng, Arena& arena) {
  if (depth == 0) return nullptr;
  int l = depth - 1, r = depth - 1;
  if (depth >= 2) {
    int pick = static_cast<int>(rng() % 3);
    if (pick == 1) l = depth - 2;
    if (pick == 2) r = depth - 2;
  }
  Node* n = arena.make(0);
  n->left = randomAvl(l, rng, arena);
  n->right = randomAvl(r, rng, arena);
  n->balance = r - l;
  return n;
}

void numberInOrder(Node* n, std::int32_t& next) {
  if (n == nullptr) return;
  numberInOrder(n->left, next);
  n->key = next++;
  numberInOrder(n->right, next);
}

void collectLinks(Node** link, std::vector<Node**>& links) {
  if (*link == nullptr) return;
  links.push_back(link);
  collectLinks(&(*link)->left, links);
  collectLinks(&(*link)->right, links);
}

// The formulas must give exact factors for any tree whose factors were exact,
// not only in the cases insertion produces: on random AVL trees, every single
// rotation that is possible anywhere in the tree is made, and the factors of
// the rotated subtree are compared with re-measured depths (it may now be out
// of balance by up to four levels; the factors above it are the caller's
// business). The inverse rotation, made on that unbalanced subtree, must then
// restore every link and factor of the tree.
TEST(IncrementalAvl, RotationFormulasGiveExactFactorsOnAnyValidTree) {
  const unsigned seed = 20261216;
  std::mt19937 rng(seed);
  // (direction, x's factor, y's factor) before each rotation made.
  std::set<std::tuple<char, int, int>> seen;
  for (int tree = 0; tree < 4000; ++tree) {
    Arena arena(64);
    Node* root = randomAvl(1 + static_cast<int>(rng() % 6), rng, arena);
    std::int32_t next = 1;
    numberInOrder(root, next);
    ASSERT_EQ(checkFactors(root), "") << "seed " << seed << ", tree " << tree;
    const std::string before = keysAndFactors(root) + fixture::shape(root);

    std::vector<Node**> links{};
    collectLinks(&root, links);
    for (Node** link : links) {
      const std::int32_t key = (*link)->key;
      if (Node* y = (*link)->right) {
        seen.insert({'L', (*link)->balance, y->balance});
        tk::rotateLeftByFormula(link);
        ASSERT_EQ(checkFactors(*link, 4), "") << "left rotation at " << key << ", tree " << tree;
        tk::rotateRightByFormula(link);
        ASSERT_EQ(keysAndFactors(root) + fixture::shape(root), before) << "at " << key;
      }
      if (Node* y = (*link)->left) {
        seen.insert({'R', (*link)->balance, y->balance});
        tk::rotateRightByFormula(link);
        ASSERT_EQ(checkFactors(*link, 4), "") << "right rotation at " << key << ", tree " << tree;
        tk::rotateLeftByFormula(link);
        ASSERT_EQ(keysAndFactors(root) + fixture::shape(root), before) << "at " << key;
      }
    }
  }
  EXPECT_EQ(seen.size(), 18u); // both directions met every pair of factors
}

// Every insertion order of up to 8 distinct keys: after each insertion the
// factors are exact, the shape is the textbook AVL tree's, and the growth
// report is the change of the tree's depth.
TEST(IncrementalAvl, EveryInsertionOrderOfUpToEightKeysBuildsTheReferenceTree) {
  for (int n = 1; n <= 8; ++n) {
    std::vector<std::int32_t> keys(static_cast<std::size_t>(n));
    std::iota(keys.begin(), keys.end(), 1);
    do {
      Arena arena(keys.size());
      reference::Avl expected;
      Node* root = nullptr;
      int depth = 0;
      for (std::int32_t k : keys) {
        const int depthBefore = depth;
        const std::int32_t growth = arena.insert(&root, k);
        expected.insert(k);
        ASSERT_EQ(checkFactors(root, 1, &depth), "") << "after " << k;
        ASSERT_EQ(fixture::shape(root), expected.shape()) << "after " << k;
        ASSERT_EQ(growth, depth - depthBefore) << "after " << k;
      }
    } while (std::next_permutation(keys.begin(), keys.end()));
  }
}

// Long random runs with many repeated keys, against the reference tree.
TEST(IncrementalAvl, RandomKeysWithRepeatsBuildTheReferenceTree) {
  const unsigned seed = 77;
  std::mt19937 rng(seed);
  for (int run = 0; run < 20; ++run) {
    Arena arena(1500);
    reference::Avl expected;
    Node* root = nullptr;
    std::uniform_int_distribution<std::int32_t> pick(-700, 700);
    for (int i = 0; i < 1500; ++i) {
      const std::int32_t k = pick(rng);
      arena.insert(&root, k);
      expected.insert(k);
      ASSERT_EQ(checkFactors(root), "") << "seed " << seed << ", run " << run << ", key " << k;
    }
    ASSERT_EQ(fixture::shape(root), expected.shape()) << "seed " << seed << ", run " << run;
  }
}

TEST(IncrementalAvl, KnownTreesAndGrowthReports) {
  struct Case {
    std::vector<std::int32_t> keys;
    const char* shape;
    std::vector<std::int32_t> growth;
  };
  const std::vector<Case> cases = {
      {{}, "-", {}},
      {{5}, "5", {1}},
      {{1, 3, 2}, "2(1,3)", {1, 1, 0}},
      {{3, 1, 2}, "2(1,3)", {1, 1, 0}},
      {{1, 2, 3, 4, 5, 6, 7}, "4(2(1,3),6(5,7))", {1, 1, 0, 1, 0, 0, 0}},
      {{7, 6, 5, 4, 3, 2, 1}, "4(2(1,3),6(5,7))", {1, 1, 0, 1, 0, 0, 0}},
      {{2147483647, -2147483647 - 1, 0}, "0(-2147483648,2147483647)", {1, 1, 0}},
      {{10, 20, 30, 25, 28, 5, 4, 35, 32, 20},
       "20(5(4,10),28(25,32(30,35)))",
       {1, 1, 0, 1, 0, 0, 0, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    Arena arena(c.keys.size());
    Node* root = nullptr;
    std::vector<std::int32_t> growth;
    for (auto k : c.keys) growth.push_back(arena.insert(&root, k));
    EXPECT_EQ(fixture::shape(root), c.shape);
    EXPECT_EQ(growth, c.growth) << c.shape;
    EXPECT_EQ(checkFactors(root), "") << c.shape;
  }
}

TEST(IncrementalAvl, WorkedExampleLeavesTheExpectedFactors) {
  Arena arena(9);
  Node* root = nullptr;
  for (std::int32_t k : {10, 20, 30, 25, 28, 5, 4, 35, 32}) arena.insert(&root, k);
  EXPECT_EQ(keysAndFactors(root), "4:0 5:0 10:0 20:1 25:0 28:1 30:0 32:0 35:0 ");
}

TEST(IncrementalAvl, AKeyAlreadyPresentChangesNothing) {
  Arena arena(9);
  Node* root = nullptr;
  const std::vector<std::int32_t> keys = {10, 20, 30, 25, 28, 5, 4, 35, 32};
  for (auto k : keys) arena.insert(&root, k);
  const std::string before = keysAndFactors(root) + fixture::shape(root);
  for (auto k : keys) {
    EXPECT_EQ(arena.insert(&root, k), 0) << k;
    EXPECT_EQ(keysAndFactors(root) + fixture::shape(root), before) << k;
  }
  EXPECT_EQ(arena.nodes.size(), keys.size());
}

} // namespace
