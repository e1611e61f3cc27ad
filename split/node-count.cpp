// node-count. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The keys go into an unbalanced search tree by root-returning insertion, a
// repeated key to the right of its equal, and the nodes are counted by one
// walk. The three-way maximum is computed by comparisons, and its result
// printed.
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

// Root-returning insertion that creates its own node; a repeated key goes to
// the right of its equal.
TreeNode* dodaj(TreeNode* koren, std::int32_t key) {
  return tk::insertInto<tk::Equal::Right>(
      koren, key, [](std::int32_t k) { return tk::initLeaf(nodes.allocate(), k); });
}

std::int64_t izbroj(const TreeNode* cvor) { return tk::countNodes(cvor); }

// The largest of three numbers.
std::int32_t maks(std::int32_t a, std::int32_t b, std::int32_t c) {
  if (a > b) return a > c ? a : c;
  return b > c ? b : c;
}

// What --help prints.
static constexpr tk::Usage usage{"node-count", R"(
How many nodes the tree holds.
Reads a count N, then N keys, into an unbalanced search tree (a repeated key
goes to the right, so every key read is a node). Prints "Broj cvorova je: "
("the number of nodes is") and the count, then the fixed check "Maks: 3" (the
largest of 1, 2 and 3), then a line end and "Kraj programa" ("end of the
program"), with no line end after it.
Example: echo 5 3 1 4 1 5 | node-count
  prints "Broj cvorova je: 5Maks: 3" and "Kraj programa".
Slow by design: sorted keys build a chain, so sorted input costs time quadratic
in N.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  TreeNode* koren = nullptr;
  tk::readCountedList([&](std::int32_t key) { koren = dodaj(koren, key); });
  tk::out.print("Broj cvorova je: ", izbroj(koren));
  tk::out.print("Maks: ", maks(1, 2, 3));
  tk::out.put("\nKraj programa");
  return 0;
}
