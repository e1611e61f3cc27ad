// postorder-walk. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The keys go into an unbalanced search tree by root-returning insertion. The
// drawing is the toolkit's sideways walk. A post-order fold then prints each
// key and yields, for every subtree, the smallest largest piece among its
// nodes: at a node the two subtrees are counted afresh, the upper piece is what
// the count N leaves outside them and the node, and the results of the node's
// children take part in the minimum.
#include <cstdint>

#include "toolkit/bst.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/display.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"
#include "toolkit/walks.hpp"

struct TreeNode {
  std::int32_t key;
  TreeNode* left;
  TreeNode* right;
};

static tk::NodePool<TreeNode> nodes;

TreeNode* noviCvor(std::int32_t key) { return tk::initLeaf(nodes.allocate(), key); }

// Root-returning insertion; a key already in the tree is ignored.
TreeNode* dodaj(TreeNode* koren, std::int32_t key) {
  return tk::insertInto<tk::Equal::Ignored>(koren, key, noviCvor);
}

// Indentation of the drawing: `count` tab characters.
void razmak(std::int32_t count) { tk::out.repeat('\t', count); }

// Tab display, each key followed by one space.
void vizuelniPrikaz(TreeNode* cvor, std::int32_t dubina) {
  tk::drawSideways(cvor, dubina, razmak, [](std::int32_t key) { tk::out.print(key, ' '); });
}

// Post-order walk: prints every key below the link, subtrees first. Yields
// the smallest largest piece among the nodes below the link (0 for an empty
// link), each node's subtrees counted anew and the upper piece taken from n.
std::int32_t iskljuciCvor(TreeNode* cvor, std::int32_t n) {
  return tk::foldPostOrder(cvor, std::int32_t{0},
                           [n](const TreeNode* c, std::int32_t levi, std::int32_t desni) {
                             tk::out.print(c->key, ' ');
                             std::int64_t l = tk::countNodes(c->left);
                             std::int64_t r = tk::countNodes(c->right);
                             std::int64_t najveci = std::int64_t{n} - 1 - l - r;
                             if (l > najveci) najveci = l;
                             if (r > najveci) najveci = r;
                             if (c->left != nullptr && levi < najveci) najveci = levi;
                             if (c->right != nullptr && desni < najveci) najveci = desni;
                             return static_cast<std::int32_t>(najveci);
                           });
}

// What --help prints.
static constexpr tk::Usage usage{"postorder-walk", R"(
Draws the tree, then lists its keys in post-order and the best split's piece.
Reads a count N, then N keys, into an unbalanced search tree (a repeated key is
ignored), and draws it sideways: the root at the left margin, one tab per
level, larger keys above smaller ones, a space after each key and "~" for every
empty link. Then, on one line, come the keys in post-order, each followed by a
space, and the smallest largest piece left by cutting out one node (its left
subtree, its right subtree, or N less the node and its subtrees; 0 for an empty
tree), and a line end.
Example: echo 3 2 1 3 | postorder-walk   ends with the line "1 3 2 1".
Slow by design: sorted keys build a chain, which costs time quadratic in N and
draws a picture quadratic in N (2*10^4 sorted keys: 400 MB).
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  TreeNode* koren = nullptr;
  std::int32_t n = tk::readCountedList([&](std::int32_t key) { koren = dodaj(koren, key); });
  vizuelniPrikaz(koren, 0);
  tk::out.print(iskljuciCvor(koren, n), '\n');
  return 0;
}
