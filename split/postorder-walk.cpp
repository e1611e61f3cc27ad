// postorder-walk: draws the tree sideways, then lists its keys in post-order
// and ends the line with the smallest largest piece that cutting out one node
// leaves.
//
// Reads a count-prefixed list of keys into an unbalanced search tree that
// ignores repeated keys. Cutting out a node leaves its left subtree, its right
// subtree and the rest of the tree above it; the node's largest piece is the
// biggest of the three, counted against the count N of keys read.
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
Draws the tree sideways, then lists its keys in post-order and ends the line
with the smallest largest piece left by cutting out one node.
Reads a count N, then N keys, into an unbalanced search tree (a repeated key is
ignored). The drawing has the root at the left margin, one tab per level,
larger keys above smaller ones and "~" for every empty link.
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
