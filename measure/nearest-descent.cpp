// nearest-descent. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The measurements go into an AVL tree whose nodes store their heights; a
// measurement already there changes nothing. The answer is taken before the
// measurement is inserted, by one descent along its search path, which passes
// both of its neighbours in the tree; of two equally near, the one met first
// wins. Each answer is printed as soon as its measurement has been read.
#include <cstdint>

#include "toolkit/avl_height.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"

struct HeightNode {
  std::int32_t key;
  std::int32_t height;
  HeightNode* left;
  HeightNode* right;
};

static tk::NodePool<HeightNode> nodes;

// A leaf of height 1; ends the program when memory is exhausted.
HeightNode* kreirajCvor(std::int32_t key) {
  HeightNode* n = tk::height::tryLeaf(nodes, key);
  if (n == nullptr) tk::outOfMemory();
  return n;
}

// Height of a subtree, as stored; 0 for an empty link.
std::int32_t visina(const HeightNode* n) { return tk::height::stored(n); }

std::int32_t max(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

// This program's own routines for the steps of the insertion, by the toolkit's
// words for them (toolkit/avl_steps.hpp).
struct Steps {
  static constexpr auto storedHeight = visina;
  static constexpr auto larger = max;
};

// The height form over them, whose rebalancing step computes the factors of
// the node and of both its children before it decides.
using Avl = tk::height::Tree<HeightNode, Steps, tk::height::Lean::AllFactorsFirst>;

// The form's routines, by this program's names for them:
// brings the node's stored height up to date; nothing for an empty link;
constexpr auto& azurirajVisinu = Avl::update;
// balance factor: right height minus left height;
constexpr auto& balans = Avl::factor;
// left rotation: the right child is lifted into the node's place, then the
// heights of the two nodes that moved are recomputed;
constexpr auto& rotirajLevo = Avl::rotateLeft;
// right rotation: the left child is lifted, heights kept the same way;
constexpr auto& rotirajDesno = Avl::rotateRight;
// rebalancing of the node in the link: its height, then the factors of the
// node and of both its children, then the rotation they call for; nothing for
// an empty link.
constexpr auto& balansiraj = Avl::rebalance;

// Link-rewriting insertion; every node on the way back to the root is
// rebalanced, and a measurement already in the tree changes nothing.
void dodajUStablo(HeightNode** koren, std::int32_t key) {
  Avl::insert<tk::Equal::Ignored>(koren, key, kreirajCvor);
}

// Distance of two measurements, exact.
std::int64_t udaljenost(std::int32_t a, std::int32_t b) {
  std::int64_t d = std::int64_t{a} - b;
  return d < 0 ? -d : d;
}

// The key nearest to x on x's search path, which holds both of x's
// neighbours in the tree; the one met first wins a tie. 0 for an empty tree.
std::int32_t nadji(const HeightNode* koren, std::int32_t x) {
  if (koren == nullptr) return 0;
  std::int32_t kandidat = koren->key;
  std::int64_t najbliza = udaljenost(koren->key, x);
  for (const HeightNode* n = koren; n != nullptr;) {
    std::int64_t d = udaljenost(n->key, x);
    if (d < najbliza) {
      kandidat = n->key;
      najbliza = d;
    }
    // The child not taken is asked of the caches on the way: the insertion
    // that follows reads its height and its children's.
    if (x < n->key) {
      tk::fetchSoon(n->right);
      n = n->left;
    } else if (x > n->key) {
      tk::fetchSoon(n->left);
      n = n->right;
    } else {
      return n->key;
    }
  }
  return kandidat;
}

// What --help prints.
static constexpr tk::Usage usage{"nearest-descent", R"(
For each measurement, the nearest measurement read before it.
Reads measurements up to the first 0. Each answer (0 when there is no earlier
one) comes from one descent of an AVL tree of the earlier measurements and is
printed, followed by two spaces, as soon as its measurement has been read; a
line end ends the output.
Example: echo 10 20 30 25 15 20 -4 0 | nearest-descent
  prints "0  10  20  20  20  20  10  ".
Cost: one descent per measurement, logarithmic in the number of distinct ones.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  HeightNode* koren = nullptr;
  tk::readZeroTerminatedList([&](std::int32_t x) {
    tk::out.print(nadji(koren, x), "  ");
    dodajUStablo(&koren, x);
  });
  tk::out.put('\n');
  return 0;
}
