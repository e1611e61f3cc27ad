// The plain, unbalanced search tree: insertion under the three equal-key
// policies, the filling insertion, node count, key sum, in-order walk and
// release. Every routine works on any record that has `key`, `left` and
// `right`, whatever else it holds and in whatever field order.
#pragma once

#include <concepts>
#include <cstdint>

namespace tk {

template <class N>
concept TreeRecord = requires(N n) {
  { n.key } -> std::convertible_to<std::int32_t>;
  n.left = n.right;
};

// Where a key equal to one met on the way down goes.
enum class Equal { Ignored, Right, Left };

// Fills in a new record: the key, both links empty, every other field zero.
template <TreeRecord N> N* initLeaf(N* n, std::int32_t key) {
  *n = N{};
  n->key = key;
  return n;
}

// The empty link where `key` belongs below `link`, or nullptr when the policy
// turns an equal key away. Insertion only ever fills such a link at the bottom
// of the tree; no linked node moves.
template <Equal policy, TreeRecord N> N** emptyLinkFor(N** link, std::int32_t key) {
  while (N* n = *link) {
    if (key < n->key)
      link = &n->left;
    else if (key > n->key)
      link = &n->right;
    else if constexpr (policy == Equal::Ignored)
      return nullptr;
    else if constexpr (policy == Equal::Right)
      link = &n->right;
    else
      link = &n->left;
  }
  return link;
}

// Link-rewriting insertion: stores what `make(key)` gives in the key's empty
// link (possibly nullptr, when making failed). Nothing is made for a key the
// policy turns away.
template <Equal policy, TreeRecord N, class Make>
void insertAt(N** link, std::int32_t key, Make make) {
  if (N** slot = emptyLinkFor<policy>(link, key)) *slot = make(key);
}

// Root-returning insertion: the same, for a caller that stores the root.
template <Equal policy, TreeRecord N, class Make>
N* insertInto(N* root, std::int32_t key, Make make) {
  insertAt<policy>(&root, key, make);
  return root;
}

// Filling insertion, which compares no keys: the root first, then its left
// child, then its right child. Once the root has both, the key goes below the
// root in Braun order: each node passed swaps its two children and the walk
// goes on into the new left one, which keeps the subtree sizes of every node
// within one of each other and the depth logarithmic.
template <TreeRecord N, class Make> void fillAt(N** root, std::int32_t key, Make make) {
  N** link = root;
  if (N* r = *root) {
    if (r->left == nullptr)
      link = &r->left;
    else if (r->right == nullptr)
      link = &r->right;
    else {
      while (N* n = *link) {
        N* lifted = n->right;
        n->right = n->left;
        n->left = lifted;
        link = &n->left;
      }
    }
  }
  *link = make(key);
}

// The node holding `key`, found by one descent; nullptr when there is none.
template <TreeRecord N> N* findKey(N* n, std::int32_t key) {
  while (n != nullptr && n->key != key) n = key < n->key ? n->left : n->right;
  return n;
}

// Number of nodes in the subtree; 0 for an empty link.
template <TreeRecord N> std::int64_t countNodes(const N* n) {
  std::int64_t count = 0;
  for (; n != nullptr; n = n->right) count += 1 + countNodes(n->left);
  return count;
}

// Sum of the keys in the subtree, exact; 0 for an empty link.
template <TreeRecord N> std::int64_t sumKeys(const N* n) {
  std::int64_t sum = 0;
  for (; n != nullptr; n = n->right) sum += n->key + sumKeys(n->left);
  return sum;
}

// Hands every node of the subtree to `visit`, smallest key first.
template <TreeRecord N, class Visit> void inOrder(N* n, Visit&& visit) {
  for (; n != nullptr; n = n->right) {
    inOrder(n->left, visit);
    visit(n);
  }
}

// Frees the subtree in post-order (both subtrees before their node) through
// `free`, and leaves the link empty.
template <TreeRecord N, class Free> void releaseTree(N** link, Free&& free) {
  if (N* n = *link) {
    releaseTree(&n->left, free);
    releaseTree(&n->right, free);
    free(n);
    *link = nullptr;
  }
}

} // namespace tk
