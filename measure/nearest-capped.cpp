// nearest-capped: for each measurement, the nearest earlier one less than
// 10000 away.
//
// Reads a zero-terminated list of measurements, adding each to an AVL tree and
// to a list in input order. Then, for each measurement, scans the earlier
// entries of the list for the nearest one strictly less than 10000 away (the
// smaller of two equally near), and prints it, or -1 when there is none (0 for
// the first measurement), each followed by a space, then a newline.
#include <cstdint>

#include "../toolkit/avl_height.hpp"
#include "../toolkit/lists.hpp"
#include "../toolkit/memory.hpp"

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
  HeightNode* n = tk::tryMakeHeightLeaf(nodes, key);
  if (n == nullptr) tk::outOfMemory();
  return n;
}

// Left rotation (lifts the right child), heights kept.
HeightNode* lRotacija(HeightNode* x) { return tk::liftRightChildWithHeights(x); }

// Right rotation (lifts the left child), heights kept.
HeightNode* dRotacija(HeightNode* x) { return tk::liftLeftChildWithHeights(x); }

// Rebalancing of one node, decided by the taller child's factor.
HeightNode* uravnotezi(HeightNode* cvor) {
  return tk::rebalanceByChildFactor(cvor, lRotacija, dRotacija);
}

// Root-returning insertion; a measurement already in the tree changes nothing.
HeightNode* ubaci(HeightNode* koren, std::int32_t key) {
  return tk::insertRebalancingInto(koren, key, noviCvor, uravnotezi);
}

// The nearest of the first n entries of the list that is less than the cap
// away from x, the smaller of two equally near; -1 when none is, 0 when n is 0.
std::int32_t izracunaj(const tk::Table<std::int32_t>& lista, std::size_t n, std::int32_t x) {
  if (n == 0) return 0;
  std::int32_t kandidat = -1;
  std::int64_t najbliza = cap;
  for (std::size_t i = 0; i < n; ++i) {
    std::int64_t d = std::int64_t{lista[i]} - x;
    if (d < 0) d = -d;
    if (d < najbliza || (d == najbliza && d < cap && lista[i] < kandidat)) {
      kandidat = lista[i];
      najbliza = d;
    }
  }
  return kandidat;
}

int main(int, char** argv) {
  tk::prepareProcess(argv);
  HeightNode* koren = nullptr;
  tk::Table<std::int32_t> lista;
  tk::readZeroTerminatedList([&](std::int32_t x) {
    koren = ubaci(koren, x);
    lista.push(x);
  });

  tk::Table<std::int32_t> odgovori;
  if (!odgovori.reserve(lista.size())) tk::outOfMemory();
  for (std::size_t j = 0; j < lista.size(); ++j) odgovori.push(izracunaj(lista, j, lista[j]));
  for (std::int32_t odgovor : odgovori) tk::out.print(odgovor, ' ');
  tk::out.put('\n');
  return 0;
}
