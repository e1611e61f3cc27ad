// Independent checks for the AVL forms, sharing no code with the toolkit: an
// invariant checker that measures depths itself, and a reference AVL tree
// built by the textbook recursion, for comparing shapes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace reference {

// Checks a finished tree: search order within (lo, hi) bounds (strict, or
// allowing equal keys when `strict` is false), |depth difference| <= maxSkew
// (1 for an AVL tree; larger for a tree caught between rotations), and
// whatever `stored(node, leftDepth, rightDepth)` says of the node's stored
// height or factor ("" when it is right). Gives "" or the first failure,
// naming the node.
template <class N, class Stored>
std::string verify(const N* root, Stored stored, bool strict = true, int maxSkew = 1) {
  std::string failure;
  auto walk = [&](auto&& self, const N* n, std::int64_t lo, std::int64_t hi) -> int {
    if (n == nullptr || !failure.empty()) return 0;
    const std::int64_t k = n->key;
    if (strict ? (k <= lo || k >= hi) : (k < lo || k > hi))
      failure = "key " + std::to_string(k) + " out of search order";
    int l = self(self, n->left, lo, k);
    int r = self(self, n->right, k, hi);
    if (!failure.empty()) return 0;
    if (l - r > maxSkew || r - l > maxSkew)
      failure = "node " + std::to_string(k) + " has depths " + std::to_string(l) + " and " +
                std::to_string(r);
    else if (std::string why = stored(n, l, r); !why.empty())
      failure = "node " + std::to_string(k) + ": " + why;
    return 1 + std::max(l, r);
  };
  walk(walk, root, std::int64_t{INT32_MIN} - 1, std::int64_t{INT32_MAX} + 1);
  return failure;
}

// A textbook AVL tree of distinct keys (equal keys are not inserted).
class Avl {
public:
  void insert(std::int32_t key) { root_ = insert(std::move(root_), key); }
  // "key(left,right)", "-" for an empty link, a leaf as just its key.
  std::string shape() const { return shape(root_.get()); }
  // The keys met on the way from the root down to `key` (included, if present).
  std::vector<std::int32_t> path(std::int32_t key) const {
    std::vector<std::int32_t> keys;
    for (const Node* n = root_.get(); n != nullptr;) {
      keys.push_back(n->key);
      if (key == n->key) break;
      n = key < n->key ? n->left.get() : n->right.get();
    }
    return keys;
  }

private:
  struct Node {
    std::int32_t key;
    int height = 1;
    std::unique_ptr<Node> left, right;
  };
  using Link = std::unique_ptr<Node>;
  Link root_;
  static int h(const Link& n) { return n ? n->height : 0; }
  static void fix(Link& n) { n->height = 1 + std::max(h(n->left), h(n->right)); }
  static Link liftRight(Link x) {
    Link y = std::move(x->right);
    x->right = std::move(y->left);
    fix(x);
    y->left = std::move(x);
    fix(y);
    return y;
  }
  static Link liftLeft(Link x) {
    Link y = std::move(x->left);
    x->left = std::move(y->right);
    fix(x);
    y->right = std::move(x);
    fix(y);
    return y;
  }
  static Link insert(Link n, std::int32_t key) {
    if (!n) {
      n = std::make_unique<Node>();
      n->key = key;
      return n;
    }
    if (key == n->key) return n;
    if (key < n->key)
      n->left = insert(std::move(n->left), key);
    else
      n->right = insert(std::move(n->right), key);
    fix(n);
    int balance = h(n->right) - h(n->left);
    if (balance > 1) {
      if (h(n->right->left) > h(n->right->right)) n->right = liftLeft(std::move(n->right));
      return liftRight(std::move(n));
    }
    if (balance < -1) {
      if (h(n->left->right) > h(n->left->left)) n->left = liftRight(std::move(n->left));
      return liftLeft(std::move(n));
    }
    return n;
  }
  static std::string shape(const Node* n) {
    if (n == nullptr) return "-";
    if (!n->left && !n->right) return std::to_string(n->key);
    return std::to_string(n->key) + "(" + shape(n->left.get()) + "," + shape(n->right.get()) + ")";
  }
};

} // namespace reference
