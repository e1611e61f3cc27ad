#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "fixtures.hpp"
#include "toolkit/bst.hpp"
#include "toolkit/display.hpp"
#include "toolkit/walk_stack.hpp"
#include "toolkit/walks.hpp"

namespace {

struct Node {
  std::int32_t key;
  Node* left;
  Node* right;
};

// A tree built by equal-right insertion from nodes owned by the test.
struct Tree {
  fixture::Nodes<Node> nodes;
  Node* root = nullptr;
  explicit Tree(const std::vector<std::int32_t>& keys) {
    for (auto k : keys) tk::insertAt<tk::Equal::Right>(&root, k, nodes.maker());
  }
};

template <class Walk> std::string keysIn(Node* root, Walk walk) {
  std::string text;
  walk(root, [&](const Node* n) { text += std::to_string(n->key) + " "; });
  return text;
}

TEST(Walks, PreOrderAndPostOrder) {
  Tree t({4, 2, 6, 1, 3, 5, 7});
  EXPECT_EQ(keysIn(t.root, [](Node* r, auto v) { tk::preOrder(r, v); }), "4 2 1 3 6 5 7 ");
  EXPECT_EQ(keysIn(t.root, [](Node* r, auto v) { tk::postOrder(r, v); }), "1 3 2 5 7 6 4 ");
  EXPECT_EQ(keysIn(nullptr, [](Node* r, auto v) { tk::preOrder(r, v); }), "");
  EXPECT_EQ(keysIn(nullptr, [](Node* r, auto v) { tk::postOrder(r, v); }), "");
}

struct AvoidCase {
  std::vector<std::int32_t> keys;
  std::int32_t stop;
  std::int64_t fromRoot;
};

TEST(Walks, CountAvoidingStopsAtEveryNodeWithTheKey) {
  const AvoidCase cases[] = {
      {{10, 5, 15, 12}, 15, 2}, // the upper piece of 15: 10 and 5
      {{10, 5, 15, 12}, 10, 0}, // the root's upper piece is empty
      {{10, 5, 15, 12}, 99, 4}, // a key not in the tree stops nothing
      {{5, 5, 5}, 5, 0},        // equal keys: the count stops at once
      {{5, 3, 5}, 3, 2},        // the root and the second 5
      {{5, 3, 5, 4}, 5, 0},     {{}, 1, 0},
  };
  for (const auto& c : cases) {
    Tree t(c.keys);
    EXPECT_EQ(tk::countAvoiding(t.root, c.stop), c.fromRoot) << "stop " << c.stop;
  }
}

// An empty link in a drawing order: "~" and its level.
std::string emptyAt(int level) {
  std::string item = "~";
  item += std::to_string(level);
  return item += ' ';
}

// The orders of the walks, worked out by the textbook recursion.
struct Orders {
  std::string pre, in, post;
  std::int64_t sum = 0;
};

void walkByRecursion(const Node* n, Orders& o) {
  if (n == nullptr) return;
  std::string key = std::to_string(n->key) + " ";
  o.pre += key;
  o.sum += n->key;
  walkByRecursion(n->left, o);
  o.in += key;
  walkByRecursion(n->right, o);
  o.post += key;
}

// The drawing order separately: right subtree first.
void drawByRecursion(const Node* n, int level, std::string& text) {
  if (n == nullptr) {
    text += emptyAt(level);
    return;
  }
  drawByRecursion(n->right, level + 1, text);
  text += std::to_string(n->key) + "@" + std::to_string(level) + " ";
  drawByRecursion(n->left, level + 1, text);
}

std::int64_t countByRecursion(const Node* n, std::int32_t stop) {
  if (n == nullptr || n->key == stop) return 0;
  return 1 + countByRecursion(n->left, stop) + countByRecursion(n->right, stop);
}

// Random trees with repeated keys (equal keys go right), so that they hold
// chains, one-child nodes and two-child nodes of every kind.
TEST(Walks, EveryWalkKeepsItsOrderOnRandomTrees) {
  std::mt19937 rng(20261217);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::int32_t> keys(rng() % 50);
    for (auto& k : keys) k = static_cast<std::int32_t>(rng() % 30) - 15;
    Tree t(keys);
    Orders want;
    walkByRecursion(t.root, want);
    std::string wantDrawing;
    drawByRecursion(t.root, 0, wantDrawing);

    EXPECT_EQ(keysIn(t.root, [](Node* r, auto v) { tk::preOrder(r, v); }), want.pre);
    EXPECT_EQ(keysIn(t.root, [](Node* r, auto v) { tk::inOrder(r, v); }), want.in);
    EXPECT_EQ(keysIn(t.root, [](Node* r, auto v) { tk::postOrder(r, v); }), want.post);
    std::string folded;
    EXPECT_EQ(tk::foldPostOrder(t.root, std::int64_t{0},
                                [&](const Node* n, std::int64_t l, std::int64_t r) {
                                  folded += std::to_string(n->key) + " ";
                                  return l + r + 1;
                                }),
              static_cast<std::int64_t>(keys.size()));
    EXPECT_EQ(folded, want.post);
    EXPECT_EQ(tk::countNodes(t.root), static_cast<std::int64_t>(keys.size()));
    EXPECT_EQ(tk::sumKeys(t.root), want.sum);
    for (std::int32_t stop = -16; stop <= 15; ++stop)
      EXPECT_EQ(tk::countAvoiding(t.root, stop), countByRecursion(t.root, stop));

    std::string drawn;
    tk::drawingOrder(
        t.root, [&](std::int32_t level) { drawn += emptyAt(level); },
        [&](const Node* n, std::int32_t level) {
          drawn += std::to_string(n->key) + "@" + std::to_string(level) + " ";
        });
    EXPECT_EQ(drawn, wantDrawing);
    Orders after;
    walkByRecursion(t.root, after);
    EXPECT_EQ(after.pre + after.in, want.pre + want.in) << "the drawing changed the tree";

    std::string freed;
    tk::releaseTree(&t.root, [&](Node* n) {
      EXPECT_TRUE(n->left == nullptr && n->right == nullptr);
      freed += std::to_string(n->key) + " ";
    });
    EXPECT_EQ(freed, want.post);
    EXPECT_EQ(t.root, nullptr);
  }
}

} // namespace

