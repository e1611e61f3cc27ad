// tree-fill. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The tree is filled without comparing keys, in Braun order: the root first,
// then its left child, then its right child; every later key walks down from
// the root, swapping the children of each node it passes, which keeps the two
// subtrees of every node within one node of each other. A read that fails ends
// the list as a 0 would.
#include <cstdint>

#include "toolkit/bst.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/io.hpp"
#include "toolkit/memory.hpp"

struct TreeNode {
  std::int32_t key;
  TreeNode* left;
  TreeNode* right;
};

static tk::NodePool<TreeNode> nodes;

TreeNode* kreiraj(std::int32_t key) { return tk::initLeaf(nodes.allocate(), key); }

// Filling insertion through the address of the root link.
void dodaj(TreeNode** koren, std::int32_t key) { tk::fillAt(koren, key, kreiraj); }

// What --help prints.
static constexpr tk::Usage usage{"tree-fill", R"(
Builds a tree without comparing keys and prints nothing.
Reads numbers up to the first 0, the first one in hexadecimal (an optional sign
and 0x, then digits and the letters a to f: any 32-bit pattern, ffffffff is -1)
and the rest in decimal. The keys fill the tree so that it stays balanced
whatever their order.
Example: echo ff 3 8 0 | tree-fill   prints nothing.
Cost: each key walks one path down from the root of a balanced tree, so N keys
cost time N log N.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  TreeNode* koren = nullptr;
  std::int32_t broj;
  bool procitan = tk::in.readHex(broj);
  while (procitan && broj != 0) {
    dodaj(&koren, broj);
    procitan = tk::in.readInt(broj);
  }
  return 0;
}
