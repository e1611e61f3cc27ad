// The three split answers against each other and against a brute-force one.
// On random lists of distinct keys, split-report and split-solve name the same
// smallest largest piece and the same keys, and split-scan's first line is
// that piece too. On any list (repeats, negative counts, early ends),
// split-solve and split-scan match answers worked out on a plain tree whose
// pieces are found by searching it as a graph.
#include <cstdint>
#include <random>
#include <string>

#include "support/comparison.hpp"
#include "support/random_inputs.hpp"
#include "support/reference_trees.hpp"

namespace {

using reference::PlainTree;

std::string joined(const PlainTree& tree, const std::vector<int>& nodes) {
  std::string text;
  for (int v : nodes) text += std::to_string(tree.key(v)) + " ";
  return text;
}

// split-solve: the smallest largest piece (one more than the count for an
// empty tree) and, in ascending order, the keys that reach it.
std::string splitSolve(const random_input::CountedList& list) {
  PlainTree tree(list.keys, reference::Repeat::Ignored);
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
  return std::to_string(best) + "\n" + joined(tree, reaching);
}

// split-scan: pieces are counts that stop at any node with the cut node's
// key; a subtree folds to the smallest positive largest piece in it, or 0.
// Each node's largest piece is counted once, and each subtree's fold taken
// from its nodes' pieces.
std::string splitScan(const random_input::CountedList& list) {
  PlainTree tree(list.keys, reference::Repeat::Right);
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
  return std::to_string(value) + "\n" + joined(tree, selected);
}

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int round) {
  bool distinct = round % 2 == 0;
  random_input::CountedList list = random_input::countedList(rng, 40, distinct);
  std::string solve = check.run("split-solve", list.input);
  std::string expected = splitSolve(list);
  if (solve != expected) check.fail("split-solve", list.input, expected, solve);
  std::string scan = check.run("split-scan", list.input);
  expected = splitScan(list);
  if (scan != expected) check.fail("split-scan", list.input, expected, scan);
  if (!distinct || list.keys.empty()) return;
  // With distinct keys the three programs agree on any tree: split-report
  // prints the same two lines, with a line end after the keys.
  check.expect("split-report", list.input, solve + "\n");
  std::string firstLine = solve.substr(0, solve.find('\n'));
  if (list.keys.size() >= 2 && scan.substr(0, scan.find('\n')) != firstLine)
    check.fail("split-scan's first line against split-solve's", list.input, firstLine, scan);
}

// The reference searches the whole tree for every piece of every node, and
// split-scan counts the piece above every node of every subtree afresh: its
// work grows with the cube of a chain's length. Both lists are still deeper
// than recursion could go.
void deep(random_input::Comparison& check) {
  for (random_input::Chain shape : random_input::chains) {
    random_input::CountedList list = random_input::chainList(shape, 5000);
    check.expect("split-solve", list.input, splitSolve(list));
    list = random_input::chainList(shape, 1000);
    check.expect("split-scan", list.input, splitScan(list));
  }
}

const random_input::Registered registered{{.name = "split-solve",
                                           .seed = 11,
                                           .rounds = {.full = 300, .sample = 60},
                                           .round = oneRound,
                                           .deep = deep}};

} // namespace
