// The formula form of the AVL tree: every node stores its balance factor, and
// a rotation works the new factors of the two nodes it moves out from their
// old ones, so that no height is ever measured and every step of an insertion
// costs constant time. The insertion and the rebalancing step are those of
// avl_balance.hpp.
#pragma once

#include <cstdint>

#include "avl_balance.hpp"
#include "avl_steps.hpp"

namespace tk::formula {

// The formula form's renewal of the factors after a rotation.
template <BalanceRecord N, class Observer> struct Renewal {
  template <class Other> using Observed = Renewal<N, Other>;

  // After a left rotation (liftRightChild), the factors of the two nodes that
  // moved, from the ones they had before, which the relinking left in place.
  // With X, Y the factors of x and y and a, b, c the subtrees of the diagram in
  // rotate.hpp: x keeps a and takes b, which is max(Y, 0) + 1 levels shorter
  // than y was, so x's factor drops by that much; y keeps c and takes x, whose
  // height is one more than the taller of a and b, so y's factor drops by one
  // and by as much as a reaches below b. The factors are exact whenever they
  // were exact before, whatever they were (not only the cases insertion
  // produces); y's new factor needs x's, so x's comes first.
  static void renewLeft(Moved<N> moved) {
    Observer::rotated(moved);
    N* x = moved.lowered;
    N* y = moved.lifted;
    const std::int32_t X = x->balance, Y = y->balance;
    x->balance = X - 1 - (Y > 0 ? Y : 0);
    y->balance = Y - 1 + (x->balance < 0 ? x->balance : 0);
    Observer::stored(x);
    Observer::stored(y);
  }

  // After a right rotation (liftLeftChild): mirror of the above.
  static void renewRight(Moved<N> moved) {
    Observer::rotated(moved);
    N* x = moved.lowered;
    N* y = moved.lifted;
    const std::int32_t X = x->balance, Y = y->balance;
    x->balance = X + 1 - (Y < 0 ? Y : 0);
    y->balance = Y + 1 + (x->balance > 0 ? x->balance : 0);
    Observer::stored(x);
    Observer::stored(y);
  }
};

// The formula form; no step of it is the program's own.
template <BalanceRecord N, class Observer = avl::Unobserved>
using Tree = balance::Tree<N, Renewal<N, Observer>, Observer>;

} // namespace tk::formula
