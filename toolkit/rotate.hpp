// What the three AVL forms share: the two rotations as pure relinking, and
// the sign of the balance factor. Each form's own rotations (avl_height.hpp,
// avl_measured.hpp, avl_formula.hpp) relink with these and then bring what
// their nodes store up to date for the two nodes that moved; no other node
// changes.
//
//  rotateLeft lifts the right child         rotateRight lifts the left child
//
//       x                 y                        x               y
//      / \               / \                      / \             / \.
//     a   y      =>     x   c                    y   c    =>     a   x
//        / \           / \                      / \                 / \.
//       b   c         a   b                    a   b               b   c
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
inline std::int32_t larger(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

// Left rotation: the right child y of the node x in `link` takes x's place.
// x must have a right child.
template <TreeRecord N> void rotateLeft(N** link) {
  N* x = *link;
  N* y = x->right;
  x->right = y->left;
  y->left = x;
  *link = y;
}

// Right rotation: the mirror of the above. x must have a left child.
template <TreeRecord N> void rotateRight(N** link) {
  N* x = *link;
  N* y = x->left;
  x->left = y->right;
  y->right = x;
  *link = y;
}

} // namespace tk
