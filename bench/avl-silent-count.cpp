// Counts the work of the balance-factor insertion with measured factors: for
// a list read like avl-silent's input, the rotations made and the nodes the
// height measurements of those rotations visit, per insertion. Built by
// avl-silent.sh; uses the toolkit's routines directly.
#include <cstdint>
#include <cstdio>

#include "toolkit/avl_measured.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"

struct BalanceNode {
  std::int32_t key;
  std::int32_t balance;
  BalanceNode* left;
  BalanceNode* right;
};

static tk::NodePool<BalanceNode> nodes;
static long long visited = 0, rotations = 0;

static BalanceNode* make(std::int32_t key) {
  BalanceNode* n = nodes.tryAllocate();
  if (n == nullptr) tk::outOfMemory();
  return tk::initLeaf(n, key);
}

static std::int32_t larger(std::int32_t a, std::int32_t b) {
  ++visited;
  return a > b ? a : b;
}
// The steps of the insertion, avl-silent's own counted: heights measured with
// the counting `larger`, rotations counted.
struct Steps {
  static std::int32_t larger(std::int32_t a, std::int32_t b) { return ::larger(a, b); }
  static void rotateLeft(BalanceNode** link) {
    ++rotations;
    tk::measured::rotateLeft<Steps>(link);
  }
  static void rotateRight(BalanceNode** link) {
    ++rotations;
    tk::measured::rotateRight<Steps>(link);
  }
};

int main() {
  tk::prepareProcess();
  BalanceNode* root = nullptr;
  long long n = 0;
  tk::readZeroTerminatedList([&](std::int32_t x) {
    ++n;
    tk::balance::insert<Steps, tk::Equal::Ignored>(&root, x, make);
  });
  std::printf(
      "%lld insertions, height %d, %lld rotations, %lld nodes measured, %.2f per insertion\n", n,
      tk::measured::height(root), rotations, visited, n > 0 ? double(visited) / double(n) : 0.0);
  return 0;
}
