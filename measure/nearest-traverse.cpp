// nearest-traverse. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The measurements go into an AVL tree whose balance factors are updated by
// formula; a measurement already there changes nothing. The answer is taken
// before the insertion, by a post-order visit of every node that keeps the
// nearest key, the smaller of two equally near; the order of the keys is not
// used.
#include <cstdint>

#include "toolkit/avl_formula.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"

struct Cvor {
  std::int32_t key;
  std::int32_t balance;
  Cvor* left;
  Cvor* right;
};

static tk::NodePool<Cvor> cvorovi;

// A new leaf with factor 0.
Cvor* noviCvor(std::int32_t key) { return tk::initLeaf(cvorovi.allocate(), key); }

// The formula form; no step of it is this program's own.
using Avl = tk::formula::Tree<Cvor>;

// The form's routines, by this program's names for them:
// left rotation: the right child is lifted into the node's place, and the
// factors of the two nodes that moved follow from their old ones by formula;
constexpr auto& levaRotacija = Avl::rotateLeft;
// right rotation: the left child is lifted, factors by the mirrored formula;
constexpr auto& desnaRotacija = Avl::rotateRight;
// double rotations: the left (right) child is rotated first, then the node.
constexpr auto& levaDesna = Avl::rotateLeftRight;
constexpr auto& desnaLeva = Avl::rotateRightLeft;

// AVL insertion with the growth report; a key already present changes nothing.
std::int32_t dodajCvor(Cvor** L, std::int32_t x) {
  return Avl::insert<tk::Equal::Ignored>(L, x, noviCvor);
}

// Exact distance between two measurements.
std::int64_t razmak(std::int32_t a, std::int32_t b) {
  std::int64_t d = std::int64_t{a} - b;
  return d < 0 ? -d : d;
}

// Visits the whole subtree in post-order and leaves in `najbolji` the nearest
// key to x, the smaller of two equally near ones. The tree's order is not used.
void najblizeMerenje(const Cvor* cvor, std::int32_t x, const Cvor** najbolji) {
  if (cvor == nullptr) return;
  najblizeMerenje(cvor->left, x, najbolji);
  najblizeMerenje(cvor->right, x, najbolji);
  const Cvor* b = *najbolji;
  if (b == nullptr || razmak(cvor->key, x) < razmak(b->key, x) ||
      (razmak(cvor->key, x) == razmak(b->key, x) && cvor->key < b->key))
    *najbolji = cvor;
}

// What --help prints.
static constexpr tk::Usage usage{"nearest-traverse", R"(
For each measurement, the nearest earlier one, found by visiting every node.
Reads measurements up to the first 0 into an AVL tree. Each answer (0 for the
first; of two equally near, the smaller) comes from visiting every node of the
tree of the earlier measurements and is printed followed by a space; a line end
ends the output.
Example: echo 10 20 30 25 15 20 -4 0 | nearest-traverse
  prints "0 10 20 20 10 20 10 ".
Slow by design: every answer visits every node, so a list costs time quadratic
in the number of distinct measurements.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  Cvor* koren = nullptr;
  const Cvor* najbolji = nullptr;
  tk::readZeroTerminatedList([&](std::int32_t x) {
    najblizeMerenje(koren, x, &najbolji);
    tk::out.print(najbolji != nullptr ? najbolji->key : 0, ' ');
    dodajCvor(&koren, x);
    najbolji = nullptr;
  });
  tk::out.put('\n');
  return 0;
}
