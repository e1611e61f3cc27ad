// split-scan. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The keys go into an unbalanced search tree by link-rewriting insertion, a
// repeated key to the right of its equal. A pre-order scan counts, for every
// node, its three pieces afresh: the reach of its left and right links and, for
// the piece above it, the reach of the root, each count stopping at any node
// with the node's key. The largest piece is folded into the running value: a
// positive one replaces 0 or a larger value, so the result does not depend on
// the order of the scan. The listing then scans the subtree of every node
// again, from a value of 0, and prints the nodes whose own scan gives the same
// value. Before the scans the records are laid out in pre-order, the order
// every count walks them in (toolkit/preorder_layout.hpp): the tree, its
// nodes and every visit stay as they are, each visit only reaches the next
// record in memory more often.
#include <cstdint>

#include "toolkit/bst.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"
#include "toolkit/preorder_layout.hpp"
#include "toolkit/walks.hpp"

struct TreeNode {
  std::int32_t key;
  TreeNode* left;
  TreeNode* right;
};

static tk::NodePool<TreeNode> nodes;

TreeNode* noviCvor(std::int32_t key) { return tk::initLeaf(nodes.allocate(), key); }

// Link-rewriting insertion; a repeated key goes to the right of its equal.
void dodaj(TreeNode** koren, std::int32_t key) {
  tk::insertAt<tk::Equal::Right>(koren, key, noviCvor);
}

// Adds to `*brojac` the nodes reachable from the link without entering a node
// whose key is `stop`.
void prebrojCvorove(const TreeNode* cvor, std::int32_t stop, std::int32_t* brojac) {
  *brojac += static_cast<std::int32_t>(tk::countAvoiding(cvor, stop));
}

// Pre-order scan: for every node, L, R and U are counted afresh (U from the
// root) and their largest, P, is folded into `*vrednost`: a positive P
// replaces a running value of 0 or a larger one. A node whose pieces are all
// 0 leaves the value alone, so the result does not depend on the order.
void _najmanjiBrojCvorova(TreeNode* cvor, std::int32_t* vrednost, const TreeNode* koren) {
  tk::preOrder(cvor, [&](TreeNode* n) {
    std::int32_t levo = 0, desno = 0, gore = 0;
    prebrojCvorove(n->left, n->key, &levo);
    prebrojCvorove(n->right, n->key, &desno);
    prebrojCvorove(koren, n->key, &gore);
    std::int32_t deo = levo > desno ? levo : desno;
    if (gore > deo) deo = gore;
    if (deo > 0 && (*vrednost == 0 || deo < *vrednost)) *vrednost = deo;
  });
}

// Pre-order listing: prints every node whose own subtree, scanned from a
// fresh value of 0, folds to `vrednost`.
void _cvoroZaIskljucivanje(TreeNode* cvor, std::int32_t vrednost, const TreeNode* koren) {
  tk::preOrder(cvor, [&](TreeNode* n) {
    std::int32_t svoja = 0;
    _najmanjiBrojCvorova(n, &svoja, koren);
    if (svoja == vrednost) tk::out.print(n->key, ' ');
  });
}

// What --help prints.
static constexpr tk::Usage usage{"split-scan", R"(
The split question, node by node, with every piece counted afresh.
Reads a count N, then N keys, into an unbalanced search tree (a repeated key
goes to the right). A node's pieces are counted from its two children and, for
the piece above it, from the root, each count stopping at any node with the
node's key. Prints the smallest positive largest piece (0 when none is
positive) on one line, then, in pre-order, the keys of the nodes whose own
subtree gives the same value, each followed by a space, with no line end.
Example: echo 4 10 5 15 12 | split-scan   prints "2" and "10 15 ".
Slow by design: the piece above a node is counted from the root, and every
node's subtree is scanned again for the listing: time grows as N^2 log N on
random keys and as N^3 on sorted keys (a chain).
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  TreeNode* koren = nullptr;
  tk::readCountedList([&](std::int32_t key) { dodaj(&koren, key); });
  tk::layOutPreOrder<tk::Equal::Right>(&koren);

  std::int32_t vrednost = 0;
  _najmanjiBrojCvorova(koren, &vrednost, koren);
  tk::out.print(vrednost, '\n');
  _cvoroZaIskljucivanje(koren, vrednost, koren);
  return 0;
}
