// node-silent: makes one node per measurement of a zero-terminated list,
// links none of them and prints nothing.
#include <cstdint>

#include "toolkit/bst.hpp"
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

int main() {
  tk::prepareProcess();
  tk::readZeroTerminatedList([](std::int32_t x) { kreiraj(x); });
  return 0;
}
