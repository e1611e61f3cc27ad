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
  // left one measured first. The nodes whose right subtree is still to be
  // measured wait on an array as deep as the subtree is tall: a subtree that
  // an insertion measures is part of an AVL tree, or of one that the node just
  // inserted makes one level taller.
  static std::int32_t depth(const N* n) {
    struct Waiting {
      const N* node;
      std::int32_t left; // its left subtree's depth; -1 while it is measured
    };
    Waiting waiting[avl::maxHeight + 1];
    int top = 0;
    for (;;) {
      for (; n != nullptr; n = n->left) waiting[top++] = {n, -1};
      std::int32_t measured = 0; // the empty subtree just reached
      for (;;) {
        if (top == 0) return measured;
        Waiting& w = waiting[top - 1];
        if (w.left < 0) {
          w.left = measured;
          n = w.node->right;
          break;
        }
        measured = 1 + larger(w.left, measured);
        --top;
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
