#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fixtures.hpp"
#include "toolkit/bst.hpp"
#include "toolkit/walks.hpp"

namespace {

struct Node {
  std::int32_t key;
  Node* left;
  Node* right;
};

// A tree built by equal-right insertion from nodes owned by the test.
struct Tree {
  fixture::Nodes<Node> nodes;
  Node* root = nullptr;
  explicit Tree(const std::vector<std::int32_t>& keys) {
    for (auto k : keys) tk::insertAt<tk::Equal::Right>(&root, k, nodes.maker());
  }
};

template <class Walk> std::string keysIn(Node* root, Walk walk) {
  std::string text;
  walk(root, [&](const Node* n) { text += std::to_string(n->key) + " "; });
  return text;
}

TEST(Walks, PreOrderAndPostOrder) {
  Tree t({4, 2, 6, 1, 3, 5, 7});
  EXPECT_EQ(keysIn(t.root, [](Node* r, auto v) { tk::preOrder(r, v); }), "4 2 1 3 6 5 7 ");
  EXPECT_EQ(keysIn(t.root, [](Node* r, auto v) { tk::postOrder(r, v); }), "1 3 2 5 7 6 4 ");
  EXPECT_EQ(keysIn(nullptr, [](Node* r, auto v) { tk::preOrder(r, v); }), "");
  EXPECT_EQ(keysIn(nullptr, [](Node* r, auto v) { tk::postOrder(r, v); }), "");
}

struct AvoidCase {
  std::vector<std::int32_t> keys;
  std::int32_t stop;
  std::int64_t fromRoot;
};

TEST(Walks, CountAvoidingStopsAtEveryNodeWithTheKey) {
  const AvoidCase cases[] = {
      {{10, 5, 15, 12}, 15, 2}, // the upper piece of 15: 10 and 5
      {{10, 5, 15, 12}, 10, 0}, // the root's upper piece is empty
      {{10, 5, 15, 12}, 99, 4}, // a key not in the tree stops nothing
      {{5, 5, 5}, 5, 0},        // equal keys: the count stops at once
      {{5, 3, 5}, 3, 2},        // the root and the second 5
      {{5, 3, 5, 4}, 5, 0},     {{}, 1, 0},
  };
  for (const auto& c : cases) {
    Tree t(c.keys);
    EXPECT_EQ(tk::countAvoiding(t.root, c.stop), c.fromRoot) << "stop " << c.stop;
  }
}

TEST(Walks, SurviveAChainOfAMillionNodes) {
  constexpr int n = 1000000;
  for (bool rightChain : {true, false}) {
    std::vector<Node> chain = fixture::chain<Node>(n, rightChain);
    std::int64_t pre = 0, post = 0;
    tk::preOrder(&chain[0], [&](const Node*) { ++pre; });
    tk::postOrder(&chain[0], [&](const Node*) { ++post; });
    EXPECT_EQ(pre, n);
    EXPECT_EQ(post, n);
    EXPECT_EQ(tk::countAvoiding(&chain[0], -1), n);
    EXPECT_EQ(tk::countAvoiding(&chain[0], rightChain ? n / 2 : n / 2 - 1), n / 2);
  }
}

} // namespace
