// AVL insertion for records that store the height of their own subtree (a
// leaf has height 1, an empty link counts 0). The balance factor is never
// stored: it is worked out from the children's heights when it is needed.
//
// Every arrangement is the same three steps: walk down to the key's empty
// link and put the new leaf there; on the way back, while the subtrees grow,
// recompute each node's height; and where a node's two sides now differ by two, lift a child (or a
// grandchild) into its place. Two rules decide which rotation a node needs;
// they choose the same rotations for every tree that keeps the invariants, and
// both are written out below, side by side.
#pragma once

#include <concepts>
#include <cstdint>

#include "rotate.hpp"

namespace tk {

template <class N>
concept HeightRecord = TreeRecord<N> && requires(N n) {
  { n.height } -> std::convertible_to<std::int32_t>;
  n.height = std::int32_t{1};
};

// Height of a subtree; 0 for an empty link.
template <HeightRecord N> std::int32_t heightOf(const N* n) { return n == nullptr ? 0 : n->height; }

// Makes the node's stored height 1 more than its taller child's.
template <HeightRecord N> void updateHeight(N* n) {
  std::int32_t l = heightOf(n->left);
  std::int32_t r = heightOf(n->right);
  n->height = 1 + (l > r ? l : r);
}

// The same through a program's own routines: `height(link)` gives a
// subtree's height, `larger(a, b)` the larger of two heights.
template <HeightRecord N, class Height, class Larger>
void updateHeightWith(N* n, Height height, Larger larger) {
  n->height = 1 + larger(height(n->left), height(n->right));
}

// A new leaf for `key` from `nodes` (anything with `tryAllocate()`): height 1,
// both links empty, every other field zero. nullptr when memory is exhausted.
template <class Nodes> auto tryMakeHeightLeaf(Nodes& nodes, std::int32_t key) {
  auto* n = nodes.tryAllocate();
  if (n != nullptr) {
    initLeaf(n, key);
    n->height = 1;
  }
  return n;
}

// The two signs the programs give the balance factor; 0 for an empty link.
template <HeightRecord N> std::int32_t rightMinusLeft(const N* n) {
  return n == nullptr ? 0 : heightOf(n->right) - heightOf(n->left);
}
template <HeightRecord N> std::int32_t leftMinusRight(const N* n) { return -rightMinusLeft(n); }

// Both signs through a program's own `height(link)`.
template <HeightRecord N, class Height> std::int32_t rightMinusLeftWith(const N* n, Height height) {
  return n == nullptr ? 0 : height(n->right) - height(n->left);
}
template <HeightRecord N, class Height> std::int32_t leftMinusRightWith(const N* n, Height height) {
  return n == nullptr ? 0 : height(n->left) - height(n->right);
}

// The rotations of rotate.hpp with the heights brought up to date by
// `update(node)`. Only the two nodes that moved change height: x first, since x
// is now y's child.
template <HeightRecord N, class Update> N* liftRightChildUpdating(N* x, Update update) {
  N* y = liftRightChild(x);
  update(x);
  update(y);
  return y;
}
template <HeightRecord N, class Update> N* liftLeftChildUpdating(N* x, Update update) {
  N* y = liftLeftChild(x);
  update(x);
  update(y);
  return y;
}
template <HeightRecord N> N* liftRightChildWithHeights(N* x) {
  return liftRightChildUpdating(x, updateHeight<N>);
}
template <HeightRecord N> N* liftLeftChildWithHeights(N* x) {
  return liftLeftChildUpdating(x, updateHeight<N>);
}

// A rotation that rewrites a link (`rotate(&link)`), used where a rotation that
// gives back the lifted node is wanted.
template <class RewriteLink> auto givingLifted(RewriteLink rotate) {
  return [rotate](auto* x) {
    rotate(&x);
    return x;
  };
}

// The rebalancing step of one node, after an insertion below it has returned:
// recomputes its height and, where its sides differ by two, makes the single
// or double rotation that levels them. Gives the node that now heads the
// subtree. `liftRight(x)` and `liftLeft(x)` are the rotations to use; each
// gives back the node it lifted. Heights below the node must be up to date.
//
// Right side two taller, its top leaning right or level: lift it.
//
//     n                  r
//    / \                / \.
//   a   r      =>      n   c
//      / \            / \.
//     b   c          a   b
//
// Right side two taller, its top r leaning left: lift r's left child b into
// r's place first, then b into n's place.
//
//     n                n                   b
//    / \              / \                /   \.
//   a   r     =>     a   b      =>      n     r
//      / \              / \            / \   / \.
//     b   c           b1   r          a  b1 b2  c
//    / \                  / \.
//   b1  b2              b2   c
//
// Either way the subtree is as tall as before the insertion, so no node above
// it needs a rotation. The left side two taller is the mirror of the above.

// Decided by the factor (right height minus left height) of the taller child.
// `update(node)` recomputes a height and `factor(link)` gives a factor.
template <HeightRecord N, class LiftRight, class LiftLeft, class Update, class Factor>
N* rebalanceByChildFactor(N* n, LiftRight liftRight, LiftLeft liftLeft, Update update,
                          Factor factor) {
  update(n);
  std::int32_t own = factor(n);
  if (own >= 2) {
    if (factor(n->right) < 0) n->right = liftLeft(n->right);
    return liftRight(n);
  }
  if (own <= -2) {
    if (factor(n->left) > 0) n->left = liftRight(n->left);
    return liftLeft(n);
  }
  return n;
}
template <HeightRecord N, class LiftRight, class LiftLeft>
N* rebalanceByChildFactor(N* n, LiftRight liftRight, LiftLeft liftLeft) {
  return rebalanceByChildFactor(n, liftRight, liftLeft, updateHeight<N>, rightMinusLeft<N>);
}

// Decided by the side of the taller child's key on which the key just inserted
// lies (factor: left height minus right height). `compare(a, b)` gives 1 when
// a's key is smaller than b's, -1 when it is larger, 0 when they are equal; on
// 0 nothing is rotated (it cannot happen after inserting a new key).
// `update(node)` recomputes a height and `factor(link)` gives a factor.
template <HeightRecord N, class Compare, class LiftRight, class LiftLeft, class Update,
          class Factor>
N* rebalanceByNewKey(N* n, const N* added, Compare compare, LiftRight liftRight, LiftLeft liftLeft,
                     Update update, Factor factor) {
  update(n);
  std::int32_t own = factor(n);
  if (own >= 2) {
    std::int32_t side = compare(n->left, added);
    if (side == -1) return liftLeft(n);
    if (side == 1) {
      n->left = liftRight(n->left);
      return liftLeft(n);
    }
  } else if (own <= -2) {
    std::int32_t side = compare(n->right, added);
    if (side == 1) return liftRight(n);
    if (side == -1) {
      n->right = liftLeft(n->right);
      return liftRight(n);
    }
  }
  return n;
}
template <HeightRecord N, class Compare, class LiftRight, class LiftLeft>
N* rebalanceByNewKey(N* n, const N* added, Compare compare, LiftRight liftRight,
                     LiftLeft liftLeft) {
  return rebalanceByNewKey(n, added, compare, liftRight, liftLeft, updateHeight<N>,
                           leftMinusRight<N>);
}

// Both rules with the rotations of this header.
template <HeightRecord N> N* rebalanceByChildFactor(N* n) {
  return rebalanceByChildFactor(n, liftRightChildWithHeights<N>, liftLeftChildWithHeights<N>);
}
template <HeightRecord N, class Compare>
N* rebalanceByNewKey(N* n, const N* added, Compare compare) {
  return rebalanceByNewKey(n, added, compare, liftRightChildWithHeights<N>,
                           liftLeftChildWithHeights<N>);
}

// Link-rewriting insertion. An empty link takes `make(key)` (a new leaf needs
// no rebalancing); a key equal to one on the way stops the walk and nothing is
// made. Otherwise, once the insertion below a node has returned,
// `rebalance(link)` runs on the link that holds that node, on the way back to
// the root. The way back ends at the first node that is still taller than its
// child on the path: its height stays as it was and its sides differ by at most
// one, so this node and every node above it would find nothing to change.
// Gives whether the subtree in the link grew taller.
template <HeightRecord N, class Make, class Rebalance>
bool insertRebalancingAt(N** link, std::int32_t key, Make&& make, Rebalance&& rebalance) {
  N* n = *link;
  if (n == nullptr) {
    *link = make(key);
    return true;
  }
  N** below;
  if (key < n->key)
    below = &n->left;
  else if (key > n->key)
    below = &n->right;
  else
    return false;
  if (!insertRebalancingAt(below, key, make, rebalance)) return false;
  const std::int32_t before = n->height;
  if (heightOf(*below) < before) return false;
  rebalance(link);
  return (*link)->height > before;
}

// Root-returning insertion: the same, with `rebalance(node)` giving the node
// that heads the subtree afterwards.
template <HeightRecord N, class Make, class Rebalance>
N* insertRebalancingInto(N* root, std::int32_t key, Make&& make, Rebalance&& rebalance) {
  insertRebalancingAt(&root, key, make, [&rebalance](N** link) { *link = rebalance(*link); });
  return root;
}

// Root-returning insertion of a node already made (a leaf of height 1). A node
// whose key is already present is linked nowhere and the tree is unchanged.
template <HeightRecord N, class Rebalance>
N* insertNodeRebalancingInto(N* root, N* added, Rebalance&& rebalance) {
  return insertRebalancingInto(
      root, added->key, [added](std::int32_t) { return added; }, rebalance);
}

} // namespace tk
