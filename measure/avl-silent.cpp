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

std::int32_t dubina(const BalanceNode* n);
void lRotacija(BalanceNode** link);
void dRotacija(BalanceNode** link);
std::int32_t sredi(BalanceNode** link);

// This program's routines for the steps of the insertion, by the toolkit's
// words for them (toolkit/avl_records.hpp).
struct Steps {
  static constexpr auto height = dubina;
  static constexpr auto larger = max;
  static constexpr auto rotateLeft = lRotacija;
  static constexpr auto rotateRight = dRotacija;
  static constexpr auto rebalance = sredi;
};

// Depth of a subtree, measured by walking it.
std::int32_t dubina(const BalanceNode* n) { return tk::measured::height<Steps>(n); }

// Left rotation: the right child is lifted into the node's place, then the
// factors of the two nodes that moved are measured again.
void lRotacija(BalanceNode** link) {
  tk::measured::remeasureFactors<Steps>(tk::liftRightChild(link));
}

// Right rotation: the left child is lifted, factors measured the same way.
void dRotacija(BalanceNode** link) {
  tk::measured::remeasureFactors<Steps>(tk::liftLeftChild(link));
}

// The rebalancing step for a node whose factor a report of growth left
// nonzero: rotates at 2 or -2 (report 0), else reports 1; 0 for an empty link.
std::int32_t sredi(BalanceNode** link) { return tk::balance::rebalance<Steps>(link); }

// AVL insertion: links the node, adds the reports to the factors, and hands
// each changed node to `sredi`; an equal key is not inserted.
std::int32_t dodaj(BalanceNode** link, std::int32_t x) {
  return tk::balance::insert<Steps, tk::Equal::Ignored>(link, x, noviCvor);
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
