// The two rotations as relinking: three links change, and nothing the nodes
// store, until `renew`, if given, brings up to date what the two nodes that
// moved store. Each AVL form's rotation (rotateLeft, rotateRight in
// avl_height.hpp and avl_balance.hpp) is one of these with that form's renewal
// of the heights or factors; no other node changes.
//
//  liftRightChild (a left rotation)        liftLeftChild (a right rotation)
//
//       x                 y                        x               y
//      / \               / \                      / \             / \.
//     a   y      =>     x   c                    y   c    =>     a   x
//        / \           / \                      / \                 / \.
//       b   c         a   b                    a   b               b   c
#pragma once

#include "bst.hpp"

namespace tk {

// The two nodes a rotation moved: x, now one level lower, and y, lifted into
// x's place and now x's parent.
template <class N> struct Moved {
  N* lowered;
  N* lifted;
};

// What a plain relinking renews: nothing.
inline constexpr struct {
  template <class N> constexpr void operator()(Moved<N>) const {}
} nothingStored{};

// The right child y of the node x in `link` takes x's place: x's right link
// takes y's left subtree, y's left link takes x, and `link` takes y; then
// `renew` gets the two nodes. x must have a right child.
template <auto renew = nothingStored, TreeRecord N> Moved<N> liftRightChild(N** link) {
  N* x = *link;
  N* y = x->right;
  x->right = y->left;
  y->left = x;
  *link = y;
  renew(Moved<N>{x, y});
  return {x, y};
}

// The mirror of the above: the left child takes the node's place. The node
// must have a left child.
template <auto renew = nothingStored, TreeRecord N> Moved<N> liftLeftChild(N** link) {
  N* x = *link;
  N* y = x->left;
  x->left = y->right;
  y->right = x;
  *link = y;
  renew(Moved<N>{x, y});
  return {x, y};
}

} // namespace tk
