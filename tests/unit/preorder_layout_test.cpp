// Laying a tree out in pre-order: the same tree (shape, keys, each record
// whole) afterwards, its records in the places the tree held before, met by a
// pre-order walk at ascending addresses; under each equal-key policy, with
// repeated keys, on chains, and on trees where nodes trade places with their
// own children.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "fixtures.hpp"
#include "toolkit/bst.hpp"
#include "toolkit/preorder_layout.hpp"
#include "toolkit/walks.hpp"

namespace {

struct Node {
  std::int32_t key;
  std::int32_t made; // the order the record was made in, to follow it
  Node* left;
  Node* right;
};

// The records met in pre-order: their places, and what each holds.
struct Met {
  std::vector<Node*> places;
  std::string records;
};
Met preOrderOf(Node* root) {
  Met met;
  tk::preOrder(root, [&](Node* n) {
    met.places.push_back(n);
    met.records += std::to_string(n->key) + "#" + std::to_string(n->made) + " ";
  });
  return met;
}

template <tk::Equal policy> void check(const std::vector<std::int32_t>& keys, bool mustMove) {
  SCOPED_TRACE(::testing::Message()
               << "policy " << static_cast<int>(policy) << ", " << keys.size() << " keys");
  fixture::Nodes<Node> nodes;
  Node* root = nullptr;
  for (std::int32_t key : keys)
    tk::insertAt<policy>(&root, key, [&](std::int32_t k) {
      Node* n = nodes.leaf(k);
      n->made = static_cast<std::int32_t>(nodes.made());
      return n;
    });
  const Met before = preOrderOf(root);
  const std::string shape = fixture::shape(root);
  std::vector<Node*> places = before.places;
  std::sort(places.begin(), places.end(), std::less<Node*>{});
  if (mustMove) {
    ASSERT_NE(before.places, places) << "the tree is laid out in pre-order already";
  }

  tk::layOutPreOrder<policy>(&root);
  const Met after = preOrderOf(root);
  EXPECT_EQ(fixture::shape(root), shape);
  EXPECT_EQ(after.records, before.records);
  EXPECT_EQ(after.places, places);
}

template <tk::Equal policy> void checkAll() {
  check<policy>({}, false);
  check<policy>({7}, false);
  check<policy>({10, 5, 15, 12}, false);
  check<policy>({5, 5, 5, 5, 5}, false);
  // The root's child trades places with it, then a child of that child.
  check<policy>({50, 70, 30, 80, 60, 20}, true);
  std::vector<std::int32_t> chain;
  for (std::int32_t k = 1; k <= 70; ++k) chain.push_back(k);
  check<policy>(chain, false);
  std::reverse(chain.begin(), chain.end());
  check<policy>(chain, false);
  // Chains that zigzag: each node's only child is on the other side.
  check<policy>({0, 100, 1, 99, 2, 98, 3, 97}, false);
  std::mt19937 rng(29);
  for (int round = 0; round < 8; ++round) {
    std::vector<std::int32_t> keys(300 + round * 150);
    // Narrow keys repeat often; wide ones hardly ever.
    const std::int32_t span = round % 2 ? 40 : 1000000;
    for (auto& k : keys) k = static_cast<std::int32_t>(rng() % span) - span / 2;
    check<policy>(keys, true);
  }
}

TEST(PreOrderLayout, EqualKeysRight) { checkAll<tk::Equal::Right>(); }
TEST(PreOrderLayout, EqualKeysLeft) { checkAll<tk::Equal::Left>(); }
TEST(PreOrderLayout, EqualKeysIgnored) { checkAll<tk::Equal::Ignored>(); }

} // namespace
