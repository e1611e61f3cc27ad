// What each program should print for a list, worked out on the reference trees
// or without a tree, by slow, direct means. The randomised comparisons run the
// programs on generated lists against these; the program fuzz targets run the
// programs' own code on fuzzed input against them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/random_inputs.hpp"
#include "support/reference_trees.hpp"

namespace expected {

using random_input::CountedList;
using reference::PlainTree;
using reference::Repeat;

namespace detail {
inline std::string joined(const PlainTree& tree, const std::vector<int>& nodes) {
  std::string text;
  for (int v : nodes) text += std::to_string(tree.key(v)) + " ";
  return text;
}
inline std::int64_t distance(std::int64_t a, std::int64_t b) { return a < b ? b - a : a - b; }
} // namespace detail

// ---- Count-prefixed lists: the split programs.

// postorder-walk: the drawing, the keys in post-order, and a brute-force split
// answer: every node's three pieces, the upper one being what the count leaves
// outside the node's subtree.
inline std::string postorderWalk(const CountedList& list) {
  PlainTree t(list.keys, Repeat::Ignored);
  std::string text = t.drawTabs(" ");
  std::int64_t best = t.root() == PlainTree::none ? 0 : list.count;
  for (int v : t.postOrder(t.root())) {
    text += t.text(v) + " ";
    best = std::min(best,
                    std::max({t.count(t.left(v)), t.count(t.right(v)), list.count - t.count(v)}));
  }
  return text + std::to_string(best) + "\n";
}

inline std::string pruneReport(const CountedList& list) {
  PlainTree t(list.keys, Repeat::Left);
  std::string text = t.drawSpaces() + "\n";
  if (t.root() != PlainTree::none && t.leaf(t.root())) text += "0";
  std::vector<std::int64_t> remaining(static_cast<std::size_t>(t.size()));
  std::string pruned;
  for (int v : t.postOrder(t.root())) {
    std::int64_t below = 0;
    for (int c : {t.left(v), t.right(v)})
      if (c != PlainTree::none) below += remaining[static_cast<std::size_t>(c)];
    bool prune = below >= 2;
    remaining[static_cast<std::size_t>(v)] = prune ? below : below + 1;
    if (prune) pruned += t.text(v) + " ";
  }
  std::int64_t total = t.root() == PlainTree::none ? 0 : remaining[0];
  return text + std::to_string(total) + "\n" + pruned + "\n";
}

// leaf-depth: the drawing, the depth of the deepest leaf, and the deepest
// leaves from right to left.
inline std::string leafDepth(const CountedList& list) {
  PlainTree t(list.keys, Repeat::Right);
  int deepest = -1;
  for (int v : t.preOrder(t.root()))
    if (t.leaf(v)) deepest = std::max(deepest, t.depth(v));
  std::string text = t.drawTabs(" \n") + std::to_string(deepest) + " \n";
  std::vector<int> order = t.preOrder(t.root());
  for (auto it = order.rbegin(); it != order.rend(); ++it)
    if (t.leaf(*it) && t.depth(*it) == deepest) text += t.text(*it);
  return text;
}

inline std::string treeShow(const CountedList& list) {
  return PlainTree(list.keys, Repeat::Ignored).drawTabs("");
}

// tree-show-short reads one key fewer than its count.
inline std::string treeShowShort(const CountedList& list) {
  std::vector<std::int32_t> keys = list.keys;
  std::int64_t reads = std::max<std::int64_t>(list.written - 1, 0);
  if (static_cast<std::int64_t>(keys.size()) > reads) keys.resize(static_cast<std::size_t>(reads));
  return PlainTree(keys, Repeat::Right).drawTabs("\n");
}

// split-report: each node's pieces are the parts the tree, taken as a graph,
// falls into when the node is cut out; the part above also holds the repeated
// keys the tree ignored, since the count stands for the size of the tree.
inline std::string splitReport(const CountedList& list) {
  PlainTree tree(list.keys, Repeat::Ignored);
  std::map<std::int32_t, std::int64_t> pieces;
  std::int64_t best = list.count;
  for (int v : tree.inOrder(tree.root())) {
    auto [left, right, above] = tree.pieces(v);
    std::int64_t piece = std::max({left, right, above + (list.count - tree.size())});
    pieces[tree.key(v)] = piece;
    best = std::min(best, piece);
  }
  std::string text = std::to_string(best) + "\n";
  for (auto [key, piece] : pieces)
    if (piece == best) text += std::to_string(key) + " ";
  return text + "\n";
}

// split-solve: the smallest largest piece (one more than the count for an
// empty tree) and, in ascending order, the keys that reach it.
inline std::string splitSolve(const CountedList& list) {
  PlainTree tree(list.keys, Repeat::Ignored);
  std::vector<std::int64_t> largest(static_cast<std::size_t>(tree.size()));
  std::int64_t best = list.count + 1;
  for (int v = 0; v < tree.size(); ++v) {
    auto p = tree.pieces(v);
    largest[static_cast<std::size_t>(v)] = std::max({p[0], p[1], p[2]});
    best = std::min(best, largest[static_cast<std::size_t>(v)]);
  }
  std::vector<int> reaching;
  for (int v : tree.inOrder(tree.root()))
    if (largest[static_cast<std::size_t>(v)] == best) reaching.push_back(v);
  return std::to_string(best) + "\n" + detail::joined(tree, reaching);
}

// split-scan: pieces are counts that stop at any node with the cut node's
// key; a subtree folds to the smallest positive largest piece in it, or 0.
// Each node's largest piece is counted once, and each subtree's fold taken
// from its nodes' pieces.
inline std::string splitScan(const CountedList& list) {
  PlainTree tree(list.keys, Repeat::Right);
  std::vector<std::int64_t> piece(static_cast<std::size_t>(tree.size()));
  for (int v = 0; v < tree.size(); ++v)
    piece[static_cast<std::size_t>(v)] = std::max({tree.reachAvoiding(tree.left(v), tree.key(v)),
                                                   tree.reachAvoiding(tree.right(v), tree.key(v)),
                                                   tree.reachAvoiding(tree.root(), tree.key(v))});
  auto fold = [&](int top) {
    std::int64_t value = 0;
    for (int v : tree.preOrder(top)) {
      const std::int64_t p = piece[static_cast<std::size_t>(v)];
      if (p > 0 && (value == 0 || p < value)) value = p;
    }
    return value;
  };
  const std::int64_t value = fold(tree.root());
  std::vector<int> selected;
  for (int v : tree.preOrder(tree.root()))
    if (fold(v) == value) selected.push_back(v);
  return std::to_string(value) + "\n" + detail::joined(tree, selected);
}

// split-twochild: the smallest largest piece among the two-child nodes (one
// less than the count when there is none), then the nodes that reach it in
// post-order. A two-child node's pieces are found by searching the tree as a
// graph.
inline std::string splitTwochild(const CountedList& list) {
  PlainTree tree(list.keys, Repeat::Right);
  std::int64_t best = list.count - 1;
  auto largest = [&](int v) {
    auto p = tree.pieces(v);
    return std::max({p[0], p[1], p[2]});
  };
  for (int v = 0; v < tree.size(); ++v)
    if (tree.twoChildren(v)) best = std::min(best, largest(v));
  std::string text = std::to_string(best) + "\n";
  for (int v : tree.postOrder(tree.root()))
    if (tree.twoChildren(v) && largest(v) == best) text += std::to_string(tree.key(v)) + " ";
  return text + "\n";
}

// split-branching: the biggest child subtree of any two-child node (0 when
// there is none), then every two-child node in post-order, one per line.
inline std::string splitBranching(const CountedList& list) {
  PlainTree tree(list.keys, Repeat::Right);
  std::int64_t best = 0;
  std::string keys;
  for (int v : tree.postOrder(tree.root())) {
    if (!tree.twoChildren(v)) continue;
    auto p = tree.pieces(v);
    best = std::max({best, p[0], p[1]});
    keys += std::to_string(tree.key(v)) + "\n";
  }
  return std::to_string(best) + "\n" + keys;
}

// sum-compare: in pre-order, every node whose left subtree sums below its
// right one.
inline std::string sumCompare(const CountedList& list) {
  PlainTree tree(list.keys, Repeat::Right);
  std::string text;
  for (int v : tree.preOrder(tree.root()))
    if (tree.sum(tree.left(v)) < tree.sum(tree.right(v))) text += std::to_string(tree.key(v)) + " ";
  return text + "\n";
}

// node-count: every key read is a node.
inline std::string nodeCount(const CountedList& list) {
  return "Broj cvorova je: " + std::to_string(list.keys.size()) + "Maks: 3\nKraj programa";
}

// tree-inorder: the distinct keys, smallest first.
inline std::string treeInorder(const CountedList& list) {
  std::string text;
  for (std::int32_t k : std::set<std::int32_t>(list.keys.begin(), list.keys.end()))
    text += std::to_string(k) + " ";
  return text;
}

// ---- Zero-terminated lists of measurements (never 0 themselves).

// avl-inorder: the distinct measurements, sorted.
inline std::string avlInorder(const std::vector<std::int32_t>& list) {
  std::string text;
  for (std::int32_t x : std::set<std::int32_t>(list.begin(), list.end()))
    text += std::to_string(x) + " ";
  return text + "\n";
}

// avl-show: the drawing of the reference AVL tree.
inline std::string avlShow(const std::vector<std::int32_t>& list) {
  reference::Avl tree;
  for (auto x : list) tree.insert(x);
  return tree.plain().drawTabs("");
}

// avl-show-extremes: the drawing, then the reference root after every
// measurement with the nearest earlier root key by brute force.
inline std::string avlShowExtremes(const std::vector<std::int32_t>& list) {
  reference::Avl tree;
  std::vector<std::int32_t> roots;
  for (auto x : list) {
    tree.insert(x);
    roots.push_back(tree.path(x).front());
  }
  std::string text = tree.plain().drawTabs(" ");
  for (std::size_t i = 0; i < roots.size(); ++i) {
    std::int32_t answer = i == 0 ? 0 : roots[0];
    for (std::size_t j = 0; j < i; ++j)
      if (std::llabs(std::int64_t{roots[j]} - roots[i]) <
          std::llabs(std::int64_t{answer} - roots[i]))
        answer = roots[j];
    text += std::to_string(answer) + " ";
  }
  return text;
}

// nearest-capped: the neighbours of each measurement in an ordered set of the
// earlier ones: the nearer of the two if it is less than 10000 away (the
// smaller on a tie), -1 otherwise.
inline std::string nearestCapped(const std::vector<std::int32_t>& list) {
  std::set<std::int64_t> earlier;
  std::string out;
  for (std::int32_t x : list) {
    std::int64_t answer = earlier.empty() ? 0 : -1;
    std::int64_t best = 10000;
    auto above = earlier.lower_bound(x);
    if (above != earlier.begin() && x - *std::prev(above) < best) {
      answer = *std::prev(above);
      best = x - answer;
    }
    if (above != earlier.end() && *above - x < best) answer = *above;
    out += std::to_string(answer) + " ";
    earlier.insert(x);
  }
  return out + "\n";
}

// nearest-descent: every answer is an earlier measurement at the smallest
// distance (brute force), and of two equally near, the one a textbook AVL tree
// of the earlier measurements puts first on the search path.
inline std::string nearestDescent(const std::vector<std::int32_t>& list) {
  using detail::distance;
  reference::Avl tree;
  std::vector<std::int32_t> earlier;
  std::string out;
  for (std::int32_t x : list) {
    std::int64_t answer = 0;
    if (!earlier.empty()) {
      std::vector<std::int32_t> path = tree.path(x);
      answer = path.front();
      for (std::int32_t k : path)
        if (distance(k, x) < distance(answer, x)) answer = k;
      std::int64_t nearest = distance(earlier.front(), x);
      for (std::int32_t e : earlier) nearest = std::min(nearest, distance(e, x));
      if (distance(answer, x) != nearest) return "the path misses the nearest measurement";
    }
    out += std::to_string(answer) + "  ";
    tree.insert(x);
    earlier.push_back(x);
  }
  return out + "\n";
}

// nearest-lines: for each measurement, the nearest earlier one; of two equally
// near, the one nearer the root of the reference AVL tree of the distinct
// earlier measurements.
inline std::string nearestLines(const std::vector<std::int32_t>& list) {
  reference::Avl tree;
  std::map<std::int32_t, int> depth; // of each key in the tree
  std::string text;
  for (std::int32_t x : list) {
    std::int64_t best = -1;
    std::int32_t answer = 0;
    for (const auto& [key, keyDepth] : depth) {
      std::int64_t d = std::llabs(std::int64_t{key} - x);
      if (best < 0 || d < best || (d == best && keyDepth < depth[answer])) {
        best = d;
        answer = key;
      }
    }
    text += std::to_string(answer) + "\n";
    tree.insert(x);
    const reference::PlainTree plain = tree.plain();
    depth.clear();
    for (int v : plain.preOrder(plain.root())) depth[plain.key(v)] = plain.depth(v);
  }
  return text;
}

// nearest-list (and nearest-traverse, with a line end after it): the nearest
// earlier value of each one (of two equally near, the smaller), each followed
// by a space; 0 for the first.
inline std::string nearestEarlier(const std::vector<std::int32_t>& list) {
  std::string text;
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::int64_t best = -1, answer = 0;
    for (std::size_t j = 0; j < i; ++j) {
      std::int64_t d = std::llabs(std::int64_t{list[i]} - list[j]);
      if (best < 0 || d < best || (d == best && list[j] < answer)) {
        best = d;
        answer = list[j];
      }
    }
    text += std::to_string(answer) + " ";
  }
  return text;
}

