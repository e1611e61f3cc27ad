// The plain, unbalanced search tree: insertion under the three equal-key
// policies, the filling insertion, node count, key sum, in-order walk and
// release. Every routine works on any record that has `key`, `left` and
// `right`, whatever else it holds and in whatever field order.
#pragma once

#include <concepts>
#include <cstdint>
#include <type_traits>

#include "trace.hpp"
#include "walk_stack.hpp"

namespace tk {

template <class N>
concept TreeRecord = requires(N n) {
  { n.key } -> std::convertible_to<std::int32_t>;
  n.left = n.right;
};

// Asks the processor to bring the record at `n` into its caches for a read
// that follows soon, while the program goes on; nothing is read or changed,
// and an empty link asks for nothing that could fault.
template <class N> inline void fetchSoon(const N* n) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(n);
#else
  (void)n;
#endif
}

// Where a key equal to one met on the way down goes.
enum class Equal { Ignored, Right, Left };

// Fills in a new record: the key, both links empty, every other field zero.
template <TreeRecord N> N* initLeaf(N* n, std::int32_t key) {
  *n = N{};
  n->key = key;
  return n;
}

namespace detail {
template <class N> void passBy(N**) {}
} // namespace detail

// The empty link where `key` belongs below `link`, or nullptr when the policy
// turns an equal key away. Insertion only ever fills such a link at the bottom
// of the tree; no linked node moves. `met` sees the link of every node the key
// is compared with, from the top down (the AVL insertions record their path
// with it).
template <Equal policy, TreeRecord N, class Met = void (*)(N**)>
N** emptyLinkFor(N** link, std::int32_t key, Met met = detail::passBy<N>) {
  while (N* n = *link) {
    met(link);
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

namespace detail {
// The insertion below, reporting each step to `steps` (trace.hpp).
template <Equal policy, TreeRecord N, class Make, class Steps>
void insertReporting(N** link, std::int32_t key, Make make, Steps steps) {
  if (N** slot = emptyLinkFor<policy>(link, key, steps.passing())) {
    *slot = make(key);
    steps.linkedAt(slot);
  } else {
    steps.turnedAway();
  }
}
} // namespace detail

// Link-rewriting insertion: stores what `make(key)` gives in the key's empty
// link (possibly nullptr, when making failed). Nothing is made for a key the
// policy turns away. A run that traces (trace.hpp) reports each step.
template <Equal policy, TreeRecord N, class Make>
void insertAt(N** link, std::int32_t key, Make make) {
  if constexpr (trace::compiled)
    if (trace::on())
      return detail::insertReporting<policy>(link, key, make, trace::Insertion<N>(key));
  detail::insertReporting<policy>(link, key, make, trace::Untraced<N>{});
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
// within one of each other and the depth logarithmic. A run that traces
// (trace.hpp) reports each step to `steps`.
template <TreeRecord N, class Make, class Steps = trace::Untraced<N>>
void fillAt(N** root, std::int32_t key, Make make, Steps steps = {}) {
  if constexpr (trace::compiled && std::is_same_v<Steps, trace::Untraced<N>>)
    if (trace::on()) return fillAt(root, key, make, trace::Insertion<N>(key));
  N** link = root;
  if (N* r = *root) {
    steps.below(r);
    if (r->left == nullptr)
      link = &r->left;
    else if (r->right == nullptr)
      link = &r->right;
    else {
      while (N* n = *link) {
        N* lifted = n->right;
        n->right = n->left;
        n->left = lifted;
        steps.swappedAt(n);
        link = &n->left;
      }
    }
  }
  *link = make(key);
  steps.linkedAt(link);
}

// The node holding `key`, found by one descent; nullptr when there is none.
template <TreeRecord N> N* findKey(N* n, std::int32_t key) {
  while (n != nullptr && n->key != key) n = key < n->key ? n->left : n->right;
  return n;
}

namespace detail {
// Pre-order (a node, its left subtree, its right subtree) over the nodes that
// `enter` lets in: a node turned away is skipped with everything below it.
// Gives the sum of `value(node)` over the nodes met, which may also act on
// each. The walk follows left links and comes back only for the right
// subtrees of nodes with two children, which wait on its stack.
template <class N, class Enter, class Value>
std::int64_t preOrderSumFrom(N* branching, Enter& enter, Value& value) {
  std::int64_t sum = 0;
  typename WalkStack<N*>::Local local;
  WalkStack<N*> rightSubtrees(local);
  rightSubtrees.push(branching->right);
  N* n = branching->left;
  for (;;) {
    while (n != nullptr && enter(n)) {
      sum += value(n);
      N* right = n->right;
      if (n->left == nullptr) {
        n = right;
      } else {
        if (right != nullptr) rightSubtrees.push(right);
        n = n->left;
      }
    }
    if (rightSubtrees.empty()) return sum;
    n = rightSubtrees.pop();
  }
}

// The same walk. Down to the first node with two children the tree is a
// chain, with nothing to come back to: that part, often all of it, needs no
// stack.
template <class N, class Enter, class Value>
std::int64_t preOrderSum(N* n, Enter&& enter, Value&& value) {
  std::int64_t sum = 0;
  while (n != nullptr && enter(n)) {
    sum += value(n);
    if (n->left == nullptr)
      n = n->right;
    else if (n->right == nullptr)
      n = n->left;
    else
      return sum + preOrderSumFrom(n, enter, value);
  }
  return sum;
}

template <class N> bool always(const N*) { return true; }
template <class N> std::int64_t one(const N*) { return 1; }
} // namespace detail

// Number of nodes in the subtree; 0 for an empty link.
template <TreeRecord N> std::int64_t countNodes(const N* n) {
  return detail::preOrderSum(n, detail::always<N>, detail::one<N>);
}

// Sum of the keys in the subtree, exact; 0 for an empty link.
template <TreeRecord N> std::int64_t sumKeys(const N* n) {
  return detail::preOrderSum(n, detail::always<N>, [](const N* x) { return std::int64_t{x->key}; });
}

// Hands every node of the subtree to `visit`, smallest key first. The nodes
// whose left subtree is being walked wait on the walk's stack.
template <TreeRecord N, class Visit> void inOrder(N* n, Visit&& visit) {
  if (n == nullptr) return;
  typename WalkStack<N*>::Local local;
  WalkStack<N*> waiting(local);
  for (;;) {
    for (; n->left != nullptr; n = n->left) waiting.push(n);
    // `n` has no left subtree left to walk: it comes next, then its right
    // subtree, or else the nearest node still waiting.
    for (;;) {
      visit(n);
      if (n->right != nullptr) {
        n = n->right;
        break;
      }
      if (waiting.empty()) return;
      n = waiting.pop();
    }
  }
}

// Frees the subtree in post-order (both subtrees, left first, before their
// node) through `free`, which receives each node with both links empty, and
// leaves the link empty. Needs no memory: on the way down, the link just
// followed is turned to point back up, and a node whose right subtree is
// being freed points to itself on the left (its left subtree is gone by
// then), which tells the way back which side it came from.
template <TreeRecord N, class Free> void releaseTree(N** link, Free&& free) {
  N* up = nullptr; // the parent of `n`, whose link to `n` points further up
  N* n = *link;
  while (n != nullptr) {
    // Down to a leaf, left first.
    for (;;) {
      N* child = n->left;
      if (child != nullptr) {
        n->left = up;
      } else if ((child = n->right) != nullptr) {
        n->right = up;
        n->left = n;
      } else {
        break;
      }
      up = n;
      n = child;
    }
    free(n);
    // Up past every node whose subtrees are both gone, to the first one
    // whose right subtree is still to be freed.
    n = nullptr;
    while (up != nullptr) {
      N* parent = up;
      if (parent->left == parent) {
        up = parent->right;
      } else if (parent->right != nullptr) {
        n = parent->right;
        parent->right = parent->left;
        parent->left = parent;
        break;
      } else {
        up = parent->left;
      }
      parent->left = parent->right = nullptr;
      free(parent);
    }
  }
  *link = nullptr;
}

} // namespace tk
