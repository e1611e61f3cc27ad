// Reference trees for the tests, sharing no code with the toolkit: a plain
// search tree kept as index links, with slow, simple answers to every question
// the programs ask of it; a textbook AVL tree; and an invariant checker that
// measures depths itself.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace reference {

// Where a key equal to one met on the way down goes.
enum class Repeat { Ignored, Right, Left };

// A plain search tree built by inserting keys one by one, kept as index links.
class PlainTree {
public:
  static constexpr int none = -1;

  PlainTree(const std::vector<std::int32_t>& keys, Repeat repeat) {
    for (std::int32_t k : keys) add(k, repeat);
  }

  int size() const { return static_cast<int>(key_.size()); }
  int root() const { return key_.empty() ? none : 0; }
  std::int32_t key(int v) const { return key_[at(v)]; }
  std::string text(int v) const { return std::to_string(key(v)); }
  int left(int v) const { return left_[at(v)]; }
  int right(int v) const { return right_[at(v)]; }
  bool twoChildren(int v) const { return left(v) != none && right(v) != none; }
  bool leaf(int v) const { return left(v) == none && right(v) == none; }
  // Number of links from the root down to `v`.
  int depth(int v) const { return parent_[at(v)] == none ? 0 : 1 + depth(parent_[at(v)]); }

  // Nodes in the subtree of `v`.
  std::int64_t count(int v) const { return v == none ? 0 : 1 + count(left(v)) + count(right(v)); }
  std::int64_t sum(int v) const { return v == none ? 0 : key(v) + sum(left(v)) + sum(right(v)); }

  // The sizes of the parts the tree falls into when `v` is cut out: the part
  // hanging from its left link, from its right link, and from its parent,
  // each found by a breadth-first search of the tree as a graph.
  std::array<std::int64_t, 3> pieces(int v) const {
    return {part(left(v), v), part(right(v), v), part(parent_[at(v)], v)};
  }

  // Nodes reachable downwards from `from` without entering one keyed `stop`.
  std::int64_t reachAvoiding(int from, std::int32_t stop) const {
    if (from == none || key(from) == stop) return 0;
    return 1 + reachAvoiding(left(from), stop) + reachAvoiding(right(from), stop);
  }

  std::vector<int> preOrder(int v) const { return walk(v, 0); }
  std::vector<int> inOrder(int v) const { return walk(v, 1); }
  std::vector<int> postOrder(int v) const { return walk(v, 2); }

  // The sideways drawing by the textbook recursion: right subtree first, one
  // tab per level, "~" for an empty link, `keyEnd` after each key.
  std::string drawTabs(const std::string& keyEnd) const {
    std::string text;
    tabs(root(), 0, keyEnd, text);
    return text;
  }
  // The drawing with five spaces per level, each line started by a line end.
  std::string drawSpaces() const {
    std::string text;
    spaces(root(), 0, text);
    return text;
  }

private:
  static std::size_t at(int v) { return static_cast<std::size_t>(v); }

  void add(std::int32_t k, Repeat repeat) {
    int from = none;
    bool goLeft = false;
    for (int v = root(); v != none; v = goLeft ? left(v) : right(v)) {
      if (k == key(v) && repeat == Repeat::Ignored) return;
      from = v;
      goLeft = k < key(v) || (k == key(v) && repeat == Repeat::Left);
    }
    key_.push_back(k);
    left_.push_back(none);
    right_.push_back(none);
    parent_.push_back(from);
    if (from != none) (goLeft ? left_ : right_)[at(from)] = size() - 1;
  }

  // The nodes reached from `start` without passing `cut`: a breadth-first
  // search whose queue is the list of nodes reached, each marked with the
  // number of the search that reached it.
  std::int64_t part(int start, int cut) const {
    if (start == none) return 0;
    if (seenBy_.size() != key_.size()) seenBy_.assign(key_.size(), 0);
    const int search = ++searches_;
    reached_.assign(1, start);
    seenBy_[at(start)] = search;
    for (std::size_t next = 0; next < reached_.size(); ++next) {
      const int v = reached_[next];
      for (int w : {left(v), right(v), parent_[at(v)]})
        if (w != none && w != cut && seenBy_[at(w)] != search) {
          seenBy_[at(w)] = search;
          reached_.push_back(w);
        }
    }
    return static_cast<std::int64_t>(reached_.size());
  }

  // `when`: 0 before the children, 1 between them, 2 after them.
  std::vector<int> walk(int v, int when) const {
    std::vector<int> order;
    auto go = [&](auto&& self, int n) -> void {
      if (n == none) return;
      if (when == 0) order.push_back(n);
      self(self, left(n));
      if (when == 1) order.push_back(n);
      self(self, right(n));
      if (when == 2) order.push_back(n);
    };
    go(go, v);
    return order;
  }

  void tabs(int v, int level, const std::string& keyEnd, std::string& out) const {
    const std::string pad(static_cast<std::size_t>(level), '\t');
    if (v == none) {
      out += pad + "~\n";
      return;
    }
    tabs(right(v), level + 1, keyEnd, out);
    out += pad + text(v) + keyEnd;
    tabs(left(v), level + 1, keyEnd, out);
  }
  void spaces(int v, int indent, std::string& out) const {
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    if (v == none) {
      out += "\n" + pad + "~";
      return;
    }
    spaces(right(v), indent + 5, out);
    out += "\n" + pad + text(v) + " ";
    spaces(left(v), indent + 5, out);
  }

  std::vector<std::int32_t> key_;
  std::vector<int> left_, right_, parent_;
  // The searches' scratch space.
  mutable std::vector<int> seenBy_, reached_;
  mutable int searches_ = 0;
};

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
  // Whether the tree under `root` (any record with key, left and right) has
  // this tree's keys in this tree's shape.
  template <class N> bool matches(const N* root) const { return matches(root_.get(), root); }
  // The same tree as a plain one: inserting the keys in pre-order rebuilds
  // exactly this shape.
  PlainTree plain() const {
    std::vector<std::int32_t> keys;
    auto pre = [&](auto&& self, const Node* n) -> void {
      if (n == nullptr) return;
      keys.push_back(n->key);
      self(self, n->left.get());
      self(self, n->right.get());
    };
    pre(pre, root_.get());
    return PlainTree(keys, Repeat::Ignored);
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
  template <class N> static bool matches(const Node* mine, const N* theirs) {
    if (mine == nullptr || theirs == nullptr) return mine == nullptr && theirs == nullptr;
    return mine->key == theirs->key && matches(mine->left.get(), theirs->left) &&
           matches(mine->right.get(), theirs->right);
  }
  static std::string shape(const Node* n) {
    if (n == nullptr) return "-";
    if (!n->left && !n->right) return std::to_string(n->key);
    return std::to_string(n->key) + "(" + shape(n->left.get()) + "," + shape(n->right.get()) + ")";
  }
};

} // namespace reference
