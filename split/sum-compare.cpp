// sum-compare. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The keys go into an unbalanced search tree by link-rewriting insertion, a
// repeated key to the right of its equal. A pre-order walk sums both subtrees
// of every node afresh, in 64 bits, so that no sum of 32-bit keys can overflow.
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

TreeNode* kreirajCvor(std::int32_t key) { return tk::initLeaf(nodes.allocate(), key); }

// Iterative insertion; a repeated key goes to the right of its equal.
void dodajUStablo(TreeNode** koren, std::int32_t key) {
  tk::insertAt<tk::Equal::Right>(koren, key, kreirajCvor);
}

// Sum of the keys in the subtree, in 64 bits; 0 for an empty link.
std::int64_t suma(const TreeNode* cvor) { return tk::sumKeys(cvor); }

// Pre-order: prints each node whose left sum is smaller than its right sum;
// both sums are computed afresh for every node.
void pronadji(TreeNode* koren) {
  tk::preOrder(koren, [](const TreeNode* cvor) {
    if (suma(cvor->left) < suma(cvor->right)) tk::out.print(cvor->key, ' ');
  });
}

// What --help prints.
static constexpr tk::Usage usage{"sum-compare", R"(
The nodes whose left subtree sums below their right subtree.
Reads a count N, then N keys, into an unbalanced search tree (a repeated key
goes to the right). Prints, in pre-order, the key of every node whose left
subtree holds a smaller sum of keys than its right subtree (an empty subtree
sums to 0; sums are exact), each followed by a space, and a line end.
Example: echo 3 0 -5 -1 | sum-compare   prints "0 ".
Slow by design: sums are computed again for every node, and sorted keys build
a chain, so sorted input costs time quadratic in N.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  TreeNode* koren = nullptr;
  tk::readCountedList([&](std::int32_t key) { dodajUStablo(&koren, key); });
  pronadji(koren);
  tk::out.put('\n');
  return 0;
}
