// AVL insertion on records that store a balance factor (the depth of the
// right subtree minus the depth of the left), where a rotation does not work
// the new factors out from the old ones: it measures the subtrees below the
// two nodes it moved and stores what it finds.
//
// The insertion recurses down to the empty link where the key belongs and
// reports on the way back whether the subtree it worked on became one level
// deeper (1) or not (0). Each node adds the report from its side to its
// factor; a node whose factor reaches 2 or -2 is rotated, after which its
// subtree is as deep as before and the reports above it are 0.
//
// Every routine works on any record with `key`, `left`, `right` and an
// integer `balance`, in any field order. The rotations, and the step that
// decides on them, are handed in by the caller, so that each program's own
// routines stay on the path; the defaults here serve where a program names
// none.
#pragma once

#include <concepts>
#include <cstdint>

#include "avl_balance.hpp"

namespace tk::recomputed {

template <class N>
concept Record = BalanceRecord<N>;

inline std::int32_t larger(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

// Depth of a subtree, measured by walking all of it: 0 for an empty link, 1
// for a leaf. `pick` chooses the larger of the two children's depths.
template <Record N, class Pick = decltype(larger)>
std::int32_t depth(const N* n, Pick&& pick = larger) {
  if (n == nullptr) return 0;
  return 1 + pick(depth(n->left, pick), depth(n->right, pick));
}

// Stores in `n` the factor its subtrees have now, measured with `measure`.
template <Record N, class Measure> void remeasure(N* n, Measure&& measure) {
  n->balance = measure(n->right) - measure(n->left);
}

// Left rotation: the right child of the node in `link` takes its place. Both
// nodes that moved get their factors measured again, on the rearranged tree;
// no other node's factor changes.
template <Record N, class Measure> void rotateLeft(N** link, Measure&& measure) {
  N* lowered = *link;
  N* lifted = liftRightChild(lowered);
  *link = lifted;
  remeasure(lowered, measure);
  remeasure(lifted, measure);
}

// Right rotation: mirror of the above.
template <Record N, class Measure> void rotateRight(N** link, Measure&& measure) {
  N* lowered = *link;
  N* lifted = liftLeftChild(lowered);
  *link = lifted;
  remeasure(lowered, measure);
  remeasure(lifted, measure);
}

// The double rotations, the rebalancing step and the insertion are those of
// avl_balance.hpp, given this form's rotations.
using tk::rotateLeftRight;
using tk::rotateRightLeft;

// The rebalancing step of avl_balance.hpp with the program's four rotations.
template <Record N, class Left, class Right, class LeftRight, class RightLeft>
std::int32_t settle(N** link, Left&& left, Right&& right, LeftRight&& leftRight,
                    RightLeft&& rightLeft) {
  return settleBalance(link, left, right, leftRight, rightLeft);
}

// The same, with the double rotations made of the two single ones.
template <Record N, class Left, class Right>
std::int32_t settle(N** link, Left&& left, Right&& right) {
  return settle(
      link, left, right, [&](N** l) { rotateLeftRight(l, left, right); },
      [&](N** l) { rotateRightLeft(l, left, right); });
}

// The rebalancing step above, bound to a program's two single rotations.
template <class Left, class Right> auto settleWith(Left left, Right right) {
  return [=](auto link) { return settle(link, left, right); };
}

// The growth-report insertion of avl_balance.hpp.
template <Equal policy, Record N, class Make, class Settle>
std::int32_t insert(N** link, std::int32_t key, Make&& make, Settle&& settleAt) {
  return insertReportingGrowth<policy>(link, key, make, settleAt);
}

} // namespace tk::recomputed
