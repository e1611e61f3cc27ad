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

// Rotations whose new factors come from the old ones by formula.
void l_rotacija(Cvor** L) { tk::formula::rotateLeft(L); }
void d_rotacija(Cvor** L) { tk::formula::rotateRight(L); }

// Double rotations: the left (right) child is rotated first, then the node.
void ld_rotacija(Cvor** L) {
  tk::balance::rotateLeftRight(L, {.rotateLeft = l_rotacija, .rotateRight = d_rotacija});
}
void dl_rotacija(Cvor** L) {
  tk::balance::rotateRightLeft(L, {.rotateLeft = l_rotacija, .rotateRight = d_rotacija});
}

// AVL insertion with the growth report; a key already present changes nothing.
std::int32_t dodajCvor(Cvor** L, std::int32_t x) {
  return tk::formula::insert(L, x, kreiraj,
                             {.rotateLeft = l_rotacija,
                              .rotateRight = d_rotacija,
                              .rotateLeftRight = ld_rotacija,
                              .rotateRightLeft = dl_rotacija});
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
