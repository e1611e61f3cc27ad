// nearest-capped: for each measurement, the nearest earlier one less than
// 10000 away.
//
// Reads a zero-terminated list of measurements into an AVL tree. Before each
// measurement joins the tree, the tree holds exactly the earlier ones, and the
// answer is the nearest of them strictly less than 10000 away (the smaller of
// two equally near), or -1 when there is none (0 for the first measurement).
// Once the whole list is read, the answers are printed in input order, each
// followed by a space, then a newline.
#include <cstdint>

#include "toolkit/avl_height.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"

struct HeightNode {
  std::int32_t key;
  std::int32_t height;
  HeightNode* left;
  HeightNode* right;
};

static tk::NodePool<HeightNode> nodes;

// Measurements this far apart or farther never answer each other.
constexpr std::int64_t cap = 10000;

// A leaf of height 1; ends the program when memory is exhausted.
HeightNode* noviCvor(std::int32_t key) {
  HeightNode* n = tk::height::tryLeaf(nodes, key);
  if (n == nullptr) tk::outOfMemory();
  return n;
}

// Left rotation (lifts the right child), heights kept.
HeightNode* lRotacija(HeightNode* x) {
  tk::height::rotateLeft(&x);
  return x;
}

// Right rotation (lifts the left child), heights kept.
HeightNode* dRotacija(HeightNode* x) {
  tk::height::rotateRight(&x);
  return x;
}

// Rebalancing of one node, decided by the taller child's factor.
HeightNode* uravnotezi(HeightNode* cvor) {
  tk::height::rebalance(&cvor, {.rotateLeft = [](HeightNode** l) { *l = lRotacija(*l); },
                                .rotateRight = [](HeightNode** l) { *l = dRotacija(*l); }});
  return cvor;
}

// Root-returning insertion; a measurement already in the tree changes nothing.
HeightNode* ubaci(HeightNode* koren, std::int32_t key) {
  tk::height::insert(&koren, key, noviCvor,
                     {.rebalance = [](HeightNode** l) { *l = uravnotezi(*l); }});
  return koren;
}

// The answer for x from the tree of the n measurements before it: the nearest
// of them less than the cap away from x, the smaller of two equally near; -1
// when none is, 0 when n is 0.
std::int32_t izracunaj(const HeightNode* koren, std::size_t n, std::int32_t x) {
  if (n == 0) return 0;
  const HeightNode* najblizi = tk::nearestTo(koren, x);
  std::int64_t d = std::int64_t{najblizi->key} - x;
  return (d < 0 ? -d : d) < cap ? najblizi->key : -1;
}

int main(int, char** argv) {
  tk::prepareProcess(argv);
  HeightNode* koren = nullptr;
  tk::Table<std::int32_t> odgovori;
  tk::readZeroTerminatedList([&](std::int32_t x) {
    odgovori.push(izracunaj(koren, odgovori.size(), x));
    koren = ubaci(koren, x);
  });
  for (std::int32_t odgovor : odgovori) tk::out.print(odgovor, ' ');
  tk::out.put('\n');
  return 0;
}
