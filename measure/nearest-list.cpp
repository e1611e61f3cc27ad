// nearest-list. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// Every measurement, repeats included, goes into an AVL tree whose nodes store
// balance factors (an equal key goes left; the rotations measure the depths of
// the subtrees they move) and onto a list in input order. The answers come from
// the list, not the tree: once the list has ended, each is a scan of the
// entries before its measurement (toolkit/nearest_scan.hpp, at the widest
// vector level the processor has). Also built as the object module
// nearest-list-obj.o.
#include <cstdint>

#include "toolkit/avl_measured.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"
#include "toolkit/nearest_scan.hpp"

struct BalanceNode {
  std::int32_t key;
  std::int32_t balance;
  BalanceNode* left;
  BalanceNode* right;
};

static tk::NodePool<BalanceNode> nodes;

BalanceNode* alociraj(std::int32_t key) { return tk::initLeaf(nodes.allocate(), key); }

// The measured form; the larger of two depths is the toolkit's own.
using Avl = tk::measured::Tree<BalanceNode>;

// The form's routines, by this program's names for them:
// depth of a subtree, measured by walking it;
constexpr auto& dubina = Avl::depth;
// left rotation: the right child is lifted into the node's place, then the
// factors of the two nodes that moved are measured again;
constexpr auto& lrotacija = Avl::rotateLeft;
// right rotation: the left child is lifted, factors measured the same way.
constexpr auto& drotacija = Avl::rotateRight;

// AVL insertion with the growth report, the rebalancing step inside it;
// an equal key goes left.
std::int32_t dodaj(BalanceNode** link, std::int32_t x) {
  return Avl::insert<tk::Equal::Left>(link, x, alociraj);
}

// Reads the whole list: each measurement goes into the tree, then the list.
void formiraj(BalanceNode** koren, tk::Table<std::int32_t>& niz, std::size_t* n) {
  tk::readZeroTerminatedList([&](std::int32_t x) {
    dodaj(koren, x);
    niz.push(x);
  });
  *n = niz.size();
}

// Prints every answer: the nearest of the entries before the measurement,
// the smaller of two equally near (the first entry starts as the candidate; a
// later one takes over when strictly nearer, or when as near and not above the
// measurement). Every earlier entry is weighed; distances are exact.
void izlaz(const BalanceNode*, const tk::Table<std::int32_t>& niz, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t kandidat = i > 0 ? tk::scan::nearestLowerOnTie(niz.begin(), i, niz[i]) : 0;
    tk::out.print(kandidat, ' ');
  }
}

// What --help prints.
static constexpr tk::Usage usage{"nearest-list", R"(
For each measurement, the nearest earlier one, found by scanning the list.
Reads measurements up to the first 0. Once the whole list is read it scans, for
each measurement, the list of those before it, and prints each answer (0 for
the first; of two equally near, the smaller) followed by a space, with no line
end.
Example: echo 10 20 30 25 15 20 -4 0 | nearest-list
  prints "0 10 20 20 10 20 10 ".
Slow by design: every answer scans every earlier measurement, so a list costs
time quadratic in its length.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  BalanceNode* koren = nullptr;
  tk::Table<std::int32_t> niz;
  std::size_t n = 0;
  formiraj(&koren, niz, &n);
  izlaz(koren, niz, n);
  return 0;
}
