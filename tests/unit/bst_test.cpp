/*
 * Tests the plain search tree routines: insertion under the three equal-key rules, insertion that
 * fills by position, and the count, sum, listing and release walks. Insertion is exercised in two
 * calling forms, one rewriting the link it is given and one returning the root to store back, and
 * both must build the same shapes. Nodes come from a fixture arena through its maker. Expected
 * results are written out by hand or computed with collect, std::sort and std::set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <vector>

#include "fixtures.hpp"
#include "toolkit/bst.hpp"

namespace {

struct Node {
  std::int32_t key;
  Node* left;
  Node* right;
};

// A record with an extra field in front, as some programs keep.
struct PieceNode {
  std::int32_t key;
  std::int32_t piece;
  PieceNode* left;
  PieceNode* right;
};

// Each call starts from an empty root, so several calls can share one arena and still build
// separate trees.
template <tk::Equal policy, class N = Node>
std::string linkRewriting(const std::vector<std::int32_t>& keys, fixture::Nodes<N>& arena) {
  N* root = nullptr;
  for (auto k : keys) tk::insertAt<policy>(&root, k, arena.maker());
  return fixture::shape(root);
}

template <tk::Equal policy, class N = Node>
std::string rootReturning(const std::vector<std::int32_t>& keys, fixture::Nodes<N>& arena) {
  N* root = nullptr;
  // The returned root must be stored back, or the first node would never be linked in.
  for (auto k : keys) root = tk::insertInto<policy>(root, k, arena.maker());
  return fixture::shape(root);
}

struct PolicyCase {
  std::vector<std::int32_t> keys;
  const char* ignored;
  const char* right;
  const char* left;
};

TEST(Insertion, EachPolicyAndCallingFormBuildsTheExpectedShape) {
  // In the first case under Right, the second 5 goes right of the root, 8 goes below it, and the
  // third 5 passes both and becomes the left child of 8. Under Left, the second 5 goes left to 3
  // and then right of it, and the third hangs left of the second.
  const std::vector<PolicyCase> cases = {
      {{5, 3, 5, 8, 5}, "5(3,8)", "5(3,5(-,8(5,-)))", "5(3(-,5(5,-)),8)"},
      {{1, 2, 3, 4}, "1(-,2(-,3(-,4)))", "1(-,2(-,3(-,4)))", "1(-,2(-,3(-,4)))"},
      {{4, 3, 2, 1}, "4(3(2(1,-),-),-)", "4(3(2(1,-),-),-)", "4(3(2(1,-),-),-)"},
      {{2, -3}, "2(-3,-)", "2(-3,-)", "2(-3,-)"},
      {{2147483647, -2147483647 - 1},
       "2147483647(-2147483648,-)",
       "2147483647(-2147483648,-)",
       "2147483647(-2147483648,-)"},
      {{7, 7, 7}, "7", "7(-,7(-,7))", "7(7(7,-),-)"},
      {{}, "-", "-", "-"},
  };
  for (const auto& c : cases) {
    fixture::Nodes<Node> a;
    EXPECT_EQ(linkRewriting<tk::Equal::Ignored>(c.keys, a), c.ignored);
    EXPECT_EQ(rootReturning<tk::Equal::Ignored>(c.keys, a), c.ignored);
    EXPECT_EQ(linkRewriting<tk::Equal::Right>(c.keys, a), c.right);
    EXPECT_EQ(rootReturning<tk::Equal::Right>(c.keys, a), c.right);
    EXPECT_EQ(linkRewriting<tk::Equal::Left>(c.keys, a), c.left);
    EXPECT_EQ(rootReturning<tk::Equal::Left>(c.keys, a), c.left);
  }
}

TEST(Insertion, WorksOnRecordsWithOtherFields) {
  fixture::Nodes<PieceNode> a;
  PieceNode* root = nullptr;
  for (auto k : {5, 3, 5, 8, 5}) tk::insertAt<tk::Equal::Ignored>(&root, k, a.maker());
  EXPECT_EQ(fixture::shape(root), "5(3,8)");
  // Five keys but three nodes: the two repeated 5s must not reach the maker.
  EXPECT_EQ(a.made(), 3u);
  tk::inOrder(root, [](const PieceNode* n) { EXPECT_EQ(n->piece, 0); });
}

TEST(Insertion, AFailedCreationLeavesTheLinkEmptyAndTheRestInPlace) {
  fixture::Nodes<Node> a;
  Node* root = nullptr;
  auto failOn = [&](std::int32_t bad) {
    // `bad` is captured by value because the returned maker outlives the call to failOn; the arena
    // is captured by reference.
    return [&, bad](std::int32_t k) { return k == bad ? nullptr : a.leaf(k); };
  };
  for (auto k : {5, 3, 8, 4}) root = tk::insertInto<tk::Equal::Ignored>(root, k, failOn(3));
  // Making 3 fails, so the left link of 5 stays empty and 4 later takes that place.
  EXPECT_EQ(fixture::shape(root), "5(4,8)");
}

// In-order keys of a tree, collected without the toolkit.
void collect(const Node* n, std::vector<std::int32_t>& keys) {
  if (n == nullptr) return;
  collect(n->left, keys);
  keys.push_back(n->key);
  collect(n->right, keys);
}

TEST(Insertion, RandomKeysKeepSearchOrderUnderEveryPolicy) {
  std::mt19937 rng(20261216);
  for (int round = 0; round < 200; ++round) {
    std::vector<std::int32_t> keys(rng() % 60);
    // Just 20 possible values for up to 59 keys, so repeats are common. The cast comes before the
    // subtraction, which would otherwise wrap in unsigned arithmetic.
    for (auto& k : keys) k = static_cast<std::int32_t>(rng() % 20) - 10;
    std::vector<std::int32_t> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    std::set<std::int32_t> distinct(keys.begin(), keys.end());
    fixture::Nodes<Node> a;
    Node *ignored = nullptr, *right = nullptr, *left = nullptr;
    for (auto k : keys) {
      tk::insertAt<tk::Equal::Ignored>(&ignored, k, a.maker());
      right = tk::insertInto<tk::Equal::Right>(right, k, a.maker());
      tk::insertAt<tk::Equal::Left>(&left, k, a.maker());
    }
    std::vector<std::int32_t> got;
    collect(ignored, got);
    EXPECT_EQ(got, std::vector<std::int32_t>(distinct.begin(), distinct.end()));
    got.clear();
    collect(right, got);
    EXPECT_EQ(got, sorted);
    got.clear();
    collect(left, got);
    EXPECT_EQ(got, sorted);
  }
}

TEST(FillingInsertion, FillsRootThenLeftThenRightWithoutComparing) {
  fixture::Nodes<Node> a;
  Node* root = nullptr;
  for (auto k : {7, 9, 1}) tk::fillAt(&root, k, a.maker());
  // 9 sits left of 7 although it is larger, since position alone decides.
  EXPECT_EQ(fixture::shape(root), "7(9,1)");
}

int depthOf(const Node* n) {
  return n == nullptr ? 0 : 1 + std::max(depthOf(n->left), depthOf(n->right));
}

TEST(FillingInsertion, KeepsEveryKeyAndALogarithmicDepth) {
  for (int n : {0, 1, 2, 3, 4, 5, 17, 1000, 100000}) {
    fixture::Nodes<Node> a;
    Node* root = nullptr;
    for (int i = 1; i <= n; ++i) tk::fillAt(&root, i, a.maker());
    std::vector<std::int32_t> keys;
    collect(root, keys);
    std::sort(keys.begin(), keys.end());
    // Must hold before the loop below indexes `keys` up to n - 1.
    ASSERT_EQ(keys.size(), static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) ASSERT_EQ(keys[static_cast<std::size_t>(i)], i + 1);
    // Finds the smallest bound, at least 1, with 2^bound above n + 1. For n = 1000 that is 10, so
    // a depth of up to 11 is accepted, one level more than the minimum of 10.
    int bound = 1;
    while ((1 << bound) <= n + 1) ++bound;
    EXPECT_LE(depthOf(root), bound + 1) << n << " keys";
  }
}

TEST(TreeRoutines, CountSumListAndReleaseTheWorkedExample) {
  fixture::Nodes<Node> a;
  Node* root = nullptr;
  for (auto k : {5, 3, 5, 8, 5}) tk::insertAt<tk::Equal::Ignored>(&root, k, a.maker());
  EXPECT_EQ(tk::countNodes(root), 3);
  EXPECT_EQ(tk::sumKeys(root), 16);
  std::string listed;
  tk::inOrder(root, [&](const Node* n) { listed += std::to_string(n->key) + " "; });
  EXPECT_EQ(listed, "3 5 8 ");

  std::vector<std::int32_t> freed;
  tk::releaseTree(&root, [&](Node* n) { freed.push_back(n->key); });
  EXPECT_EQ(root, nullptr);
  // Children are released before their parent, so the root comes last.
  EXPECT_EQ(freed, (std::vector<std::int32_t>{3, 8, 5}));
}

TEST(TreeRoutines, EmptyTree) {
  Node* root = nullptr;
  EXPECT_EQ(tk::countNodes(root), 0);
  EXPECT_EQ(tk::sumKeys(root), 0);
  // One counter serves both walks, so it stays 0 only if neither calls back.
  int visits = 0;
  tk::inOrder(root, [&](const Node*) { ++visits; });
  tk::releaseTree(&root, [&](Node*) { ++visits; });
  EXPECT_EQ(visits, 0);
  EXPECT_EQ(root, nullptr);
}

TEST(TreeRoutines, SumsAreExactBeyond32Bits) {
  fixture::Nodes<Node> a;
  Node* big = nullptr;
  Node* small = nullptr;
  for (int i = 0; i < 3; ++i) {
    // The Right policy keeps all three equal keys; with Ignored there would be a single node and
    // nothing to overflow. Three times 2147483647 is 6442450941.
    tk::insertAt<tk::Equal::Right>(&big, 2147483647, a.maker());
    tk::insertAt<tk::Equal::Right>(&small, -2147483647 - 1, a.maker());
  }
  EXPECT_EQ(tk::sumKeys(big), 6442450941LL);
  EXPECT_EQ(tk::sumKeys(small), -6442450944LL);
}

} // namespace
