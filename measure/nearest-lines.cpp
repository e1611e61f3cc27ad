// nearest-lines. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The earlier measurements are kept once each in an AVL tree whose nodes store
// balance factors; its rotations measure the depths of the subtrees they move.
// The answer comes from one descent along the new measurement's search path, a
// key replacing the candidate only when strictly nearer. Whether the
// measurement is already in the tree is decided by a walk over every node,
// right subtree before left, that does not use the order of the keys.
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

BalanceNode* novi(std::int32_t key) { return tk::initLeaf(nodes.allocate(), key); }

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
// right rotation: the left child is lifted, factors measured the same way.
constexpr auto& dRotacija = Avl::rotateRight;

// AVL insertion with the growth report, the rebalancing step inside it; an
// equal key would go right.
std::int32_t dodaj(BalanceNode** link, std::int32_t x) {
  return Avl::insert<tk::Equal::Right>(link, x, novi);
}

// One descent along x's search path; a key replaces the candidate only when
// it is strictly nearer. Distances are exact, so no pair of measurements can
// be too far apart.
void najblize(const BalanceNode* n, std::int32_t x, std::int64_t* razlika, std::int32_t* kandidat) {
  for (; n != nullptr; n = x < n->key ? n->left : n->right) {
    std::int64_t d = std::int64_t{n->key} - x;
    if (d < 0) d = -d;
    if (d < *razlika) {
      *razlika = d;
      *kandidat = n->key;
    }
  }
}

// The presence test walks the whole tree, right subtree before left, without
// using the order of the keys.
BalanceNode* nadji(BalanceNode* n, std::int32_t x) {
  if (n == nullptr || n->key == x) return n;
  if (BalanceNode* found = nadji(n->right, x)) return found;
  return nadji(n->left, x);
}

// What --help prints.
static constexpr tk::Usage usage{"nearest-lines", R"(
For each measurement, the nearest measurement read before it, one per line.
Reads measurements up to the first 0. Each answer (0 for the first) stands on a
line of its own; of two equally near, the one nearer the root of the AVL tree
of the earlier measurements is given.
Example: echo 10 20 30 25 15 20 -4 0 | nearest-lines
  prints 0, 10, 20, 20, 20, 20, 10 on seven lines.
Slow by design: each measurement is looked for by a walk over every node, so a
list costs time quadratic in the number of distinct measurements.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  BalanceNode* koren = nullptr;
  tk::readZeroTerminatedList([&](std::int32_t x) {
    // Above every distance two 32-bit measurements can have.
    std::int64_t razlika = std::int64_t{1} << 33;
    std::int32_t kandidat = 0;
    najblize(koren, x, &razlika, &kandidat);
    if (nadji(koren, x) == nullptr) dodaj(&koren, x);
    tk::out.print(kandidat, '\n');
  });
  return 0;
}
