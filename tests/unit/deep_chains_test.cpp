// Every walk of a plain search tree on chains a million nodes deep (all left
// links, all right links, and alternating), run on a thread whose whole stack
// is 128 KiB: a walk whose stack use grew with the height of the tree would
// overflow it at a few thousand levels.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <deque>
#include <functional>
#include <pthread.h>
#include <string>
#include <utility>
#include <vector>

#include "fixtures.hpp"
#include "toolkit/bst.hpp"
#include "toolkit/display.hpp"
#include "toolkit/walks.hpp"

namespace {

struct Node {
  std::int32_t key;
  Node* left;
  Node* right;
};

enum class Shape { AllLeft, AllRight, Zigzag };

// A chain built directly (sorted input would take quadratic time): node i is
// at depth i. All-left holds n-1, ..., 0 from the top; all-right 0, ..., n-1;
// the zigzag goes right, left, right, ... with keys 0, n-1, 1, n-2, ..., as
// the list 1, N, 2, N-1, ... builds it.
struct Chain {
  std::vector<Node> nodes;
  Node* root;
  Chain(Shape shape, int n) : nodes(static_cast<std::size_t>(n)), root(&nodes[0]) {
    for (int i = 0; i < n; ++i) {
      Node& node = at(i);
      Node* next = i + 1 < n ? &at(i + 1) : nullptr;
      bool right = shape == Shape::AllRight || (shape == Shape::Zigzag && i % 2 == 0);
      node.key = shape == Shape::AllLeft    ? n - 1 - i
                 : shape == Shape::AllRight ? i
                 : i % 2 == 0               ? i / 2
                                            : n - 1 - i / 2;
      node.left = right ? nullptr : next;
      node.right = right ? next : nullptr;
    }
  }
  Node& at(int i) { return nodes[static_cast<std::size_t>(i)]; }
  int size() const { return static_cast<int>(nodes.size()); }
  int depthOf(const Node* n) const { return static_cast<int>(n - nodes.data()); }
  std::vector<std::pair<Node*, Node*>> links() const {
    std::vector<std::pair<Node*, Node*>> all;
    for (const Node& n : nodes) all.emplace_back(n.left, n.right);
    return all;
  }
};

// Runs `body` on a thread with a 128 KiB stack and waits for it.
void onSmallStack(const std::function<void()>& body) {
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, 128 * 1024), 0);
  pthread_t thread;
  auto run = [](void* arg) -> void* {
    (*static_cast<const std::function<void()>*>(arg))();
    return nullptr;
  };
  ASSERT_EQ(pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&body)), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attr);
}

constexpr int million = 1000000;

class DeepChain : public testing::TestWithParam<Shape> {
protected:
  Chain chain{GetParam(), million};
};

INSTANTIATE_TEST_SUITE_P(Shapes, DeepChain,
                         testing::Values(Shape::AllLeft, Shape::AllRight, Shape::Zigzag),
                         [](const testing::TestParamInfo<Shape>& info) {
                           return info.param == Shape::AllLeft    ? "AllLeft"
                                  : info.param == Shape::AllRight ? "AllRight"
                                                                  : "Zigzag";
                         });

TEST_P(DeepChain, CountsAndSums) {
  onSmallStack([&] {
    EXPECT_EQ(tk::countNodes(chain.root), million);
    EXPECT_EQ(tk::sumKeys(chain.root), std::int64_t{million} * (million - 1) / 2);
    // The count from the root stops at the node halfway down.
    EXPECT_EQ(tk::countAvoiding(chain.root, chain.at(million / 2).key), million / 2);
  });
}

