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

#include "bst.hpp"
#include "rotate.hpp"

namespace tk::recomputed {

template <class N>
concept Record = TreeRecord<N> && requires(N n) {
  n.balance = std::int32_t{};
};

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

// Left-right double rotation, for a node x too deep on the left whose left
// child a leans right (c is a's right child):
//
//          x                  x                 c
//         / \                / \              /   \.
//        a   d      =>       c   d     =>     a     x
//       / \                 / \              / \   / \.
//      p   c               a   r            p   q r   d
//         / \             / \.
//        q   r           p   q
//
// The first rotation rewrites x's own left link, the second the link that
// held x. Afterwards c heads the subtree, the factors of a, c and x have been
// measured again, and the subtree is as deep as before the insertion. `left`
// and `right` are the single rotations to use.
template <Record N, class Left, class Right>
void rotateLeftRight(N** link, Left&& left, Right&& right) {
  left(&(*link)->left);
  right(link);
}

// Right-left double rotation: mirror of the above.
template <Record N, class Left, class Right>
void rotateRightLeft(N** link, Left&& left, Right&& right) {
  right(&(*link)->right);
  left(link);
}

// The rebalancing step, for the node in `link` after its factor took a report
// of growth that left it nonzero. A factor of 2 or more (or -2 or less) is
// mended by a rotation, and then the subtree is exactly as deep as before the
// insertion: report 0. A factor of 1 or -1 means the subtree grew: report 1.
// An empty link reports 0.
//
//   factor >= 2, right child's factor > 0:   left rotation
//   factor >= 2, right child's factor <= 0:  right-left double rotation
//   factor <= -2: mirror of the two cases above
//
// A child's factor of 0 cannot occur while the invariants hold; it goes to
// the double rotation.
template <Record N, class Left, class Right, class LeftRight, class RightLeft>
std::int32_t settle(N** link, Left&& left, Right&& right, LeftRight&& leftRight,
                    RightLeft&& rightLeft) {
  N* x = *link;
  if (x == nullptr) return 0;
  if (x->balance >= 2) {
    if (x->right->balance > 0)
      left(link);
    else
      rightLeft(link);
    return 0;
  }
  if (x->balance <= -2) {
    if (x->left->balance < 0)
      right(link);
    else
      leftRight(link);
    return 0;
  }
  return 1;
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

// Insertion below `link`, giving the growth report. `make(key)` gives the new
// leaf (factor 0, both links empty), or nullptr when there is no memory: then
// the link stays empty and the report is 0. A key equal to one on the way goes
// where `policy` says, and a key the policy turns away reports 0 and changes
// nothing. `settleAt(link)` is the rebalancing step above, run on each node
// whose factor the report from below changed and left nonzero.
template <Equal policy, Record N, class Make, class Settle>
std::int32_t insert(N** link, std::int32_t key, Make&& make, Settle&& settleAt) {
  N* x = *link;
  if (x == nullptr) {
    *link = make(key);
    return *link != nullptr ? 1 : 0;
  }
  bool goLeft = key < x->key;
  if (key == x->key) {
    if constexpr (policy == Equal::Ignored) return 0;
    goLeft = policy == Equal::Left;
  }
  std::int32_t d = goLeft ? -insert<policy>(&x->left, key, make, settleAt)
                          : insert<policy>(&x->right, key, make, settleAt);
  x->balance += d;
  if (d == 0 || x->balance == 0) return 0;
  return settleAt(link);
}

} // namespace tk::recomputed
