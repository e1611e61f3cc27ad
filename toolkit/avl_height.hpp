// The height form of the AVL tree: every node stores the height of its own
// subtree (a leaf has height 1, an empty link counts 0), and the balance
// factor is worked out from the children's heights whenever it is needed.
// A rotation recomputes the heights of the two nodes it moves.
//
// The insertion walks down to the key's empty link and puts the new leaf
// there; on the way back, while the subtree below has grown, each node runs
// the rebalancing step, which recomputes its height and, where its sides
// differ by two, makes the single or double rotation that levels them.
#pragma once

#include <cstdint>
#include <type_traits>

#include "rotate.hpp"

namespace tk::height {

// Height of a subtree, as stored; 0 for an empty link.
template <HeightRecord N> std::int32_t of(const N* n) { return n == nullptr ? 0 : n->height; }

// Makes the node's stored height 1 more than its taller child's, reading the
// children's heights with `height` and taking the larger with `pick`.
template <HeightRecord N>
void update(N* n, std::int32_t (*height)(const N*) = of<N>,
            std::int32_t (*pick)(std::int32_t, std::int32_t) = larger) {
  n->height = 1 + pick(height(n->left), height(n->right));
}

// The node's balance factor, from the children's heights read with `height`;
// 0 for an empty link.
template <HeightRecord N>
std::int32_t factor(const N* n, std::int32_t (*height)(const N*) = of<N>) {
  return n == nullptr ? 0 : balanceFactor(height(n->left), height(n->right));
}

// A new leaf for `key` from `nodes` (anything with `tryAllocate()`): height 1,
// both links empty, every other field zero. nullptr when memory is exhausted.
template <class Nodes> auto tryLeaf(Nodes& nodes, std::int32_t key) {
  auto* n = nodes.tryAllocate();
  if (n != nullptr) {
    initLeaf(n, key);
    n->height = 1;
  }
  return n;
}

// Left rotation of the node in `link`, the heights of the two nodes that moved
// brought up to date by `renew` (when nullptr, `update` above): x first, since
// x is now y's child (the diagram is in rotate.hpp).
template <HeightRecord N>
void rotateLeft(N** link, std::type_identity_t<void (*)(N*)> renew = nullptr) {
  N* x = *link;
  tk::rotateLeft(link);
  renew != nullptr ? renew(x) : update(x);
  renew != nullptr ? renew(*link) : update(*link);
}

// Right rotation: mirror of the above.
template <HeightRecord N>
void rotateRight(N** link, std::type_identity_t<void (*)(N*)> renew = nullptr) {
  N* x = *link;
  tk::rotateRight(link);
  renew != nullptr ? renew(x) : update(x);
  renew != nullptr ? renew(*link) : update(*link);
}

// A program's own routines for the steps of an insertion, by name; a step
// left out is this form's own.
template <class N> struct Steps {
  void (*rotateLeft)(N** link) = nullptr;
  void (*rotateRight)(N** link) = nullptr;
  // Height recomputation of one node (also in this form's rotations).
  void (*update)(N* n) = nullptr;
  // The balance factor of a node or an empty link, with the sign of rotate.hpp.
  std::int32_t (*factor)(const N* n) = nullptr;
  // The whole rebalancing step of one node (when left out: `rebalance` below,
  // with the rotations above).
  void (*rebalance)(N** link) = nullptr;
  // When given, the rebalancing step decides by the side of the taller child
  // on which the new key lies, instead of by that child's factor:
  // `compare(a, b)` gives 1 when a's key is smaller than b's, -1 when it is
  // larger, 0 when they are equal.
  std::int32_t (*compare)(const N* a, const N* b) = nullptr;
};

// The rebalancing step of the node in `link`, after an insertion below it has
// returned: recomputes its height and, where its sides differ by two, makes the
// single or double rotation that levels them. `added` is the node just
// inserted, for a `compare` step. Heights below the node must be up to date.
//
// Right side two taller, its top r leaning right (or level): lift r.
//
//     n                  r
//    / \                / \.
//   a   r      =>      n   c
//      / \            / \.
//     b   c          a   b
//
// Right side two taller, r leaning left: lift r's left child b into r's place
// first, then b into n's place.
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
// After the insertion of a new key the taller child is never level; a level
// child gets the single rotation by its factor, and no rotation at all by the
// new key's side, which cannot be told then.
template <HeightRecord N>
void rebalance(N** link, const Steps<N>& steps = {}, const N* added = nullptr) {
  auto factorOf = [&](const N* x) { return steps.factor != nullptr ? steps.factor(x) : factor(x); };
  auto left = [&](N** l) {
    steps.rotateLeft != nullptr ? steps.rotateLeft(l) : rotateLeft(l, steps.update);
  };
  auto right = [&](N** l) {
    steps.rotateRight != nullptr ? steps.rotateRight(l) : rotateRight(l, steps.update);
  };
  N* n = *link;
  steps.update != nullptr ? steps.update(n) : update(n);
  const std::int32_t f = factorOf(n);
  if (f >= -1 && f <= 1) return;
  N** taller = f > 0 ? &n->right : &n->left;
  // Which way the taller child leans: 1 to the right, -1 to the left.
  const std::int32_t lean =
      steps.compare != nullptr ? steps.compare(*taller, added) : factorOf(*taller);
  if (steps.compare != nullptr && lean == 0) return;
  if (f > 0) {
    if (lean < 0) right(taller);
    left(link);
  } else {
    if (lean > 0) left(taller);
    right(link);
  }
}

// Inserts `key` below `link`: an empty link takes `make(key)` (a new leaf needs
// no rebalancing); a key equal to one on the way stops the walk and nothing is
// made. Once the insertion below a node has returned, the rebalancing step runs
// on the link that holds it. The way back ends at the first node that is still
// taller than its child on the path: its height stays as it was and its sides
// differ by at most one, so it and every node above would find nothing to
// change. Gives whether the subtree in the link grew taller.
template <HeightRecord N, class Make>
bool insert(N** link, std::int32_t key, Make&& make, const Steps<N>& steps = {}) {
  const N* added = nullptr;
  auto down = [&](auto&& self, N** at) -> bool {
    N* n = *at;
    if (n == nullptr) {
      *at = make(key);
      added = *at;
      return true;
    }
    N** below;
    if (key < n->key)
      below = &n->left;
    else if (key > n->key)
      below = &n->right;
    else
      return false;
    if (!self(self, below)) return false;
    const std::int32_t before = n->height;
    if (of(*below) < before) return false;
    if (steps.rebalance != nullptr)
      steps.rebalance(at);
    else
      rebalance(at, steps, added);
    return (*at)->height > before;
  };
  return down(down, link);
}

} // namespace tk::height
