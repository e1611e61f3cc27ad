// split-twochild. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The keys go into an unbalanced search tree by root-returning insertion, a
// repeated key to the right of its equal, so every key read is a node. A
// post-order walk counts both subtrees of every node afresh and skips the nodes
// without two children; the upper piece is N less the node's subtree. The
// running minimum starts at N - 1, above the largest piece a two-child node can
// have (N - 2), so it is printed unchanged when there is no such node. The keys
// that reach the minimum are kept in a table that is emptied whenever the
// minimum drops.
#include <cstdint>

#include "toolkit/bst.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"
#include "toolkit/walks.hpp"

struct TreeNode {
  std::int32_t key;
  TreeNode* left;
  TreeNode* right;
};

static tk::NodePool<TreeNode> nodes;

std::int64_t max(std::int64_t a, std::int64_t b) { return a > b ? a : b; }

TreeNode* noviCvor(std::int32_t key) { return tk::initLeaf(nodes.allocate(), key); }

// Root-returning insertion; a repeated key goes to the right of its equal.
TreeNode* ubaci(TreeNode* koren, std::int32_t key) {
  return tk::insertInto<tk::Equal::Right>(koren, key, noviCvor);
}

std::int32_t brojCvorova(const TreeNode* cvor) {
  return static_cast<std::int32_t>(tk::countNodes(cvor));
}

// Appends a key to the result list, which grows as needed.
void dodajCvor(tk::Table<std::int32_t>& rezultat, std::int32_t key) { rezultat.push(key); }

// Post-order walk over the two-child nodes: keeps the smallest largest piece
// in `minimum` and, in `rezultat`, the keys that reach it, emptied whenever
// the minimum drops. The tree holds `n` nodes; subtrees are counted anew.
void iskljuci(TreeNode* koren, std::int64_t& minimum, tk::Table<std::int32_t>& rezultat,
              std::int32_t n) {
  tk::postOrder(koren, [&](const TreeNode* cvor) {
    std::int32_t levo = brojCvorova(cvor->left);
    std::int32_t desno = brojCvorova(cvor->right);
    std::int64_t gore = std::int64_t{n} - brojCvorova(cvor);
    if (levo == 0 || desno == 0) return;
    std::int64_t deo = max(max(levo, desno), gore);
    if (deo > minimum) return;
    if (deo < minimum) rezultat.clear();
    minimum = deo;
    dodajCvor(rezultat, cvor->key);
  });
}

// What --help prints.
static constexpr tk::Usage usage{"split-twochild", R"(
The split question asked of the nodes with two children only.
Reads a count N, then N keys, into an unbalanced search tree (a repeated key
goes to the right). Prints the smallest largest piece among the nodes with two
children (N - 1 when there is none), then the keys of those nodes that reach
it, in post-order, each followed by a space, and a line end.
Example: echo 6 8 15 11 17 3 1 | split-twochild   prints "3" and "15 8 ".
Slow by design: subtrees are counted again for every node, and sorted keys
build a chain, so sorted input costs time quadratic in N.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  TreeNode* koren = nullptr;
  std::int32_t n = tk::readCountedList([&](std::int32_t key) { koren = ubaci(koren, key); });

  // A two-child node's largest piece is at most n - 2, so n - 1 stays only
  // when there is none.
  std::int64_t minimum = std::int64_t{n} - 1;
  tk::Table<std::int32_t> rezultat;
  iskljuci(koren, minimum, rezultat, n);

  tk::out.print(minimum, '\n');
  for (std::int32_t key : rezultat) tk::out.print(key, ' ');
  tk::out.put('\n');
  return 0;
}