namespace {

// An entry of three words whose neighbours differ by anything: small steps,
// sign changes, the whole range.
struct Entry {
  std::uint64_t a;
  std::int64_t b;
  const Node* c;
  bool operator==(const Entry&) const = default;
};

// A walk's stack gives back what it was given, last first, however deep it
// grows and however often it turns at the edge of its window, where entries
// are packed away and read back.
TEST(WalkStack, GivesBackEveryEntryLastFirst) {
  std::mt19937_64 rng(20261217);
  Node nodes[3];
  tk::WalkStack<Entry>::Local local;
  tk::WalkStack<Entry> stack(local);
  std::vector<Entry> want;
  for (int phase = 0; phase < 40; ++phase) {
    // Phases that mostly push, mostly pop, or hover around one depth.
    std::uint64_t pushPercent = phase % 3 == 0 ? 80 : phase % 3 == 1 ? 25 : 50;
    for (int step = 0; step < 3000; ++step) {
      if (rng() % 100 < pushPercent) {
        std::uint64_t r = rng();
        Entry e = want.empty() ? Entry{0, 0, nodes} : want.back();
        switch (r % 4) {
        case 0:
          e.a += r >> 60;
          break;
        case 1:
          e.b = static_cast<std::int64_t>(static_cast<std::uint64_t>(e.b) - (r >> 58));
          break;
        case 2:
          e = {r, static_cast<std::int64_t>(r * 3), nodes + r % 3};
          break;
        default:
          e = {~std::uint64_t{0} - (r & 1), INT64_MIN + static_cast<std::int64_t>(r & 1), nullptr};
        }
        stack.push(e);
        want.push_back(e);
      } else {
        ASSERT_EQ(stack.empty(), want.empty());
        if (want.empty()) continue;
        ASSERT_EQ(stack.top(), want.back());
        ASSERT_EQ(stack.pop(), want.back());
        want.pop_back();
      }
    }
  }
  while (!want.empty()) {
    ASSERT_FALSE(stack.empty());
    ASSERT_EQ(stack.pop(), want.back());
    want.pop_back();
  }
  EXPECT_TRUE(stack.empty());
}

} // namespace
