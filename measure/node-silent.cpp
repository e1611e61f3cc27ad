// node-silent. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// Every measurement gets a node of its own from the pool, a leaf with both
// links empty; no node is linked to another.
#include <cstdint>

#include "toolkit/bst.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"

struct BalanceNode {
  std::int32_t key;
  std::int32_t balance;
  BalanceNode* left;
  BalanceNode* right;
};

// Nodes are never given back.
static tk::NodePool<BalanceNode> cvorovi;

// A new leaf with factor 0 and both links empty.
BalanceNode* kreiraj(std::int32_t key) { return tk::initLeaf(cvorovi.allocate(), key); }

// What --help prints.
static constexpr tk::Usage usage{"node-silent", R"(
Makes one node per measurement, links none of them, and prints nothing.
Reads measurements up to the first 0.
Example: echo 10 20 30 0 | node-silent   prints nothing.
Cost: constant per measurement.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  tk::readZeroTerminatedList([](std::int32_t x) { kreiraj(x); });
  return 0;
}
