// node-count: how many nodes the tree holds.
//
// Reads a count-prefixed list of keys into an unbalanced search tree that
// sends a repeated key to the right (one node per key), and prints the number
// of nodes, a fixed check of the three-way maximum, and a closing line.
#include <cstdint>

#include "toolkit/bst.hpp"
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

int main() {
  tk::prepareProcess();
  TreeNode* koren = nullptr;
  tk::readCountedList([&](std::int32_t key) { koren = dodaj(koren, key); });
  tk::out.print("Broj cvorova je: ", izbroj(koren));
  tk::out.print("Maks: ", maks(1, 2, 3));
  tk::out.put("\nKraj programa");
  return 0;
}
