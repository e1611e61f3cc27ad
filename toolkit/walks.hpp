// Pre-order and post-order walks of a plain search tree, and the node count
// that stops at a key, which measures the pieces a tree falls into when one
// node is cut out of it. Generic over the record like bst.hpp.
#pragma once

#include <cstdint>

#include "bst.hpp"

namespace tk {

// Hands every node of the subtree to `visit`: a node first, then its left
// subtree, then its right subtree.
template <TreeRecord N, class Visit> void preOrder(N* n, Visit&& visit) {
  for (; n != nullptr; n = n->right) {
    visit(n);
    preOrder(n->left, visit);
  }
}

// Hands every node of the subtree to `visit`, both subtrees (left first)
// before their node.
template <TreeRecord N, class Visit> void postOrder(N* n, Visit&& visit) {
  if (n == nullptr) return;
  postOrder(n->left, visit);
  postOrder(n->right, visit);
  visit(n);
}

// Number of nodes reachable from the link without entering a node whose key
// is `stop`. Counted from the root with a node's own key, it is the upper
// piece left when that node is cut out (every node outside its subtree); from
// the node's own links, the sizes of its subtrees, as long as no other node
// holds the same key.
template <TreeRecord N> std::int64_t countAvoiding(const N* n, std::int32_t stop) {
  std::int64_t count = 0;
  for (; n != nullptr && n->key != stop; n = n->right) count += 1 + countAvoiding(n->left, stop);
  return count;
}

} // namespace tk
