// leaf-depth. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The keys go into an unbalanced search tree by root-returning insertion, a
// repeated key to the right of its equal. The drawing is the toolkit's sideways
// walk. The leaves are then visited left before right, each with the number of
// left and right steps taken to reach it; the right children still to visit
// wait on a stack of the walk's own (64 entries in place, then on the heap), so
// that the call stack does not grow with the tree. The keys at the greatest
// depth are kept in a table, restarted whenever a deeper leaf turns up, and
// printed from the last one back.
#include <cstdint>

#include "toolkit/bst.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/display.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"
#include "toolkit/walk_stack.hpp"

struct TreeNode {
  std::int32_t key;
  TreeNode* left;
  TreeNode* right;
};

static tk::NodePool<TreeNode> nodes;

TreeNode* novcvor(std::int32_t key) { return tk::initLeaf(nodes.allocate(), key); }

// Root-returning insertion; a repeated key goes to the right of its equal.
TreeNode* dodaj(TreeNode* koren, std::int32_t key) {
  return tk::insertInto<tk::Equal::Right>(koren, key, novcvor);
}

// Indentation of the drawing: `znak` printed `broj` times.
void razmak(char znak, std::int32_t broj) { tk::out.repeat(znak, broj); }

// Tab display, every key on a line of its own followed by one space.
void VP(TreeNode* cvor, std::int32_t dubina) {
  tk::drawSideways(
      cvor, dubina, [](std::int32_t d) { razmak('\t', d); },
      [](std::int32_t key) { tk::out.print(key, " \n"); });
}

// Visits the leaves, left child before right, with the steps taken to reach
// each: the deepest so far set `dubina` and restart `kljucevi`, one as deep is
// recorded after them, a shallower one is passed over. Gives back the link.
// The right children still to visit wait on the walk's stack with their steps.
TreeNode* funk(TreeNode* cvor, std::int32_t& dubina, tk::Table<std::int32_t>& kljucevi,
               std::int32_t levo, std::int32_t desno) {
  struct Korak {
    TreeNode* cvor;
    std::int32_t levo, desno;
  };
  tk::WalkStack<Korak>::Local mesta;
  tk::WalkStack<Korak> desni(mesta);
  Korak k{cvor, levo, desno};
  for (;;) {
    while (k.cvor != nullptr) {
      TreeNode* n = k.cvor;
      if (n->left == nullptr && n->right == nullptr) {
        std::int32_t mera = k.levo + k.desno;
        if (mera > dubina) {
          dubina = mera;
          kljucevi.clear();
        }
        if (mera == dubina) kljucevi.push(n->key);
        break;
      }
      if (n->left == nullptr) {
        k = {n->right, k.levo, k.desno + 1};
      } else {
        if (n->right != nullptr) desni.push({n->right, k.levo, k.desno + 1});
        k = {n->left, k.levo + 1, k.desno};
      }
    }
    if (desni.empty()) return cvor;
    k = desni.pop();
  }
}

// What --help prints.
static constexpr tk::Usage usage{"leaf-depth", R"(
Draws the tree sideways, then reports its deepest leaves.
Reads a count N, then N keys, into an unbalanced search tree (a repeated key
goes to the right). After the drawing (root at the left margin, one tab per
level, larger keys above smaller ones, "~" for an empty link) it prints the
depth of the deepest leaves (the root is at 0; -1 for an empty tree), a space
and a line end, then their keys, last found first, with no separator and no
line end.
Example: echo 7 4 2 6 1 3 5 7 | leaf-depth   ends with "2 " and "7531".
Slow by design: sorted keys build a chain, which costs time quadratic in N and
draws a picture quadratic in N (2*10^4 sorted keys: 400 MB).
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  TreeNode* koren = nullptr;
  tk::readCountedList([&](std::int32_t key) { koren = dodaj(koren, key); });
  VP(koren, 0);

  // -1: no leaf recorded yet.
  std::int32_t dubina = -1;
  tk::Table<std::int32_t> kljucevi;
  koren = funk(koren, dubina, kljucevi, 0, 0);
  tk::out.print(dubina, " \n");
  for (std::size_t i = kljucevi.size(); i > 0; --i) tk::out.put(kljucevi[i - 1]);
  return 0;
}
