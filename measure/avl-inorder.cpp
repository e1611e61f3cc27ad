// avl-inorder. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The measurements go into an AVL tree whose balance factors are updated by
// formula (a measurement already present is not inserted again); an in-order
// walk prints the keys, and a post-order walk gives every node back to the
// recycling pool, which returns its memory to the heap once the last is back.
#include <cstdint>

#include "toolkit/avl_formula.hpp"
#include "toolkit/bst.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"

struct Cvor {
  std::int32_t key;
  Cvor* left;
  Cvor* right;
  std::int32_t balance;
};

// Nodes are given back one by one by the release; once the last is back, the
// pool returns all its memory to the heap.
static tk::RecyclingPool<Cvor> cvorovi;

// A new leaf with factor 0; when memory runs out the program ends here.
Cvor* kreiraj(std::int32_t key) {
  Cvor* n = cvorovi.tryAllocate();
  if (n == nullptr) {
    tk::out.put("greska pri alokaciji\n");
    tk::exitWith(1);
  }
  return tk::initLeaf(n, key);
}

// The formula form; no step of it is this program's own.
using Avl = tk::formula::Tree<Cvor>;

// The form's routines, by this program's names for them:
// left rotation: the right child is lifted into the node's place, and the
// factors of the two nodes that moved follow from their old ones by formula;
constexpr auto& l_rotacija = Avl::rotateLeft;
// right rotation: the left child is lifted, factors by the mirrored formula;
constexpr auto& d_rotacija = Avl::rotateRight;
// double rotations: the left (right) child is rotated first, then the node.
constexpr auto& ld_rotacija = Avl::rotateLeftRight;
constexpr auto& dl_rotacija = Avl::rotateRightLeft;

// AVL insertion with the growth report; a key already present changes nothing.
std::int32_t dodajCvor(Cvor** L, std::int32_t x) {
  return Avl::insert<tk::Equal::Ignored>(L, x, kreiraj);
}

// Reads the zero-terminated list into the tree.
void kreirajStablo(Cvor** koren) {
  tk::readZeroTerminatedList([&](std::int32_t x) { dodajCvor(koren, x); });
}

// In-order listing: every key with one space after it, smallest first.
void ispisiStablo(Cvor* cvor) {
  tk::inOrder(cvor, [](const Cvor* n) { tk::out.print(n->key, ' '); });
}

// Post-order release; the link is empty afterwards.
void oslobodi(Cvor** L) {
  tk::releaseTree(L, [](Cvor* n) { cvorovi.release(n); });
}

// What --help prints.
static constexpr tk::Usage usage{"avl-inorder", R"(
The distinct measurements in ascending order.
Reads measurements up to the first 0 into an AVL tree, prints its keys, each
followed by a space, then a line end, and releases the tree. When memory runs
out it prints "greska pri alokaciji" ("allocation error") and ends with
status 1.
Example: echo 10 20 30 25 15 20 -4 0 | avl-inorder
  prints "-4 10 15 20 25 30 ".
Cost: logarithmic per measurement.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  Cvor* koren = nullptr;
  kreirajStablo(&koren);
  ispisiStablo(koren);
  tk::out.put('\n');
  oslobodi(&koren);
  return 0;
}
