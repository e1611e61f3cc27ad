// split-branching. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The keys go into an unbalanced search tree by link-rewriting insertion, a
// repeated key to the right of its equal. A post-order walk records the key of
// every node with two children, in a table that grows with them, and counts
// both of its child subtrees afresh to keep the largest.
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

std::int32_t max(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

TreeNode* novi(std::int32_t key) { return tk::initLeaf(nodes.allocate(), key); }

// Link-rewriting insertion; a repeated key goes to the right of its equal.
void dodaj(TreeNode** koren, std::int32_t key) { tk::insertAt<tk::Equal::Right>(koren, key, novi); }

std::int32_t brCvorova(const TreeNode* cvor) {
  return static_cast<std::int32_t>(tk::countNodes(cvor));
}

// Post-order walk: records the key of every two-child node and keeps the
// biggest of their child subtrees in `maksimum`; subtrees are counted anew.
void iskljucivanje(TreeNode* koren, tk::Table<std::int32_t>& kljucevi, std::int32_t& broj,
                   std::int32_t& maksimum) {
  tk::postOrder(koren, [&](const TreeNode* cvor) {
    if (cvor->left == nullptr || cvor->right == nullptr) return;
    ++broj;
    kljucevi.push(cvor->key);
    std::int32_t vrednost = max(brCvorova(cvor->left), brCvorova(cvor->right));
    if (vrednost > maksimum) maksimum = vrednost;
  });
}

// What --help prints.
static constexpr tk::Usage usage{"split-branching", R"(
The biggest child subtree among the nodes with two children.
Reads a count N, then N keys, into an unbalanced search tree (a repeated key
goes to the right). Prints the size of the largest child subtree of a node with
two children (0 when there is none), then the keys of all nodes with two
children, in post-order, one per line.
Example: echo 7 4 2 6 1 3 5 7 | split-branching
  prints 3, 2, 6 and 4 on four lines.
Slow by design: sorted keys build a chain, so sorted input costs time quadratic
in N.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  TreeNode* koren = nullptr;
  tk::readCountedList([&](std::int32_t key) { dodaj(&koren, key); });

  std::int32_t broj = 0;
  std::int32_t maksimum = 0;
  tk::Table<std::int32_t> kljucevi; // grows with the two-child nodes
  iskljucivanje(koren, kljucevi, broj, maksimum);

  tk::out.print(maksimum, '\n');
  for (std::int32_t i = 0; i < broj; ++i)
    tk::out.print(kljucevi[static_cast<std::size_t>(i)], '\n');
  return 0;
}
