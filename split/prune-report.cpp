// prune-report. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The keys go into an unbalanced search tree by root-returning insertion, a
// repeated key to the left of its equal. The drawing is the toolkit's sideways
// walk with five spaces a level. The pruning is one post-order fold that yields
// the remaining nodes of each subtree; it runs twice, first only to count, then
// to print the pruned keys as they are decided.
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

// Root-returning insertion that makes its own node; a repeated key goes to
// the left of its equal.
TreeNode* createNode(TreeNode* root, std::int32_t key) {
  return tk::insertInto<tk::Equal::Left>(
      root, key, [](std::int32_t k) { return tk::initLeaf(nodes.allocate(), k); });
}

// Reads the count and the keys and builds the tree; a list that ends early
// builds the tree of the keys read.
TreeNode* form() {
  TreeNode* root = nullptr;
  tk::readCountedList([&](std::int32_t key) { root = createNode(root, key); });
  return root;
}

// Space display, five spaces a level.
void printTree(TreeNode* node, std::int32_t indent) { tk::drawSidewaysSpaced(node, indent); }

// The number of nodes under the link that remain after pruning, in
// post-order: a node stays while it and the remaining nodes below it number at
// most two, and is pruned otherwise. `pruned` hears of each pruned node as it
// is decided.
template <class Pruned> std::int64_t remaining(TreeNode* node, Pruned&& pruned) {
  return tk::foldPostOrder(node, std::int64_t{0},
                           [&](const TreeNode* n, std::int64_t l, std::int64_t r) {
                             if (l + r + 1 <= 2) return l + r + 1;
                             pruned(n);
                             return l + r;
                           });
}

// Remaining count, without output.
std::int64_t countNode(TreeNode* node) {
  return remaining(node, [](const TreeNode*) {});
}

// Remaining count, printing the key of every pruned node.
std::int64_t removeNode(TreeNode* node) {
  return remaining(node, [](const TreeNode* n) { tk::out.print(n->key, ' '); });
}

// What --help prints.
static constexpr tk::Usage usage{"prune-report", R"(
Draws the tree sideways, then prunes it bottom-up and reports what remains.
Reads a count N, then N keys, into an unbalanced search tree (a repeated key
goes to the left). The drawing indents five spaces per level and starts every
line with a line end. Walking in post-order, every node with at least two
remaining nodes below it is pruned; the nodes below a pruned node still count
for the nodes above it. Prints how many nodes remain (after a lone root as
"01"), then the pruned keys, each followed by a space, and a line end.
Example: echo 7 4 2 6 1 3 5 7 | prune-report   ends with "4" and "2 6 4 ".
Slow by design: sorted keys build a chain, which costs time quadratic in N and
draws a picture quadratic in N (2*10^4 sorted keys: 2 GB).
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  TreeNode* root = form();
  printTree(root, 0);
  tk::out.put('\n');
  // A lone root is announced with a 0 in front of its count.
  if (root != nullptr && root->left == nullptr && root->right == nullptr) tk::out.put('0');
  tk::out.print(countNode(root), '\n');
  removeNode(root);
  tk::out.put('\n');
  return 0;
}
