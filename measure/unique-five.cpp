// unique-five. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// A measurement is looked for by an in-order walk over every node of an AVL
// tree of the distinct ones, whose nodes store balance factors (the rotations
// measure the depths of the subtrees they move); one not seen before is
// inserted and appended to the list of distinct measurements. The whole list is
// read before the first five are printed. Also built as the object module
// unique-five-obj.o.
#include <cstdint>

#include "toolkit/avl_measured.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"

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
// an equal key would go left.
std::int32_t dodaj(BalanceNode** link, std::int32_t x) {
  return Avl::insert<tk::Equal::Left>(link, x, alociraj);
}

// The presence test: an in-order walk over every node that raises the flag
// at each key equal to x; it never lowers the flag.
void Proveri(BalanceNode** link, std::int32_t x, std::int32_t* vidjen) {
  tk::inOrder(*link, [&](const BalanceNode* n) {
    if (n->key == x) *vidjen = 1;
  });
}

// Reads the whole list; a first number of 0 (or no number at all) writes a
// line end at once.
void formiraj(BalanceNode** koren, tk::Table<std::int32_t>& razliciti) {
  razliciti.clear();
  bool prazna = true;
  tk::readZeroTerminatedList([&](std::int32_t x) {
    prazna = false;
    std::int32_t vidjen = 0;
    Proveri(koren, x, &vidjen);
    if (vidjen == 0) {
      dodaj(koren, x);
      razliciti.push(x);
    }
  });
  if (prazna) tk::out.put('\n');
}

// What --help prints.
static constexpr tk::Usage usage{"unique-five", R"(
The first five distinct measurements, in the order of their first occurrence.
Reads measurements up to the first 0 and prints the first five distinct ones
(fewer when fewer were read), each followed by a space, with no line end; an
empty list prints a lone line end.
Example: echo 10 20 30 25 15 20 -4 0 | unique-five   prints "10 20 30 25 15 ".
Slow by design: each measurement is looked for by a walk over every node of the
tree of distinct ones, so a list costs time quadratic in the number of
distinct measurements, even though only five are printed.
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  BalanceNode* koren = nullptr;
  tk::Table<std::int32_t> razliciti;
  formiraj(&koren, razliciti);
  for (std::size_t i = 0; i < 5 && i < razliciti.size(); ++i) tk::out.print(razliciti[i], ' ');
  return 0;
}
