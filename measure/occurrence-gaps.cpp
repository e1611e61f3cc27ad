// occurrence-gaps. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// Each distinct measurement is kept once in an AVL tree whose nodes store their
// heights and the number of times the measurement has occurred; its insertion
// compares keys through a function of its own. A measurement is looked for by a
// search of the whole tree that does not use the order of the keys, and its
// answer is a fold over every node: a node's own term is its key less the
// measurement's, or, for the measurement itself once it has occurred more than
// once, its key. Terms are exact in 64 bits. The answers are kept until the
// list ends, since a list of fewer than two measurements prints only a line
// end.
#include <cstdint>

#include "toolkit/avl_height.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"

struct HeightNode {
  std::int32_t key;
  std::int32_t brojPojavljivanja;
  HeightNode* left;
  HeightNode* right;
  std::int32_t height;
};

static tk::NodePool<HeightNode> nodes;

// A leaf of height 1 that has occurred 0 times, or nullptr when memory is
// exhausted.
HeightNode* noviCvor(std::int32_t key) { return tk::height::tryLeaf(nodes, key); }

// 1 when a's key is smaller than b's, -1 when it is larger, 0 when equal.
std::int32_t poredjenje(const HeightNode* a, const HeightNode* b) {
  if (a->key < b->key) return 1;
  if (a->key > b->key) return -1;
  return 0;
}

// Height of a subtree, as stored; 0 for an empty link.
std::int32_t visina(const HeightNode* n) { return tk::height::stored(n); }

std::int32_t maks(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

// Balance factor: left height minus right height; 0 for an empty link.
std::int32_t balanss(const HeightNode* n) {
  return n == nullptr ? 0 : visina(n->left) - visina(n->right);
}

// This program's own routines for the steps of the insertion, by the toolkit's
// words for them (toolkit/avl_steps.hpp).
struct Steps {
  static constexpr auto storedHeight = visina;
  static constexpr auto larger = maks;
  // balanss with the toolkit's sign, right height minus left height.
  static constexpr auto factor = [](const HeightNode* n) { return -balanss(n); };
  static constexpr auto compare = poredjenje;
};

// The height form over them, whose rebalancing step tells the side of the
// taller child on which the new key lies by comparing the two.
using Avl = tk::height::Tree<HeightNode, Steps, tk::height::Lean::NewKeySide>;

// The form's rotations, by this program's names for them: the root-returning
// left rotation (lifts the right child) and right rotation (lifts the left
// child); the two nodes that moved take their heights from their children's.
constexpr auto& levaRotacija = tk::rootReturning<Avl::rotateLeft, HeightNode>;
constexpr auto& desnaRotacija = tk::rootReturning<Avl::rotateRight, HeightNode>;

// Root-returning insertion of a node already made; a key already present
// leaves it unlinked. Every node on the way back to the root, the one holding
// an equal key included, is rebalanced by the side of its taller child on
// which the new key lies.
HeightNode* dodaj(HeightNode* koren, HeightNode* novi) {
  Avl::insert<tk::Equal::Ignored>(&koren, novi->key, novi);
  return koren;
}

// The node holding x, or nullptr, found by searching the whole subtree
// without using its order: the node itself, then its left subtree, then its
// right subtree.
HeightNode* pronadjiCvor(HeightNode* cvor, std::int32_t x) {
  if (cvor == nullptr || cvor->key == x) return cvor;
  HeightNode* nadjen = pronadjiCvor(cvor->left, x);
  return nadjen != nullptr ? nadjen : pronadjiCvor(cvor->right, x);
}

std::int64_t minimum(std::int64_t a, std::int64_t b) { return a < b ? a : b; }

// The gap of the target over a subtree: 0 for an empty one; otherwise the
// smallest of the node's own term, the left subtree's gap and the right
// subtree's gap. The own term is the node's key minus the target's key, or,
// for the target itself once it has occurred more than once, its own key.
// Exact in 64 bits.
std::int64_t razlika(const HeightNode* cvor, const HeightNode* cilj) {
  if (cvor == nullptr) return 0;
  const std::int64_t svoj = cvor == cilj && cilj->brojPojavljivanja > 1
                                ? std::int64_t{cvor->key}
                                : std::int64_t{cvor->key} - cilj->key;
  return minimum(minimum(svoj, razlika(cvor->left, cilj)), razlika(cvor->right, cilj));
}

// Records one occurrence of x: counts a repeat, or makes and inserts its node.
HeightNode* zabeleziPojavu(HeightNode*& koren, std::int32_t x) {
  HeightNode* cvor = pronadjiCvor(koren, x);
  if (cvor == nullptr) {
    cvor = noviCvor(x);
    if (cvor == nullptr) tk::outOfMemory();
    koren = dodaj(koren, cvor);
  }
  ++cvor->brojPojavljivanja;
  return cvor;
}

// What --help prints.
static constexpr tk::Usage usage{"occurrence-gaps", R"(
For each measurement after the first, its gap to the smallest one so far.
Reads a first measurement, whatever its value (0 included), then measurements
up to the next 0, keeping each distinct one in an AVL tree with the number of
times it has occurred. Each answer is the smallest of 0, the smallest
measurement so far minus this one, and, for a repeat, the measurement itself.
Prints "0 " for the first measurement, then every answer followed by a space,
with no line end; a list of the first measurement alone (or none) prints just
a line end.
Example: echo 10 20 30 25 15 20 -4 0 | occurrence-gaps
  prints "0 -10 -20 -15 -5 -10 0 ".
Slow by design: each measurement is found, and its gap taken, by visiting every
node of the tree, so a list costs time proportional to its length times the
number of distinct measurements.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  HeightNode* koren = nullptr;
  tk::Table<std::int64_t> odgovori;

  std::int32_t prvo;
  if (tk::in.readInt(prvo)) {
    zabeleziPojavu(koren, prvo);
    tk::readZeroTerminatedList([&](std::int32_t x) {
      HeightNode* cvor = zabeleziPojavu(koren, x);
      odgovori.push(razlika(koren, cvor));
    });
  }

  if (odgovori.empty()) {
    tk::out.put('\n');
    return 0;
  }
  tk::out.put("0 ");
  for (std::int64_t odgovor : odgovori) tk::out.print(odgovor, ' ');
  return 0;
}
