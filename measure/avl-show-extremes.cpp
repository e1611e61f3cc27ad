// avl-show-extremes. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The measurements go into an AVL tree whose nodes store balance factors after
// the links; the rotations measure the depths of the subtrees they move. The
// root's key is noted after every measurement, also one already in the tree.
// Every number is read as "%d " reads it, together with the white space after
// it. The answers come from scans of the noted keys before each one
// (toolkit/nearest_scan.hpp, at the widest vector level the processor has): the
// earliest of the nearest keys.
#include <cstdint>
#include <cstdlib>

#include "toolkit/avl_measured.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/display.hpp"
#include "toolkit/memory.hpp"
#include "toolkit/nearest_scan.hpp"

struct BalanceNode {
  std::int32_t key;
  BalanceNode* left;
  BalanceNode* right;
  std::int32_t balance;
};

static tk::NodePool<BalanceNode> nodes;

std::int32_t max(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

BalanceNode* noviCvor(std::int32_t key) { return tk::initLeaf(nodes.allocate(), key); }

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
constexpr auto& lRotacija = Avl::rotateLeft;
// right rotation: the left child is lifted, factors measured the same way.
constexpr auto& dRotacija = Avl::rotateRight;

// AVL insertion with the growth report, the rebalancing step inside it; an
// equal key is not inserted.
std::int32_t dodaj(BalanceNode** link, std::int32_t x) {
  return Avl::insert<tk::Equal::Ignored>(link, x, noviCvor);
}

void razmak(std::int32_t n) { tk::out.repeat('\t', n); }

// Sideways display: the tab display, each key followed by a space.
void vizuelniPrikaz(BalanceNode* n, std::int32_t dubina) {
  tk::drawSideways(n, dubina, razmak, [](std::int32_t key) { tk::out.print(key, ' '); });
}

// For each noted root key, the earliest of the keys noted before it that lie
// nearest to it (the first key starts as the candidate; a later one takes
// over only when strictly nearer); 0 for the first. Gives a new array of
// `count` answers. Distances are exact.
std::int32_t* krajnjaVrednost(const std::int32_t* koreni, std::size_t count) {
  std::int32_t* odgovori = tk::newArray<std::int32_t>(count);
  for (std::size_t i = 0; i < count; ++i) {
    std::int32_t kandidat = 0;
    if (i > 0) kandidat = koreni[tk::scan::nearestEarliest(koreni, i, koreni[i])];
    odgovori[i] = kandidat;
  }
  return odgovori;
}

// What --help prints.
static constexpr tk::Usage usage{"avl-show-extremes", R"(
Draws the AVL tree, then for each root key noted the nearest one noted before.
Reads measurements up to the first 0, noting the key at the root after each.
The drawing has a space after each key. Then come, for each noted root key, the
nearest root key noted before it (0 for the first), each followed by a space,
with no line end. Every number is read with the white space after it, so the 0
takes effect once something other than white space, or the end of input,
follows it.
Example: echo 1 2 3 4 5 6 7 0 | avl-show-extremes
  draws the tree, then prints "0 1 1 2 2 2 4 ".
Slow by design: every noted root key is compared with all those before it, so
a list costs time quadratic in its length.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  BalanceNode* koren = nullptr;
  tk::Table<std::int32_t> koreni;
  std::int32_t x;
  while (tk::in.readIntWs(x) && x != 0) {
    dodaj(&koren, x);
    koreni.push(koren->key);
  }
  vizuelniPrikaz(koren, 0);
  std::int32_t* odgovori = krajnjaVrednost(koreni.begin(), koreni.size());
  for (std::size_t i = 0; i < koreni.size(); ++i) tk::out.print(odgovori[i], ' ');
  std::free(odgovori);
  return 0;
}
