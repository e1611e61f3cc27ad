// Pre-order and post-order walks of a plain search tree, the bottom-up fold,
// and the node count that stops at a key, which measures the pieces a tree
// falls into when one node is cut out of it. Generic over the record like
// bst.hpp; like its walks, these are loops whose stack is a WalkStack.
#pragma once

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "bst.hpp"
#include "walk_stack.hpp"

namespace tk {

// Hands every node of the subtree to `visit`: a node first, then its left
// subtree, then its right subtree.
template <TreeRecord N, class Visit> void preOrder(N* n, Visit&& visit) {
  detail::preOrderSum(n, detail::always<N>, [&](N* x) {
    visit(x);
    return 0;
  });
}

// Folds the subtree bottom-up: an empty link gives `empty`, a node gives
// `combine(node, left, right)` from the values of its two subtrees, worked
// out left first. Nodes thus reach `combine` in post-order. The nodes whose
// subtrees are still being folded wait on the walk's stack, each with the
// value of its left subtree once that is known.
template <TreeRecord N, class T, class Combine> T foldPostOrder(N* n, T empty, Combine&& combine) {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= 8, "a value fits in a word");
  static_assert(alignof(N) >= 2, "the lowest bit of a node's address is free");
  // A waiting node as two words with no padding between or after them, which
  // its stack packs into the few bytes they differ by from the entry below:
  // the node's address, its lowest bit set once its left subtree is done, and
  // the value of that subtree.
  struct Step {
    std::uint64_t node;
    std::uint64_t left;
  };
  auto word = [](T value) {
    std::uint64_t w = 0;
    std::memcpy(&w, &value, sizeof value);
    return w;
  };
  typename WalkStack<Step>::Local local;
  WalkStack<Step> waiting(local);
  const std::uint64_t emptyWord = word(empty);
  for (;;) {
    for (; n != nullptr; n = n->left)
      waiting.push({static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(n)), emptyWord});
    T value = empty;
    for (;;) {
      if (waiting.empty()) return value;
      Step& step = waiting.top();
      N* node = reinterpret_cast<N*>(static_cast<std::uintptr_t>(step.node & ~std::uint64_t{1}));
      if ((step.node & 1) == 0) {
        step.left = word(value);
        step.node |= 1;
        n = node->right;
        break;
      }
      T left;
      std::memcpy(&left, &step.left, sizeof left);
      value = combine(node, left, value);
      waiting.pop();
    }
  }
}

// Hands every node of the subtree to `visit`, both subtrees (left first)
// before their node.
template <TreeRecord N, class Visit> void postOrder(N* n, Visit&& visit) {
  foldPostOrder(n, false, [&](N* node, bool, bool) {
    visit(node);
    return false;
  });
}

// Number of nodes reachable from the link without entering a node whose key
// is `stop`. Counted from the root with a node's own key, it is the upper
// piece left when that node is cut out (every node outside its subtree); from
// the node's own links, the sizes of its subtrees, as long as no other node
// holds the same key.
template <TreeRecord N> std::int64_t countAvoiding(const N* n, std::int32_t stop) {
  return detail::preOrderSum(
      n, [stop](const N* x) { return x->key != stop; }, detail::one<N>);
}

} // namespace tk
