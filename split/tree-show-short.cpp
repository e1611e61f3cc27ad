// tree-show-short. Its usage text, below, tells what it reads and prints; this is
// how it works.
//
// The count and the keys are read as "%d " reads them: each number together
// with the white space after it, so a read returns only once the next non-blank
// character or the end of input has arrived. The loop stops one key short of
// the count, and the key left unread stays in the input. The keys go into an
// unbalanced search tree by root-returning insertion, a repeated key to the
// right of its equal, and the toolkit's sideways walk draws it.
#include <cstdint>

#include "toolkit/bst.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/display.hpp"
#include "toolkit/io.hpp"
#include "toolkit/memory.hpp"

struct TreeNode {
  std::int32_t key;
  TreeNode* left;
  TreeNode* right;
};

static tk::NodePool<TreeNode> nodes;

// Root-returning insertion that makes its own node; a repeated key goes to
// the right of its equal.
TreeNode* dodaj(TreeNode* koren, std::int32_t key) {
  return tk::insertInto<tk::Equal::Right>(
      koren, key, [](std::int32_t k) { return tk::initLeaf(nodes.allocate(), k); });
}

// Indentation of the drawing: `znak` printed `broj` times.
void razmak(char znak, std::int32_t broj) { tk::out.repeat(znak, broj); }

// Tab display, every key on a line of its own.
void prikaz(TreeNode* cvor, std::int32_t dubina) {
  tk::drawSideways(
      cvor, dubina, [](std::int32_t d) { razmak('\t', d); },
      [](std::int32_t key) { tk::out.print(key, '\n'); });
}

// What --help prints.
static constexpr tk::Usage usage{"tree-show-short", R"(
Draws the tree sideways with every key and every "~" on a line of its own.
Reads a count N, then only N - 1 keys, into an unbalanced search tree (a
repeated key goes to the right). Every number is read with the white space
after it, so each read waits for the next number or the end of input.
Example: echo 3 2 1 3 | tree-show-short
  draws 2 with 1 below it; the 3 is not read.
Slow by design: sorted keys build a chain, which costs time quadratic in N and
draws a picture quadratic in N (2*10^4 sorted keys: 400 MB).
)"};

int main(int argc, char** argv) {
  tk::start(argc, argv, usage);
  TreeNode* koren = nullptr;
  std::int32_t n = 0;
  tk::in.readIntWs(n);
  // One key fewer than the count; the list ends early at a failed read.
  std::int32_t key;
  for (std::int32_t i = 1; i < n && tk::in.readIntWs(key); ++i) koren = dodaj(koren, key);
  prikaz(koren, 0);
  return 0;
}
