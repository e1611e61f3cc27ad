// tree-show. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The keys go into an unbalanced search tree by root-returning insertion, which
// ignores a key already there, and the toolkit's sideways walk draws it. A node
// that cannot be made is not fatal here: its key is announced and left out, the
// rest of the list is read and drawn, and the exit status records the loss.
#include <cstdint>

#include "toolkit/bst.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/display.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"

struct TreeNode {
  std::int32_t key;
  TreeNode* left;
  TreeNode* right;
};

static tk::NodePool<TreeNode> nodes;
// Set once a key has been left out for want of memory.
static bool keyDropped = false;

// The new node, or nullptr (after the message) when memory is exhausted.
TreeNode* napravi(std::int32_t key) {
  TreeNode* n = nodes.tryAllocate();
  if (n == nullptr) {
    tk::out.put("Greska pri alokaciji memorije");
    keyDropped = true;
    return nullptr;
  }
  return tk::initLeaf(n, key);
}

// Root-returning insertion; a key already in the tree is ignored.
TreeNode* dodaj(TreeNode* koren, std::int32_t key) {
  return tk::insertInto<tk::Equal::Ignored>(koren, key, napravi);
}

// Indentation of the drawing: `znak` printed `broj` times.
void razmak(char znak, std::int32_t broj) { tk::out.repeat(znak, broj); }

// Tab display, each key printed bare.
void vizual(TreeNode* cvor, std::int32_t dubina) {
  tk::drawSideways(
      cvor, dubina, [](std::int32_t d) { razmak('\t', d); },
      [](std::int32_t key) { tk::out.put(key); });
}

// What --help prints.
static constexpr tk::Usage usage{"tree-show", R"(
Draws the tree sideways, nothing else.
Reads a count N, then N keys, into an unbalanced search tree (a repeated key is
ignored). The root stands at the left margin, each level one tab further in,
larger keys above smaller ones, and every empty link is drawn as "~". No line
end follows a key, so a "~" after a key on the same line belongs to the next
link drawn. When memory runs out it prints "Greska pri alokaciji memorije"
("error in memory allocation") for each key it leaves out, and ends with
status 1.
Example: echo 4 5 3 8 4 | tree-show   draws 8 above 5 above 4 above 3.
Slow by design: sorted keys build a chain, which costs time quadratic in N and
draws a picture quadratic in N (2*10^4 sorted keys: 400 MB).
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  TreeNode* koren = nullptr;
  tk::readCountedList([&](std::int32_t key) { koren = dodaj(koren, key); });
  vizual(koren, 0);
  return keyDropped ? 1 : 0;
}