TEST_P(DeepChain, InOrderPreOrderPostOrderAndFold) {
  onSmallStack([&] {
    std::int32_t next = 0;
    bool ascending = true;
    tk::inOrder(chain.root, [&](const Node* n) { ascending = ascending && n->key == next++; });
    EXPECT_TRUE(ascending);
    EXPECT_EQ(next, million);

    // On a chain, pre-order goes from the top down and post-order back up.
    int depth = 0;
    bool topDown = true;
    tk::preOrder(chain.root, [&](Node* n) { topDown = topDown && chain.depthOf(n) == depth++; });
    EXPECT_TRUE(topDown);
    EXPECT_EQ(depth, million);
    bool bottomUp = true;
    tk::postOrder(chain.root, [&](Node* n) { bottomUp = bottomUp && chain.depthOf(n) == --depth; });
    EXPECT_TRUE(bottomUp);
    EXPECT_EQ(depth, 0);

    // Subtree sizes, folded up from the bottom.
    bool sized = true;
    std::int64_t total = tk::foldPostOrder(
        chain.root, std::int64_t{0}, [&](Node* n, std::int64_t l, std::int64_t r) {
          sized = sized && l + r == million - 1 - chain.depthOf(n);
          return l + r + 1;
        });
    EXPECT_TRUE(sized);
    EXPECT_EQ(total, million);
  });
}

// The drawing order of a chain worked out from its links, node by node from
// the bottom: a node's empty link at its own level plus one, on the side it
// has, and the rest of the chain on the other. Keys are stored as they are,
// empty links as -1 - level.
std::deque<std::int64_t> expectedDrawing(Chain& chain) {
  const int n = chain.size();
  std::deque<std::int64_t> items{-1 - n, chain.at(n - 1).key, -1 - n};
  for (int i = n - 2; i >= 0; --i) {
    std::int64_t empty = -1 - (i + 1);
    if (chain.at(i).right != nullptr) {
      items.push_back(chain.at(i).key);
      items.push_back(empty);
    } else {
      items.push_front(chain.at(i).key);
      items.push_front(empty);
    }
  }
  return items;
}

TEST_P(DeepChain, DrawingOrderAndTheTreeAfterIt) {
  const auto links = chain.links();
  std::deque<std::int64_t> expected = expectedDrawing(chain);
  std::deque<std::int64_t> drawn;
  bool levels = true;
  onSmallStack([&] {
    tk::drawingOrder(
        chain.root, [&](std::int32_t level) { drawn.push_back(-1 - level); },
        [&](Node* n, std::int32_t level) {
          levels = levels && level == chain.depthOf(n);
          drawn.push_back(n->key);
        });
  });
  EXPECT_TRUE(levels);
  EXPECT_TRUE(drawn == expected);
  EXPECT_TRUE(chain.links() == links) << "the drawing left a borrowed link behind";

  // The tab display over the same walk: with no indentation and no keys, one
  // "~" line per empty link.
  std::string text;
  onSmallStack([&] {
    text = fixture::captureOutput([&] {
      tk::drawSideways(
          chain.root, 0, [](std::int32_t) {}, [](std::int32_t) {});
    });
  });
  EXPECT_EQ(text.size(), 2 * (std::size_t{million} + 1));
  EXPECT_TRUE(chain.links() == links);
}

// The space display prints five spaces a level, so its output grows with the
// square of the depth: a chain of 4000 nodes prints 40 MB, and is drawn
// into /dev/null.
TEST_P(DeepChain, SpaceDisplay) {
  Chain shorter(GetParam(), 4000);
  const auto links = shorter.links();
  std::FILE* sink = std::fopen("/dev/null", "w");
  ASSERT_NE(sink, nullptr);
  tk::out.flush();
  int saved = dup(1);
  dup2(fileno(sink), 1);
  onSmallStack([&] {
    tk::drawSidewaysSpaced(shorter.root, 0);
    tk::out.flush();
  });
  dup2(saved, 1);
  close(saved);
  std::fclose(sink);
  EXPECT_TRUE(shorter.links() == links);
}

TEST_P(DeepChain, Release) {
  onSmallStack([&] {
    // Post-order: from the bottom up, each node with both links empty.
    int depth = million;
    bool bottomUp = true;
    Node* root = chain.root;
    tk::releaseTree(&root, [&](Node* n) {
      bottomUp = bottomUp && chain.depthOf(n) == --depth && !n->left && !n->right;
    });
    EXPECT_TRUE(bottomUp);
    EXPECT_EQ(depth, 0);
    EXPECT_EQ(root, nullptr);
  });
}

} // namespace
