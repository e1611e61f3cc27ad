// The measured form of the AVL tree: every node stores its balance factor,
// and a rotation does not work the new factors out from the old ones: it
// measures the heights of the subtrees below the two nodes it moved, by
// walking them, and stores what it finds. The insertion and the rebalancing
// step are those of avl_balance.hpp.
#pragma once

#include <cstdint>

#include "avl_balance.hpp"

namespace tk::measured {

// Height of a subtree, measured by walking all of it: 0 for an empty link, 1
// for a leaf. `pick` chooses the larger of the two children's heights.
template <BalanceRecord N>
std::int32_t height(const N* n, std::int32_t (*pick)(std::int32_t, std::int32_t) = larger) {
  if (n == nullptr) return 0;
  return 1 + pick(height(n->left, pick), height(n->right, pick));
}

// Stores in `n` the factor its subtrees have now, measured with `measure`
// (when nullptr, `height` above).
template <BalanceRecord N> void remeasure(N* n, std::int32_t (*measure)(const N*)) {
  if (measure == nullptr) measure = [](const N* s) { return height(s); };
  n->balance = balanceFactor(measure(n->left), measure(n->right));
}

// Left rotation of the node in `link`: both nodes that moved get their factors
// measured again, on the rearranged tree; no other node's factor changes.
template <BalanceRecord N> void rotateLeft(N** link, std::int32_t (*measure)(const N*) = nullptr) {
  N* x = *link;
  tk::rotateLeft(link);
  remeasure(x, measure);
  remeasure(*link, measure);
}

// Right rotation: mirror of the above.
template <BalanceRecord N> void rotateRight(N** link, std::int32_t (*measure)(const N*) = nullptr) {
  N* x = *link;
  tk::rotateRight(link);
  remeasure(x, measure);
  remeasure(*link, measure);
}

// The steps a program names, with this form's rotations where it names none.
template <BalanceRecord N> balance::Steps<N> completed(balance::Steps<N> steps) {
  if (steps.rotateLeft == nullptr) steps.rotateLeft = [](N** link) { rotateLeft(link); };
  if (steps.rotateRight == nullptr) steps.rotateRight = [](N** link) { rotateRight(link); };
  return steps;
}

// The rebalancing step of avl_balance.hpp.
template <BalanceRecord N> std::int32_t rebalance(N** link, const balance::Steps<N>& steps = {}) {
  return balance::rebalance(link, completed(steps));
}

// The growth-report insertion of avl_balance.hpp; `policy` says where an equal
// key goes.
template <Equal policy, BalanceRecord N, class Make>
std::int32_t insert(N** link, std::int32_t key, Make&& make, const balance::Steps<N>& steps = {}) {
  return balance::insert<policy>(link, key, make, completed(steps));
}

} // namespace tk::measured
