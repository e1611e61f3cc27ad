// The height form of the AVL tree: every node stores the height of its own
// subtree (a leaf has height 1, an empty link counts 0), and the balance
// factor is worked out from the children's heights whenever it is needed.
// A rotation recomputes the heights of the two nodes it moves.
//
// The insertion (avl_insert.hpp) puts the new leaf in its empty link, then
// every node on the path back to the root runs the rebalancing step, which
// recomputes its height and, where its sides differ by two, makes the single
// or double rotation that levels them.
#pragma once

#include <cstdint>

#include "avl_insert.hpp"
#include "avl_steps.hpp"
#include "rotate.hpp"

namespace tk::height {

// The height a node stores; 0 for an empty link.
template <HeightRecord N> std::int32_t stored(const N* n) { return n == nullptr ? 0 : n->height; }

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

// The height form over the program's step list (avl_steps.hpp: storedHeight,
// larger, factor, compare), its rebalancing step deciding as `lean` says.
template <HeightRecord N, class Steps = avl::NoSteps, Lean lean = Lean::ChildFactorWhenNeeded,
          class Observer_ = avl::Unobserved>
struct Tree : avl::Insertion<Tree<N, Steps, lean, Observer_>> {
  using Node = N;
  using Observer = Observer_;
  static constexpr bool reportsGrowth = false;
  // The same tree, seen by another observer.
  template <class Other> using Observed = Tree<N, Steps, lean, Other>;

  // The rebalancing step of a node of the path reads the heights of both its
  // children, one of which is off the path, and when the factors come first,
  // those of its four grandchildren. On a tree larger than the caches each is
  // a wait on memory, so the descent asks for them as it passes the node, and
  // they arrive while it goes on down; the step reads them on the way back.
  static void fetchAhead(const N* n) {
    const N* const children[] = {n->left, n->right};
    for (const N* child : children) {
      if constexpr (lean == Lean::AllFactorsFirst) {
        if (child == nullptr) continue;
        fetchSoon(child->left);
        fetchSoon(child->right);
      } else {
        fetchSoon(child);
      }
    }
  }

  static constexpr auto storedHeight = avl::chosen<avl::StoredHeight, Steps>(&stored<N>);
  static constexpr auto larger = avl::chosen<avl::Larger, Steps>(&tk::larger);

  // The node's balance factor, from its children's stored heights; 0 for an
  // empty link.
  static std::int32_t factorFromHeights(const N* n) {
    if (n == nullptr) return 0;
    return balanceFactor(storedHeight(n->left), storedHeight(n->right));
  }
  static constexpr auto factor = avl::chosen<avl::Factor, Steps>(&factorFromHeights);

  // Makes the node's stored height 1 more than its taller child's; nothing for
  // an empty link.
  static void update(N* n) {
    if (n == nullptr) return;
    n->height = 1 + larger(storedHeight(n->left), storedHeight(n->right));
    Observer::stored(n);
  }

  // After a rotation: recomputes the heights of the two nodes that moved, the
  // lowered one first, since it is now the lifted one's child.
  static void renewHeights(Moved<N> moved) {
    Observer::rotated(moved);
    update(moved.lowered);
    update(moved.lifted);
  }

  // The rotations: the relinking of rotate.hpp, then the heights.
  static constexpr auto& rotateLeft = liftRightChild<&Tree::renewHeights, N>;
  static constexpr auto& rotateRight = liftLeftChild<&Tree::renewHeights, N>;

  // The rebalancing step of the node in `link`, after the insertion below it:
  // recomputes its height and, where its sides differ by two, makes the
  // single or double rotation that levels them; nothing for an empty link.
  // `added` is the node just inserted, which only the new-key rule reads.
  // Heights below the node must be up to date.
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
  static void rebalance(N** link, const N* added) {
    N* n = *link;
    if (n == nullptr) return;
    update(n);
    const std::int32_t f = factor(n);
    std::int32_t leftLean = 0, rightLean = 0;
    if constexpr (lean == Lean::AllFactorsFirst) {
      leftLean = factor(n->left);
      rightLean = factor(n->right);
    }
    if (f >= -1 && f <= 1) return;
    N** taller = f > 0 ? &n->right : &n->left;
    // Which way the taller child leans: above 0 to the right, below 0 to the left.
    std::int32_t towards;
    if constexpr (lean == Lean::AllFactorsFirst) {
      towards = f > 0 ? rightLean : leftLean;
    } else if constexpr (lean == Lean::ChildFactorWhenNeeded) {
      towards = factor(*taller);
    } else {
      static_assert(
          requires { Steps::compare; }, "the new-key rule needs the list's compare step");
      towards = Steps::compare(*taller, added);
      if (towards == 0) return;
    }
    if (f > 0) {
      if (towards < 0) rotateRight(taller);
      rotateLeft(link);
    } else {
      if (towards > 0) rotateLeft(taller);
      rotateRight(link);
    }
  }
};

} // namespace tk::height
