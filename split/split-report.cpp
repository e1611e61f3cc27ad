// split-report. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The keys go into an unbalanced search tree by iterative insertion. An
// in-order walk visits the nodes in ascending key order; at each node both
// subtrees are counted afresh and the upper piece is what the count N leaves
// outside the node and its subtrees, so keys the tree ignored as repeats count
// there. Each node's piece and key go into two tables, one entry per node,
// sized before the walk: the keys that reach the smallest piece are printed
// from them, in the order the walk recorded them.
#include <cstdint>

#include "toolkit/bst.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"

struct TreeNode {
  std::int32_t key;
  TreeNode* left;
  TreeNode* right;
};

static tk::NodePool<TreeNode> nodes;

std::int32_t max(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

TreeNode* noviCvor(std::int32_t key) { return tk::initLeaf(nodes.allocate(), key); }

// Iterative insertion; a key already in the tree is ignored.
void dodajCvor(TreeNode** koren, std::int32_t key) {
  tk::insertAt<tk::Equal::Ignored>(koren, key, noviCvor);
}

std::int32_t izbrojiCvorove(const TreeNode* cvor) {
  return static_cast<std::int32_t>(tk::countNodes(cvor));
}

// The node's largest piece when the tree counts n nodes; the subtrees are
// counted anew on every call.
std::int32_t cvoroviPrekinutaVeza(const TreeNode* cvor, std::int32_t n) {
  std::int32_t levo = izbrojiCvorove(cvor->left);
  std::int32_t desno = izbrojiCvorove(cvor->right);
  std::int64_t gore = std::int64_t{n} - 1 - levo - desno;
  return static_cast<std::int32_t>(gore > max(levo, desno) ? gore : max(levo, desno));
}

// In-order walk: records every node's largest piece and key, in ascending key
// order, and keeps the smallest piece seen in `minimum`.
void vrednosti(TreeNode* koren, std::int32_t n, tk::Table<std::int32_t>& delovi,
               tk::Table<std::int32_t>& kljucevi, std::int32_t& minimum) {
  tk::inOrder(koren, [&](const TreeNode* cvor) {
    std::int32_t deo = cvoroviPrekinutaVeza(cvor, n);
    if (deo < minimum) minimum = deo;
    delovi.push(deo);
    kljucevi.push(cvor->key);
  });
}

// What --help prints.
static constexpr tk::Usage usage{"split-report", R"(
Which node, cut out of the tree, leaves the largest remaining piece smallest?
Reads a count N, then N keys, into an unbalanced search tree (a repeated key is
ignored). Cutting out a node leaves its left subtree, its right subtree and the
rest of the tree above it (N less the node and its subtrees, so ignored
repeats count there); its largest piece is the biggest of the three. Prints the
smallest largest piece (N for an empty tree) on one line, then the keys of the
nodes that reach it, ascending, each followed by a space, and a line end.
Example: echo 7 4 2 6 1 3 5 7 | split-report   prints "3" and "4 ".
Slow by design: subtrees are counted again for every node, and sorted keys
build a chain, so sorted input costs time quadratic in N.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  TreeNode* koren = nullptr;
  std::int32_t n = tk::readCountedList([&](std::int32_t key) { dodajCvor(&koren, key); });

  // Both tables hold exactly one entry per node.
  tk::Table<std::int32_t> delovi;
  tk::Table<std::int32_t> kljucevi;
  std::size_t cvorova = static_cast<std::size_t>(izbrojiCvorove(koren));
  if (!delovi.reserve(cvorova) || !kljucevi.reserve(cvorova)) tk::outOfMemory();

  std::int32_t minimum = n;
  vrednosti(koren, n, delovi, kljucevi, minimum);

  tk::out.print(minimum, '\n');
  for (std::size_t i = 0; i < delovi.size(); ++i)
    if (delovi[i] == minimum) tk::out.print(kljucevi[i], ' ');
  tk::out.put('\n');
  return 0;
}
