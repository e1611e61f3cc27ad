// avl-silent. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The nodes store balance factors; a measurement already in the tree changes
// nothing. The insertion links the new node and adds each report of growth to
// the factors on the way back; `sredi` then decides, node by node, whether a
// rotation is due, and the rotations measure the depths of the subtrees they
// move.
#include <cstdint>

#include "toolkit/avl_measured.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"

struct BalanceNode {
  std::int32_t key;
  std::int32_t balance;
  BalanceNode* left;
  BalanceNode* right;
};

static tk::NodePool<BalanceNode> nodes;

std::int32_t max(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

BalanceNode* noviCvor(std::int32_t key) { return tk::initLeaf(nodes.allocate(), key); }

// Depth of a subtree, measured by walking it.
std::int32_t dubina(const BalanceNode* n) { return tk::measured::height(n, max); }

// Rotations that measure the factors of the two nodes they move.
void lRotacija(BalanceNode** link) { tk::measured::rotateLeft(link, dubina); }
void dRotacija(BalanceNode** link) { tk::measured::rotateRight(link, dubina); }

// The rebalancing step for a node whose factor a report of growth left
// nonzero: rotates at 2 or -2 (report 0), else reports 1; 0 for an empty link.
std::int32_t sredi(BalanceNode** link) {
  return tk::measured::rebalance(link, {.rotateLeft = lRotacija, .rotateRight = dRotacija});
}

// AVL insertion: links the node, adds the reports to the factors, and hands
// each changed node to `sredi`; an equal key is not inserted.
std::int32_t dodaj(BalanceNode** link, std::int32_t x) {
  return tk::measured::insert<tk::Equal::Ignored>(link, x, noviCvor, {.rebalance = sredi});
}

// What --help prints.
static constexpr tk::Usage usage{"avl-silent", R"(
Builds the AVL tree of the measurements and prints nothing.
Reads measurements up to the first 0 (for timing the insertion).
Example: echo 10 20 30 0 | avl-silent   prints nothing.
Cost: logarithmic per measurement.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  BalanceNode* koren = nullptr;
  tk::readZeroTerminatedList([&](std::int32_t x) { dodaj(&koren, x); });
  return 0;
}
