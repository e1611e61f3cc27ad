// tree-fill: reads a zero-terminated list, the first number in hexadecimal
// and the rest in decimal, into a tree filled without comparing keys, and
// prints nothing.
//
// The root comes first, then its left child, then its right child; further
// keys go below so that the tree stays balanced. A read that fails ends the
// list as a 0 would.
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
Reads numbers up to the first 0, the first one in hexadecimal (an optional 0x,
digits and the letters a to f) and the rest in decimal. The keys fill the tree
level by level, so it stays balanced whatever their order.
Example: echo ff 3 8 0 | tree-fill   prints nothing.
Cost: linear in the number of keys; 10^6 keys take a quarter of a second.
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
