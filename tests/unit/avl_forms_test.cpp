// The three AVL forms side by side: on the same keys, repeats included, the
// height-tracked insertion (in all three of its arrangements), the insertion
// with measured factors and the insertion with factors by formula must build
// the very same tree after every step, with every stored height and factor
// exact.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "fixtures.hpp"
#include "support/reference_trees.hpp"
#include "toolkit/avl_height.hpp"
#include "toolkit/avl_incremental.hpp"
#include "toolkit/avl_recomputed.hpp"

namespace {

struct HeightNode {
  std::int32_t key;
  std::int32_t height;
  HeightNode* left;
  HeightNode* right;
};

struct FactorNode {
  std::int32_t key;
  FactorNode* left;
  FactorNode* right;
  std::int32_t balance;
};

template <class N> struct Arena {
  std::vector<std::unique_ptr<N>> all;
  N* make(std::int32_t key) {
    all.push_back(std::make_unique<N>());
    N* n = tk::initLeaf(all.back().get(), key);
    if constexpr (requires { n->height; }) n->height = 1;
    return n;
  }
};

std::string heightsExact(const HeightNode* n, int l, int r) {
  return n->height == 1 + std::max(l, r) ? "" : "stored height " + std::to_string(n->height);
}
std::string factorsExact(const FactorNode* n, int l, int r) {
  return n->balance == r - l ? "" : "stored factor " + std::to_string(n->balance);
}

std::int32_t measuredDepth(const FactorNode* n) { return tk::recomputed::depth(n); }

TEST(AvlForms, BuildTheSameTreeAfterEveryInsertion) {
  std::mt19937_64 rng(20261216);
  for (int run = 0; run < 400; ++run) {
    const bool narrow = run % 2 == 0;
    std::vector<std::int32_t> keys(rng() % 300);
    for (auto& k : keys)
      k = narrow ? static_cast<std::int32_t>(rng() % 61) - 30 : static_cast<std::int32_t>(rng());

    Arena<HeightNode> heights;
    Arena<FactorNode> factors;
    HeightNode *linkRewriting = nullptr, *rootReturning = nullptr, *madeFirst = nullptr;
    FactorNode *measured = nullptr, *byFormula = nullptr;
    auto makeHeight = [&](std::int32_t k) { return heights.make(k); };
    auto makeFactor = [&](std::int32_t k) { return factors.make(k); };
    auto byKeyOrder = [](const HeightNode* a, const HeightNode* b) {
      return a->key < b->key ? 1 : a->key > b->key ? -1 : 0;
    };

    for (std::size_t i = 0; i < keys.size(); ++i) {
      const std::int32_t k = keys[i];
      tk::insertRebalancingAt(&linkRewriting, k, makeHeight,
                              [](HeightNode** link) { *link = tk::rebalanceByChildFactor(*link); });
      rootReturning = tk::insertRebalancingInto(rootReturning, k, makeHeight, [](HeightNode* n) {
        return tk::rebalanceByChildFactor(n);
      });
      if (tk::findKey(madeFirst, k) == nullptr) {
        HeightNode* added = heights.make(k);
        madeFirst = tk::insertNodeRebalancingInto(madeFirst, added, [&](HeightNode* n) {
          return tk::rebalanceByNewKey(n, added, byKeyOrder);
        });
      }
      tk::recomputed::insert<tk::Equal::Ignored>(
          &measured, k, makeFactor,
          tk::recomputed::settleWith(
              [](FactorNode** l) { tk::recomputed::rotateLeft(l, measuredDepth); },
              [](FactorNode** l) { tk::recomputed::rotateRight(l, measuredDepth); }));
      tk::insertByFormula(&byFormula, k, makeFactor);

      const std::string expected = fixture::shape(linkRewriting);
      const std::string step = "run " + std::to_string(run) + ", key #" + std::to_string(i) + " (" +
                               std::to_string(k) + ")";
      ASSERT_EQ(fixture::shape(rootReturning), expected) << step;
      ASSERT_EQ(fixture::shape(madeFirst), expected) << step;
      ASSERT_EQ(fixture::shape(measured), expected) << step;
      ASSERT_EQ(fixture::shape(byFormula), expected) << step;
      ASSERT_EQ(reference::verify(linkRewriting, heightsExact), "") << step;
      ASSERT_EQ(reference::verify(madeFirst, heightsExact), "") << step;
      ASSERT_EQ(reference::verify(measured, factorsExact), "") << step;
      ASSERT_EQ(reference::verify(byFormula, factorsExact), "") << step;
    }
  }
}

} // namespace
