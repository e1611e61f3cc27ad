// What the two AVL forms that store a balance factor share (avl_measured.hpp
// and avl_formula.hpp): the rotations, the double rotations, and the
// rebalancing step that decides which rotation mends a node two levels out of
// balance; their insertion (avl_insert.hpp) carries the growth report up the
// path. The forms differ only in how a rotation renews the factors of the two
// nodes it moves, which each gives as its `Renewal`.
#pragma once

#include <cstdint>

#include "avl_insert.hpp"
#include "avl_steps.hpp"
#include "rotate.hpp"

namespace tk::balance {

// A balance-factor form: `Renewal` gives renewLeft and renewRight, which set
// the factors of the two nodes that a left or right rotation moved, and a
// template `Observed` that gives the same renewal seen by another observer.
template <BalanceRecord N, class Renewal, class Observer_>
struct Tree : Renewal, avl::Insertion<Tree<N, Renewal, Observer_>> {
  using Node = N;
  using Observer = Observer_;
  static constexpr bool reportsGrowth = true;
  // The climb reads the factors of the path's own nodes, which the descent
  // has just passed: nothing to fetch ahead.
  static void fetchAhead(const N*) {}
  // The same tree, seen by another observer.
  template <class Other>
  using Observed = Tree<N, typename Renewal::template Observed<Other>, Other>;

  // The rotations: the relinking of rotate.hpp, then the factors.
  static constexpr auto& rotateLeft = liftRightChild<&Renewal::renewLeft, N>;
  static constexpr auto& rotateRight = liftLeftChild<&Renewal::renewRight, N>;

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
  static void rotateLeftRight(N** link) {
    rotateLeft(&(*link)->left);
    rotateRight(link);
  }

  // Right-left double rotation: mirror of the above.
  static void rotateRightLeft(N** link) {
    rotateRight(&(*link)->right);
    rotateLeft(link);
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
  static std::int32_t rebalance(N** link) {
    N* x = *link;
    if (x == nullptr) return 0;
    if (x->balance >= 2) {
      if (x->right->balance > 0)
        rotateLeft(link);
      else
        rotateRightLeft(link);
      return 0;
    }
    if (x->balance <= -2) {
      if (x->left->balance < 0)
        rotateRight(link);
      else
        rotateLeftRight(link);
      return 0;
    }
    return 1;
  }
};

} // namespace tk::balance
