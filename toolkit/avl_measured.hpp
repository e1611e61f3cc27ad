// The measured form of the AVL tree: every node stores its balance factor,
// and a rotation does not work the new factors out from the old ones: it
// measures the depths of the subtrees below the two nodes it moved, by
// walking them, and stores what it finds. The insertion and the rebalancing
// step are those of avl_balance.hpp.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "avl_balance.hpp"
#include "avl_insert.hpp"
#include "avl_steps.hpp"

namespace tk::measured {

// The measured form's renewal of the factors after a rotation, with the depth
// measure it needs; its step list may name `larger`.
template <BalanceRecord N, class Steps, class Observer> struct Renewal {
  template <class Other> using Observed = Renewal<N, Steps, Other>;

  static constexpr auto larger = avl::chosen<avl::Larger, Steps>(&tk::larger);

  // Depth of a subtree, measured by walking all of it: 0 for an empty link, 1
  // for a leaf, else 1 more than the larger of the two children's depths, the
  // left one measured first. A child that is a leaf or empty is measured on
  // the spot; a node whose child needs a walk of its own waits on an array as
  // deep as the subtree is tall: a subtree that an insertion measures is part
  // of an AVL tree, or of one that the node just inserted makes one level
  // taller.
  static std::int32_t depth(const N* n) {
    if (n == nullptr) return 0;
    struct Waiting {
      const N* node;
      std::int32_t left; // its left subtree's depth; -1 while that is measured
    };
    Waiting waiting[avl::maxHeight + 1];
    int top = 0;
    // The depth of a child measured on the spot, or -1 when it needs a walk.
    auto onTheSpot = [](const N* child) -> std::int32_t {
      if (child == nullptr) return 0;
      if (child->left != nullptr || child->right != nullptr) return -1;
      return 1 + larger(0, 0);
    };
    for (;;) {
      // `n` is to be measured: its left subtree first, then its right one.
      const std::int32_t left = onTheSpot(n->left);
      if (left < 0) {
        waiting[top++] = {n, -1};
        n = n->left;
        continue;
      }
      const std::int32_t right = onTheSpot(n->right);
      if (right < 0) {
        waiting[top++] = {n, left};
        n = n->right;
        continue;
      }
      std::int32_t measured = 1 + larger(left, right);
      // Up to the next node whose right subtree needs a walk.
      for (;; --top) {
        if (top == 0) return measured;
        Waiting& w = waiting[top - 1];
        if (w.left >= 0) {
          measured = 1 + larger(w.left, measured);
          continue;
        }
        w.left = measured;
        const std::int32_t rightOfWaiting = onTheSpot(w.node->right);
        if (rightOfWaiting < 0) {
          n = w.node->right;
          break;
        }
        measured = 1 + larger(w.left, rightOfWaiting);
      }
    }
  }

  // After a rotation: stores in each of the two nodes that moved the factor its
  // subtrees have now, measured on the rearranged tree (so the order of the two
  // does not matter); no other node's factor changes.
  static void remeasureFactors(Moved<N> moved) {
    Observer::rotated(moved);
    for (N* n : {moved.lowered, moved.lifted}) {
      n->balance = balanceFactor(depth(n->left), depth(n->right));
      Observer::stored(n);
    }
  }
  static void renewLeft(Moved<N> moved) { remeasureFactors(moved); }
  static void renewRight(Moved<N> moved) { remeasureFactors(moved); }
};

// The measured form over the program's step list (avl_steps.hpp: larger).
template <BalanceRecord N, class Steps = avl::NoSteps, class Observer = avl::Unobserved>
using Tree = balance::Tree<N, Renewal<N, Steps, Observer>, Observer>;

} // namespace tk::measured
