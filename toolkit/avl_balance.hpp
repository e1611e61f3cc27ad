// The insertion protocol shared by the two AVL forms that store a balance
// factor (the depth of the right subtree minus the depth of the left): the
// recursion down to the key's empty link, the growth report on the way back,
// and the decision on which rotation mends a node two levels out of balance.
// The forms differ only in how a rotation sets the factors of the two nodes
// it moves (avl_recomputed.hpp measures them, avl_incremental.hpp works them
// out by formula); they hand their rotations in.
#pragma once

#include <concepts>
#include <cstdint>

#include "bst.hpp"
#include "rotate.hpp"

namespace tk {

// A search-tree record that also stores its balance factor.
template <class N>
concept BalanceRecord = TreeRecord<N> && requires(N n) {
  { n.balance } -> std::convertible_to<std::int32_t>;
  n.balance = std::int32_t{0};
};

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
// held x. Afterwards c heads the subtree, the two rotations have set the
// factors of a, c and x, and the subtree is as deep as before the insertion. `left`
// and `right` are the single rotations to use.
template <BalanceRecord N, class Left, class Right>
void rotateLeftRight(N** link, Left&& left, Right&& right) {
  left(&(*link)->left);
  right(link);
}

// Right-left double rotation: mirror of the above.
template <BalanceRecord N, class Left, class Right>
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
template <BalanceRecord N, class Left, class Right, class LeftRight, class RightLeft>
std::int32_t settleBalance(N** link, Left&& left, Right&& right, LeftRight&& leftRight,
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

// Insertion below `link`, giving the growth report. `make(key)` gives the new
// leaf (factor 0, both links empty), or nullptr when there is no memory: then
// the link stays empty and the report is 0. A key equal to one on the way goes
// where `policy` says, and a key the policy turns away reports 0 and changes
// nothing. `settleAt(link)` is the rebalancing step above, run on each node
// whose factor the report from below changed and left nonzero.
template <Equal policy, BalanceRecord N, class Make, class Settle>
std::int32_t insertReportingGrowth(N** link, std::int32_t key, Make&& make, Settle&& settleAt) {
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
  std::int32_t d = goLeft ? -insertReportingGrowth<policy>(&x->left, key, make, settleAt)
                          : insertReportingGrowth<policy>(&x->right, key, make, settleAt);
  x->balance += d;
  if (d == 0 || x->balance == 0) return 0;
  return settleAt(link);
}

} // namespace tk
