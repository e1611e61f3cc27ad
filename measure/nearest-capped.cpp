// nearest-capped. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// Each measurement goes into an AVL tree whose nodes store their heights, and
// onto the end of a list in input order; the tree is built but never read for
// the answers. Once the list has ended, every answer comes from a scan of the
// list entries before its measurement (toolkit/nearest_scan.hpp, at the widest
// vector level the processor has), and the answers are kept in an array that is
// printed after the last one.
#include <cstdint>
#include <cstdlib>

#include "toolkit/avl_height.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"
#include "toolkit/nearest_scan.hpp"

struct HeightNode {
  std::int32_t key;
  std::int32_t height;
  HeightNode* left;
  HeightNode* right;
};

static tk::NodePool<HeightNode> nodes;

// Measurements this far apart or farther never answer each other.
constexpr std::uint32_t cap = 10000;

// A leaf of height 1; ends the program when memory is exhausted.
HeightNode* noviCvor(std::int32_t key) {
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

// The height form over them, whose rebalancing step computes the taller
// child's factor only when the node's factor calls for a rotation.
using Avl = tk::height::Tree<HeightNode, Steps>;

// The form's routines, by this program's names for them; the root-returning
// ones hand back the node that heads the subtree afterwards:
// brings the stored height of an existing node up to date;
constexpr auto& azuriraj = Avl::update;
// balance factor: right height minus left height;
constexpr auto& balans = Avl::factor;
// left rotation: the right child is lifted into x's place and returned, the
// heights of the two nodes that moved recomputed;
constexpr auto& lRotacija = tk::rootReturning<Avl::rotateLeft, HeightNode>;
// right rotation: the left child is lifted, heights kept the same way;
constexpr auto& dRotacija = tk::rootReturning<Avl::rotateRight, HeightNode>;
// rebalancing of one node: its height and factor, and the taller child's
// factor only when the node's calls for a rotation.
constexpr auto& uravnotezi = tk::rootReturning<Avl::rebalance, HeightNode, const HeightNode*>;

// Root-returning insertion; every node on the way back to the root is
// rebalanced, and a measurement already in the tree changes nothing.
HeightNode* ubaci(HeightNode* koren, std::int32_t key) {
  Avl::insert<tk::Equal::Ignored>(&koren, key, noviCvor);
  return koren;
}

// The answer for x from the first n entries of the list, every one weighed:
// the nearest of them less than the cap away from x, the smaller of two
// equally near; -1 when none is, 0 when n is 0. Distances are exact.
std::int32_t izracunaj(const std::int32_t* niz, std::size_t n, std::int32_t x) {
  if (n == 0) return 0;
  return tk::scan::nearestUnderCap(niz, n, x, cap, -1);
}

// What --help prints.
static constexpr tk::Usage usage{"nearest-capped", R"(
For each measurement, the nearest earlier one strictly less than 10000 away.
Reads measurements up to the first 0. Once the whole list is read it scans, for
each measurement, the list of those before it, and prints in input order each
answer followed by a space, then a line end: 0 for the first measurement, -1
when no earlier one is near enough, and the smaller of two equally near ones.
Example: echo 10 20 30 25 15 20 -4 0 | nearest-capped
  prints "0 10 20 20 10 20 10 ".
Slow by design: every answer scans every earlier measurement, so a list costs
time quadratic in its length.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  HeightNode* koren = nullptr;
  tk::Table<std::int32_t> niz;
  tk::readZeroTerminatedList([&](std::int32_t x) {
    koren = ubaci(koren, x);
    niz.push(x);
  });
  const std::size_t n = niz.size();
  std::int32_t* odgovori = tk::newArray<std::int32_t>(n);
  for (std::size_t j = 0; j < n; ++j) odgovori[j] = izracunaj(niz.begin(), j, niz[j]);
  for (std::size_t j = 0; j < n; ++j) tk::out.print(odgovori[j], ' ');
  tk::out.put('\n');
  std::free(odgovori);
  return 0;
}
