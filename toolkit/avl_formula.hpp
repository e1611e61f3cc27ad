// The formula form of the AVL tree: every node stores its balance factor, and
// a rotation works the new factors of the two nodes it moves out from their
// old ones, so that no height is ever measured and every step of an insertion
// costs constant time. A key already in the tree is recognised at its node
// and not inserted. The insertion and the rebalancing step are those of
// avl_balance.hpp.
#pragma once

#include <cstdint>

#include "avl_balance.hpp"

namespace tk::formula {

// Left rotation of the node x held in `link` (its right child y is lifted).
// With X, Y the factors before and a, b, c the subtrees of the diagram in
// rotate.hpp: x keeps a and takes b, which is max(Y, 0) + 1 levels shorter
// than y was, so x's factor drops by that much; y keeps c and takes x, whose
// height is one more than the taller of a and b, so y's factor drops by one
// and by as much as a reaches below b. The factors are exact whenever they
// were exact before, whatever they were (not only the cases insertion
// produces); y's new factor needs x's, so x's comes first.
template <BalanceRecord N> void rotateLeft(N** link) {
  N* x = *link;
  N* y = x->right;
  const std::int32_t X = x->balance, Y = y->balance;
  tk::rotateLeft(link);
  x->balance = X - 1 - (Y > 0 ? Y : 0);
  y->balance = Y - 1 + (x->balance < 0 ? x->balance : 0);
}

// Right rotation: mirror of the above (the left child y is lifted).
template <BalanceRecord N> void rotateRight(N** link) {
  N* x = *link;
  N* y = x->left;
  const std::int32_t X = x->balance, Y = y->balance;
  tk::rotateRight(link);
  x->balance = X + 1 - (Y < 0 ? Y : 0);
  y->balance = Y + 1 + (x->balance > 0 ? x->balance : 0);
}

// The steps a program names, with this form's rotations where it names none.
template <BalanceRecord N> balance::Steps<N> completed(balance::Steps<N> steps) {
  if (steps.rotateLeft == nullptr) steps.rotateLeft = rotateLeft<N>;
  if (steps.rotateRight == nullptr) steps.rotateRight = rotateRight<N>;
  return steps;
}

// The rebalancing step of avl_balance.hpp.
template <BalanceRecord N> std::int32_t rebalance(N** link, const balance::Steps<N>& steps = {}) {
  return balance::rebalance(link, completed(steps));
}

// The growth-report insertion of avl_balance.hpp; an equal key is not inserted.
template <BalanceRecord N, class Make>
std::int32_t insert(N** link, std::int32_t key, Make&& make, const balance::Steps<N>& steps = {}) {
  return balance::insert<Equal::Ignored>(link, key, make, completed(steps));
}

} // namespace tk::formula
