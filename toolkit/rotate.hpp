// The two rotations every AVL form shares, as pure relinking. Each form then
// updates what it stores (heights, or balance factors measured or worked out
// by formula) for the two nodes that moved; no other node changes.
//
//  lift the right child (left rotation)     lift the left child (right rotation)
//
//       x                 y                        x               y
//      / \               / \                      / \             / \.
//     a   y      =>     x   c                    y   c    =>     a   x
//        / \           / \                      / \                 / \.
//       b   c         a   b                    a   b               b   c
#pragma once

#include "bst.hpp"

namespace tk {

// Left rotation: x's right child y takes x's place. Gives y; the caller
// stores it in the link that held x. x must have a right child.
template <TreeRecord N> N* liftRightChild(N* x) {
  N* y = x->right;
  x->right = y->left;
  y->left = x;
  return y;
}

// Right rotation: the mirror of the above. x must have a left child.
template <TreeRecord N> N* liftLeftChild(N* x) {
  N* y = x->left;
  x->left = y->right;
  y->right = x;
  return y;
}

} // namespace tk
