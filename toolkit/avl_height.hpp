// The height form of the AVL tree: every node stores the height of its own
// subtree (a leaf has height 1, an empty link counts 0), and the balance
// factor is worked out from the children's heights whenever it is needed.
// A rotation recomputes the heights of the two nodes it moves.
//
// The insertion walks down to the key's empty link and puts the new leaf
// there; on the way back every node on the path runs the rebalancing step,
// which recomputes its height and, where its sides differ by two, makes the
// single or double rotation that levels them. Every routine takes the step
// list of avl_records.hpp and uses the program's routine for each step it
// names.
#pragma once

#include <cstdint>
#include <type_traits>

#include "avl_records.hpp"
#include "rotate.hpp"

namespace tk::height {

// Height of a subtree, as stored; 0 for an empty link.
template <HeightRecord N> std::int32_t of(const N* n) { return n == nullptr ? 0 : n->height; }

// Makes the node's stored height 1 more than its taller child's.
template <class Steps = OwnSteps, HeightRecord N> void update(N* n) {
  std::int32_t left, right;
  if constexpr (requires { Steps::height; }) {
    left = Steps::height(n->left);
    right = Steps::height(n->right);
  } else {
    left = of(n->left);
    right = of(n->right);
  }
  if constexpr (requires { Steps::larger; })
    n->height = 1 + Steps::larger(left, right);
  else
    n->height = 1 + larger(left, right);
}

// The node's balance factor, from its children's heights; 0 for an empty link.
template <class Steps = OwnSteps, HeightRecord N> std::int32_t factor(const N* n) {
  if (n == nullptr) return 0;
  if constexpr (requires { Steps::height; })
    return balanceFactor(Steps::height(n->left), Steps::height(n->right));
  else
    return balanceFactor(of(n->left), of(n->right));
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

// After a rotation: recomputes the heights of the two nodes that moved, the
// lowered one first, since it is now the lifted one's child.
template <class Steps = OwnSteps, HeightRecord N> void renewHeights(Moved<N> moved) {
  if constexpr (requires { Steps::update; }) {
    Steps::update(moved.lowered);
    Steps::update(moved.lifted);
  } else {
    update<Steps>(moved.lowered);
    update<Steps>(moved.lifted);
  }
}

// This form's own rotations: the relinking of rotate.hpp, then the heights.
template <class Steps = OwnSteps, HeightRecord N> void rotateLeft(N** link) {
  renewHeights<Steps>(liftRightChild(link));
}
template <class Steps = OwnSteps, HeightRecord N> void rotateRight(N** link) {
  renewHeights<Steps>(liftLeftChild(link));
}

// How the rebalancing step of a node whose sides differ by two tells which way
// its taller child leans, and so whether a single rotation levels them or the
// child must first be turned (a double rotation).
enum class Lean {
  // The taller child's factor, computed only once the node's factor calls
  // for it.
  ChildFactorWhenNeeded,
  // The factors of the node and of both its children, all computed before
  // the step decides anything.
  AllFactorsFirst,
  // The side of the taller child on which the key just inserted lies, told
  // by the list's `compare` step applied to the child and the new node.
  NewKeySide,
};

// The rebalancing step of the node in `link`, after the insertion below it has
// returned: recomputes its height and, where its sides differ by two, makes the
// single or double rotation that levels them. `added` is the node just
// inserted, for the new-key rule. Heights below the node must be up to date.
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
template <class Steps = OwnSteps, Lean lean = Lean::ChildFactorWhenNeeded, HeightRecord N>
void rebalance(N** link, const N* added = nullptr) {
  static_assert(
      lean != Lean::NewKeySide || requires { Steps::compare; },
      "the new-key rule needs the list's compare step");
  auto factorOf = [](const N* x) {
    if constexpr (requires { Steps::factor; })
      return Steps::factor(x);
    else
      return factor<Steps>(x);
  };
  auto left = [](N** l) {
    if constexpr (requires { Steps::rotateLeft; })
      Steps::rotateLeft(l);
    else
      rotateLeft<Steps>(l);
  };
  auto right = [](N** l) {
    if constexpr (requires { Steps::rotateRight; })
      Steps::rotateRight(l);
    else
      rotateRight<Steps>(l);
  };

  N* n = *link;
  if constexpr (requires { Steps::update; })
    Steps::update(n);
  else
    update<Steps>(n);
  const std::int32_t f = factorOf(n);
  std::int32_t leftLean = 0, rightLean = 0;
  if constexpr (lean == Lean::AllFactorsFirst) {
    leftLean = factorOf(n->left);
    rightLean = factorOf(n->right);
  }
  if (f >= -1 && f <= 1) return;
  N** taller = f > 0 ? &n->right : &n->left;
  // Which way the taller child leans: above 0 to the right, below 0 to the left.
  std::int32_t towards;
  if constexpr (lean == Lean::AllFactorsFirst) {
    towards = f > 0 ? rightLean : leftLean;
  } else if constexpr (lean == Lean::ChildFactorWhenNeeded) {
    towards = factorOf(*taller);
  } else {
    towards = Steps::compare(*taller, added);
    if (towards == 0) return;
  }
  if (f > 0) {
    if (towards < 0) right(taller);
    left(link);
  } else {
    if (towards > 0) left(taller);
    right(link);
  }
}

// Whether the node that already holds the key being inserted runs its
// rebalancing step (the nodes above it always do).
enum class AtEqualKey { Stop, Rebalance };

// Inserts below `link` a leaf for `key`: `leaf` is the node made beforehand,
// or a routine that makes it from the key once the empty link is reached (a
// new leaf is not rebalanced). A key equal to one on the way is not inserted:
// nothing is made, or the node made beforehand stays unlinked. Once the
// insertion below a node has returned, the rebalancing step runs on the link
// that holds it, on every node of the path back to the root, also when nothing
// was inserted; on a path where nothing changed it finds nothing to do. The
// node holding an equal key runs it as `atEqual` says. Gives whether the
// subtree in the link grew taller.
template <class Steps = OwnSteps, AtEqualKey atEqual = AtEqualKey::Stop,
          Lean lean = Lean::ChildFactorWhenNeeded, HeightRecord N, class Leaf>
bool insert(N** link, std::int32_t key, Leaf&& leaf) {
  constexpr bool madeBeforehand = std::is_convertible_v<Leaf, N*>;
  const std::int32_t before = of(*link);
  const N* added = nullptr;
  if constexpr (madeBeforehand) added = leaf;
  auto down = [&](auto&& self, N** at) -> void {
    N* n = *at;
    if (n == nullptr) {
      if constexpr (madeBeforehand)
        *at = leaf;
      else
        *at = leaf(key);
      added = *at;
      return;
    }
    if (key < n->key)
      self(self, &n->left);
    else if (key > n->key)
      self(self, &n->right);
    else if constexpr (atEqual == AtEqualKey::Stop)
      return;
    if constexpr (requires { Steps::rebalance; })
      Steps::rebalance(at);
    else
      rebalance<Steps, lean>(at, added);
  };
  down(down, link);
  return of(*link) > before;
}

} // namespace tk::height
