// avl-show. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The measurements go into an AVL tree whose nodes store balance factors; the
// rotations measure the depths of the subtrees they move, and a measurement
// already in the tree changes nothing. A node that cannot be made is not fatal
// here: the measurement is announced and skipped, the rest of the list is read
// and drawn, and the exit status records the loss. The toolkit's sideways walk
// draws the tree.
#include <cstdint>

#include "toolkit/avl_measured.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/display.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"

struct BalanceNode {
  std::int32_t key;
  std::int32_t balance;
  BalanceNode* left;
  BalanceNode* right;
};

static tk::NodePool<BalanceNode> nodes;
static bool dropped = false;

std::int32_t max(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

BalanceNode* napravi(std::int32_t key) {
  BalanceNode* n = nodes.tryAllocate();
  if (n == nullptr) {
    tk::out.put("Greska pri alokaciji memorije");
    dropped = true;
    return nullptr;
  }
  return tk::initLeaf(n, key);
}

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
constexpr auto& Lrotacija = Avl::rotateLeft;
// right rotation: the left child is lifted, factors measured the same way;
constexpr auto& Rrotacija = Avl::rotateRight;
// double rotations: the left (right) child is rotated first, then the node.
constexpr auto& LRrotacija = Avl::rotateLeftRight;
constexpr auto& RLrotacija = Avl::rotateRightLeft;

// AVL insertion with the growth report, the rebalancing step inside it; an
// equal key is not inserted, and neither is one no node could be made for.
std::int32_t dodaj(BalanceNode** link, std::int32_t x) {
  return Avl::insert<tk::Equal::Ignored>(link, x, napravi);
}

void razmak(std::int32_t n, char c) { tk::out.repeat(c, n); }

// Sideways display: the tab display, each key printed with no space after it.
void vizual(BalanceNode* n, std::int32_t dubina) {
  tk::drawSideways(
      n, dubina, [](std::int32_t d) { razmak(d, '\t'); },
      [](std::int32_t key) { tk::out.put(key); });
}

// What --help prints.
static constexpr tk::Usage usage{"avl-show", R"(
Draws the AVL tree of the measurements sideways.
Reads measurements up to the first 0. The root stands at the left margin, each
level one tab further in, larger keys above smaller ones, and every empty link
is drawn as "~". When memory runs out for a node it prints "Greska pri
alokaciji memorije" ("error in memory allocation"), skips that measurement and
ends with status 1.
Example: echo 5 3 8 4 0 | avl-show
  draws 5 at the margin, 8 and 3 one tab in, 4 two tabs in.
Cost: logarithmic per measurement.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  BalanceNode* koren = nullptr;
  tk::readZeroTerminatedList([&](std::int32_t x) { dodaj(&koren, x); });
  vizual(koren, 0);
  return dropped ? 1 : 0;
}
