// The measured form of the AVL tree: every node stores its balance factor,
// and a rotation does not work the new factors out from the old ones: it
// measures the heights of the subtrees below the two nodes it moved, by
// walking them, and stores what it finds. The insertion and the rebalancing
// step are those of avl_balance.hpp, with this form's rotations in the step
// list.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "avl_balance.hpp"
#include "rotate.hpp"

namespace tk::measured {

// Height of a subtree, measured by walking all of it: 0 for an empty link, 1
// for a leaf, else 1 more than the larger of the two children's heights.
template <class Steps = OwnSteps, BalanceRecord N> std::int32_t height(const N* n) {
  if (n == nullptr) return 0;
  const std::int32_t left = height<Steps>(n->left), right = height<Steps>(n->right);
  if constexpr (requires { Steps::larger; })
    return 1 + Steps::larger(left, right);
  else
    return 1 + larger(left, right);
}

// After a rotation: stores in each of the two nodes that moved the factor its
// subtrees have now, measured on the rearranged tree (so the order of the two
// does not matter); no other node's factor changes.
template <class Steps = OwnSteps, BalanceRecord N> void remeasureFactors(Moved<N> moved) {
  for (N* n : {moved.lowered, moved.lifted}) {
    if constexpr (requires { Steps::height; })
      n->balance = balanceFactor(Steps::height(n->left), Steps::height(n->right));
    else
      n->balance = balanceFactor(height<Steps>(n->left), height<Steps>(n->right));
  }
}

// This form's own rotations: the relinking of rotate.hpp, then the factors.
template <class Steps = OwnSteps, BalanceRecord N> void rotateLeft(N** link) {
  remeasureFactors<Steps>(liftRightChild(link));
}
template <class Steps = OwnSteps, BalanceRecord N> void rotateRight(N** link) {
  remeasureFactors<Steps>(liftLeftChild(link));
}

} // namespace tk::measured
