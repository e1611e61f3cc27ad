// AVL insertion on balance factors (depth of the right subtree minus depth of
// the left) that are kept exact without ever measuring a depth: a rotation
// works the new factors of the two nodes it moves out from their old ones, so
// every step of an insertion costs constant time. A key already in the tree is
// recognised at its node and not inserted.
#pragma once

#include <concepts>
#include <cstdint>

#include "avl_balance.hpp"

namespace tk {

// Left rotation of the node x held in `link` (its right child y is lifted).
// With X, Y the factors before and a, b, c the subtrees of the diagram in
// rotate.hpp: x keeps a and takes b, which is max(Y, 0) + 1 levels shallower
// than y was, so x's factor drops by that much; y keeps c and takes x, whose
// depth is one more than the deeper of a and b, so y's factor drops by one and
// by as much as a reaches deeper than b. The factors are exact whenever they were
// exact before, whatever they were (not only the cases insertion produces);
// y's new factor needs x's, so x's comes first.
template <BalanceRecord N> void rotateLeftByFormula(N** link) {
  N* x = *link;
  N* y = x->right;
  const std::int32_t X = x->balance, Y = y->balance;
  *link = liftRightChild(x);
  x->balance = X - 1 - (Y > 0 ? Y : 0);
  y->balance = Y - 1 + (x->balance < 0 ? x->balance : 0);
}

// Right rotation: the mirror image (the left child y is lifted).
template <BalanceRecord N> void rotateRightByFormula(N** link) {
  N* x = *link;
  N* y = x->left;
  const std::int32_t X = x->balance, Y = y->balance;
  *link = liftLeftChild(x);
  x->balance = X + 1 - (Y < 0 ? Y : 0);
  y->balance = Y + 1 + (x->balance > 0 ? x->balance : 0);
}

// Left rotation of the left child (its right child is lifted), then right
// rotation of the node: the inner grandchild on the left takes the node's place.
template <BalanceRecord N> void rotateLeftRightByFormula(N** link) {
  rotateLeftRight(link, rotateLeftByFormula<N>, rotateRightByFormula<N>);
}

// Mirror: right rotation of the right child, then left rotation of the node.
template <BalanceRecord N> void rotateRightLeftByFormula(N** link) {
  rotateRightLeft(link, rotateLeftByFormula<N>, rotateRightByFormula<N>);
}

// The four moves that restore balance at a node, each given the link that
// holds the node. Programs hand in their own named routines.
template <BalanceRecord N> struct Rebalancing {
  void (*left)(N**) = rotateLeftByFormula<N>;
  void (*right)(N**) = rotateRightByFormula<N>;
  void (*leftRight)(N**) = rotateLeftRightByFormula<N>;
  void (*rightLeft)(N**) = rotateRightLeftByFormula<N>;
};

// Inserts `key` below `link` and gives the growth report: 1 when the subtree
// held by `link` is now one level deeper, 0 otherwise. `make(key)` gives the
// new leaf (a record with factor 0 and both links empty). A key already in
// the tree is recognised at its node and changes nothing. Every step costs
// constant time: the rotations in `moves` work their factors out by formula.
template <BalanceRecord N, class Make>
std::int32_t insertByFormula(N** link, std::int32_t key, Make&& make,
                             const Rebalancing<N>& moves = {}) {
  return insertReportingGrowth<Equal::Ignored>(link, key, make, [&](N** at) {
    return settleBalance(at, moves.left, moves.right, moves.leftRight, moves.rightLeft);
  });
}

} // namespace tk
