// What the two AVL forms that store a balance factor share (avl_measured.hpp
// and avl_formula.hpp): the insertion that reports to its caller whether the
// subtree it worked on grew one level taller, and the rebalancing step that
// decides which rotation mends a node two levels out of balance. The forms
// differ only in how a rotation sets the factors of the two nodes it moves,
// so the step list (avl_records.hpp) must name the rotations: the form's own
// (tk::measured::rotateLeft, tk::formula::rotateLeft...) or the program's.
#pragma once

#include <cstdint>

#include "avl_records.hpp"

namespace tk::balance {

// The rotations a step list names, which make the tree a measured or a
// formula one.
template <class Steps>
concept NamesRotations = requires {
  Steps::rotateLeft;
  Steps::rotateRight;
};

// Left-right double rotation, for a node x too tall on the left whose left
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
// held x; the two set the factors of a, c and x.
template <NamesRotations Steps, BalanceRecord N> void rotateLeftRight(N** link) {
  Steps::rotateLeft(&(*link)->left);
  Steps::rotateRight(link);
}

// Right-left double rotation: mirror of the above.
template <NamesRotations Steps, BalanceRecord N> void rotateRightLeft(N** link) {
  Steps::rotateRight(&(*link)->right);
  Steps::rotateLeft(link);
}

// The rebalancing step, for the node in `link` after its factor took a report
// of growth that left it nonzero. A factor of 2 or more (or -2 or less) is
// mended by a rotation, and then the subtree is exactly as tall as before the
// insertion: report 0. A factor of 1 or -1 means the subtree grew: report 1.
// An empty link reports 0.
//
//   factor >= 2, right child's factor > 0:   left rotation
//   factor >= 2, right child's factor <= 0:  right-left double rotation
//   factor <= -2: mirror of the two cases above
//
// A child's factor of 0 cannot occur while the invariants hold; it goes to the
// double rotation here (the height form's step, deciding by the same factor,
// gives it the single one).
template <NamesRotations Steps, BalanceRecord N> std::int32_t rebalance(N** link) {
  N* x = *link;
  if (x == nullptr) return 0;
  if (x->balance >= 2) {
    if (x->right->balance > 0)
      Steps::rotateLeft(link);
    else if constexpr (requires { Steps::rotateRightLeft; })
      Steps::rotateRightLeft(link);
    else
      rotateRightLeft<Steps>(link);
    return 0;
  }
  if (x->balance <= -2) {
    if (x->left->balance < 0)
      Steps::rotateRight(link);
    else if constexpr (requires { Steps::rotateLeftRight; })
      Steps::rotateLeftRight(link);
    else
      rotateLeftRight<Steps>(link);
    return 0;
  }
  return 1;
}

// Inserts `key` below `link` and gives the growth report: 1 when the subtree
// held by the link is now one level taller, 0 otherwise. `make(key)` gives the
// new leaf (factor 0, both links empty), or nullptr when there is no memory:
// then the link stays empty and the report is 0. A key equal to one on the way
// goes where `policy` says; a key the policy turns away reports 0 and changes
// nothing. Each node adds the report from its side to its factor, and the
// rebalancing step runs on each node that the report changed and left nonzero.
template <NamesRotations Steps, Equal policy, BalanceRecord N, class Make>
std::int32_t insert(N** link, std::int32_t key, Make&& make) {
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
  const std::int32_t d = goLeft ? -insert<Steps, policy>(&x->left, key, make)
                                : insert<Steps, policy>(&x->right, key, make);
  x->balance += d;
  if (d == 0 || x->balance == 0) return 0;
  if constexpr (requires { Steps::rebalance; })
    return Steps::rebalance(link);
  else
    return rebalance<Steps>(link);
}

} // namespace tk::balance
