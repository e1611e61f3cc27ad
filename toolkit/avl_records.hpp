// What the three AVL forms share besides the rotations (rotate.hpp): their
// records, the one sign of the balance factor, the larger of two heights, and
// the way a program hands the toolkit its own routines for the steps of an
// insertion.
#pragma once

#include <concepts>
#include <cstdint>

#include "bst.hpp"

namespace tk {

// The records of the AVL forms: search-tree records that also store the height
// of their subtree (avl_height.hpp) or their balance factor (avl_measured.hpp,
// avl_formula.hpp), in any field order.
template <class N>
concept HeightRecord = TreeRecord<N> && requires(N n) {
  { n.height } -> std::convertible_to<std::int32_t>;
  n.height = std::int32_t{1};
};
template <class N>
concept BalanceRecord = TreeRecord<N> && requires(N n) {
  { n.balance } -> std::convertible_to<std::int32_t>;
  n.balance = std::int32_t{0};
};

// The balance factor of a node in every AVL form: the height of its right
// subtree minus the height of its left one (a leaf has height 1, an empty
// link 0). Positive means the right side is taller.
constexpr std::int32_t balanceFactor(std::int32_t leftHeight, std::int32_t rightHeight) {
  return rightHeight - leftHeight;
}

// The larger of two heights.
constexpr std::int32_t larger(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

// A program hands the toolkit its own routines for the steps of an insertion
// in a step list: a type, given as a template argument, whose static members
// name the program's routine for each step it has one for, by the toolkit's
// word for that step (the same word in every form):
//
//   height           height of a subtree, 0 for an empty link (read from the
//                    node in the height form, measured in the measured form)
//   larger           the larger of two heights
//   update           recomputes one node's stored height (height form)
//   factor           balance factor of a node, 0 for an empty link, with the
//                    sign above (height form)
//   rotateLeft       lifts the right child into the node's place and keeps
//                    the stored heights or factors right
//   rotateRight      lifts the left child, likewise
//   rotateLeftRight  left rotation of the left child, then right rotation of
//                    the node (balance-factor forms)
//   rotateRightLeft  the mirror of the above
//   rebalance        the rebalancing step of one node
//   compare          the new-key rule of the height form's rebalancing step:
//                    1 when a's key is smaller than b's, -1 when larger
//
// Each routine that can change which node heads a subtree takes the address
// of the link that holds it (`linkRewriting` below turns a root-returning one
// into that form). Where the toolkit takes a step, it tests at compile time
// whether the list names it (`if constexpr (requires { Steps::rotateLeft; })`)
// and calls the program's routine or else its own. This list names none.
struct OwnSteps {};

// The link-rewriting form of a root-returning routine (N* f(N*)): the link
// takes what the routine gives back for the subtree the link holds.
template <auto rootReturning> void linkRewriting(decltype(rootReturning(nullptr))* link) {
  *link = rootReturning(*link);
}

} // namespace tk
