// split-solve. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The keys go into an unbalanced search tree by root-returning insertion. A
// post-order walk works out every node's largest piece from three counts that
// stop at the node's key: its left subtree, its right subtree, and the whole
// tree from the root, which leaves out the node and everything below it. The
// piece is kept in the node, so that an in-order walk can print the keys that
// reach the smallest one in ascending order. The minimum starts one above any
// piece, at N + 1, which is what an empty tree prints. Also built as the
// Windows console program split-solve.exe.
#include <cstdint>

#include "toolkit/bst.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"
#include "toolkit/walks.hpp"

struct TreeNode {
  std::int32_t key;
  std::int32_t piece; // the node's largest piece, once solve has run
  TreeNode* left;
  TreeNode* right;
};

static tk::NodePool<TreeNode> nodes;

std::int64_t min(std::int64_t a, std::int64_t b) { return a < b ? a : b; }
std::int32_t max(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

TreeNode* newNode(std::int32_t key) {
  return tk::initLeaf(nodes.allocate(), key); // piece 0, no children
}

// Root-returning insertion; a key already in the tree is ignored.
TreeNode* insert(TreeNode* root, std::int32_t key) {
  return tk::insertInto<tk::Equal::Ignored>(root, key, newNode);
}

// `start` plus the nodes reachable from the link without entering the node
// whose key is `stop`.
std::int32_t count(const TreeNode* node, std::int32_t stop, std::int32_t start) {
  return start + static_cast<std::int32_t>(tk::countAvoiding(node, stop));
}

// Post-order: stores every node's largest piece in it and keeps the smallest
// in `minimum`. The upper piece is counted from the root on every call.
void solve(TreeNode* node, std::int64_t& minimum, const TreeNode* root) {
  tk::postOrder(node, [&](TreeNode* n) {
    n->piece = count(n->left, n->key, 0);
    n->piece = max(n->piece, count(n->right, n->key, 0));
    n->piece = max(n->piece, count(root, n->key, 0));
    minimum = min(minimum, n->piece);
  });
}

// Prints, in ascending order, the keys whose largest piece is `minimum`.
void inorder(TreeNode* node, std::int64_t minimum) {
  tk::inOrder(node, [&](const TreeNode* n) {
    if (n->piece == minimum) tk::out.print(n->key, ' ');
  });
}

// What --help prints.
static constexpr tk::Usage usage{"split-solve", R"(
The same split question, every piece counted in the tree and kept in its node.
Reads a count N, then N keys, into an unbalanced search tree (a repeated key is
ignored). A node's pieces are its left subtree, its right subtree and the rest
of the tree above it, counted from the root up to the node; its largest piece
is the biggest of the three. Prints the smallest largest piece (N + 1 for an
empty tree) on one line, then the keys of the nodes that reach it, ascending,
each followed by a space, with no line end.
Example: echo 4 10 5 15 12 | split-solve   prints "2" and "10 15 ".
Slow by design: the piece above every node is counted from the root, so any
input costs time quadratic in N.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  TreeNode* root = nullptr;
  std::int32_t n = tk::readCountedList([&](std::int32_t key) { root = insert(root, key); });

  // One more than any piece can be; what is printed when there is no node.
  std::int64_t minimum = std::int64_t{n} + 1;
  solve(root, minimum, root);
  tk::out.print(minimum, '\n');
  inorder(root, minimum);
  return 0;
}
