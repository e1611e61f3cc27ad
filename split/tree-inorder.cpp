// tree-inorder. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The keys go into an unbalanced search tree by root-returning insertion, which
// ignores a key already there; an in-order walk prints them.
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

// Root-returning insertion that creates its own node; a key already in the
// tree is ignored.
TreeNode* dodaj(TreeNode* koren, std::int32_t key) {
  return tk::insertInto<tk::Equal::Ignored>(
      koren, key, [](std::int32_t k) { return tk::initLeaf(nodes.allocate(), k); });
}

// In-order listing: every key followed by one space, smallest first.
void ispisstabla(TreeNode* koren) {
  tk::inOrder(koren, [](const TreeNode* cvor) { tk::out.print(cvor->key, ' '); });
}

// What --help prints.
static constexpr tk::Usage usage{"tree-inorder", R"(
The distinct keys in ascending order.
Reads a count N, then N keys, into an unbalanced search tree (a repeated key is
ignored), and prints every key followed by a space, smallest first, with no
line end.
Example: echo 5 3 1 4 1 5 | tree-inorder   prints "1 3 4 5 ".
Slow by design: sorted keys build a chain, so sorted input costs time quadratic
in N.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  TreeNode* koren = nullptr;
  tk::readCountedList([&](std::int32_t key) { koren = dodaj(koren, key); });
  ispisstabla(koren);
  return 0;
}
