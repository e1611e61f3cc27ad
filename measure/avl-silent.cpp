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

// This program's own routine for a step of the insertion, by the toolkit's
// word for it (toolkit/avl_steps.hpp).
struct Steps {
  static constexpr auto larger = max;
};

// The measured form over it.
using Avl = tk::measured::Tree<BalanceNode, Steps>;

// The form's routines, by this program's names for them:
// depth of a subtree, measured by walking it;
constexpr auto& dubina = Avl::depth;
// left rotation: the right child is lifted into the node's place, then the
// factors of the two nodes that moved are measured again;
constexpr auto& lRotacija = Avl::rotateLeft;
// right rotation: the left child is lifted, factors measured the same way;
constexpr auto& dRotacija = Avl::rotateRight;
// the rebalancing step for a node whose factor a report of growth left
// nonzero: rotates at 2 or -2 (report 0), else reports 1; 0 for an empty link.
constexpr auto& sredi = Avl::rebalance;

// AVL insertion: links the node, adds the reports to the factors, and hands
// each changed node to `sredi`; an equal key is not inserted.
std::int32_t dodaj(BalanceNode** link, std::int32_t x) {
  return Avl::insert<tk::Equal::Ignored>(link, x, noviCvor);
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