// occurrence-gaps, on its whole list (whose first number may be 0): the
// running minimum and the set of measurements seen give each answer, the
// smallest of 0, the minimum so far minus the measurement, and the
// measurement itself when it is a repeat.
inline std::string occurrenceGaps(const std::vector<std::int32_t>& list) {
  if (list.size() < 2) return "\n";
  std::set<std::int32_t> seen{list[0]};
  std::int64_t smallest = list[0];
  std::string out = "0 ";
  for (std::size_t i = 1; i < list.size(); ++i) {
    const std::int64_t x = list[i];
    const bool repeat = !seen.insert(list[i]).second;
    smallest = std::min(smallest, x);
    std::int64_t answer = std::min<std::int64_t>(0, smallest - x);
    if (repeat) answer = std::min(answer, x);
    out += std::to_string(answer) + " ";
  }
  return out;
}

// unique-five: the first five distinct measurements, in the order of their
// first occurrence.
inline std::string uniqueFive(const std::vector<std::int32_t>& list) {
  std::vector<std::int32_t> distinct;
  for (auto v : list)
    if (std::find(distinct.begin(), distinct.end(), v) == distinct.end()) distinct.push_back(v);
  std::string text = list.empty() ? "\n" : "";
  for (std::size_t i = 0; i < distinct.size() && i < 5; ++i)
    text += std::to_string(distinct[i]) + " ";
  return text;
}

} // namespace expected
