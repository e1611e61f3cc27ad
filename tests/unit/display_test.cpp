/*
 * Builds small search trees from key lists, draws them sideways into captured output and compares
 * every byte with a written-out string. The drawing runs right subtree, node, left subtree, so the
 * largest key comes out first. Output goes through the shared tk::out, which captureOutput flushes
 * before and after the drawing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures.hpp"
#include "toolkit/bst.hpp"
#include "toolkit/display.hpp"

namespace {

struct Node {
  std::int32_t key;
  Node* left;
  Node* right;
};

// A balance-factor record with its factor last.
struct FactorLastNode {
  std::int32_t key;
  FactorLastNode* left;
  FactorLastNode* right;
  std::int32_t balance;
};

template <class N> struct Tree {
  fixture::Nodes<N> nodes;
  N* root = nullptr;
  explicit Tree(const std::vector<std::int32_t>& keys) {
    // Inserts in list order, which fixes the shape: 5, 3, 8, 4 puts 4 to the right of 3.
    for (auto k : keys) tk::insertAt<tk::Equal::Ignored>(&root, k, nodes.maker());
  }
};

template <class N> std::string tabs(N* root, const char* keyEnd) {
  // The callbacks supply only the indent and the key with its ending; the "~\n" of an empty link
  // comes from drawSideways itself.
  return fixture::captureOutput([&] {
    tk::drawSideways(
        root, 0, [](std::int32_t depth) { tk::out.repeat('\t', depth); },
        [&](std::int32_t key) { tk::out.print(key, keyEnd); });
  });
}

struct DisplayCase {
  std::vector<std::int32_t> keys;
  const char* keyEnd;
  const char* expected;
};

TEST(Display, TabDisplayInEachKeyFormat) {
  // With {7} and " ", the right link gives "\t~\n", the key "7 ", and the left link "\t~\n" on the
  // key's own line.
  const std::vector<DisplayCase> cases = {
      {{5, 3, 8, 4}, " ", "\t\t~\n\t8 \t\t~\n5 \t\t\t~\n\t\t4 \t\t\t~\n\t3 \t\t~\n"},
      {{5, 3, 8, 4}, "", "\t\t~\n\t8\t\t~\n5\t\t\t~\n\t\t4\t\t\t~\n\t3\t\t~\n"},
      {{5, 3, 8, 4}, " \n", "\t\t~\n\t8 \n\t\t~\n5 \n\t\t\t~\n\t\t4 \n\t\t\t~\n\t3 \n\t\t~\n"},
      {{5, 3, 8, 4}, "\n", "\t\t~\n\t8\n\t\t~\n5\n\t\t\t~\n\t\t4\n\t\t\t~\n\t3\n\t\t~\n"},
      {{}, " ", "~\n"},
      {{7}, " ", "\t~\n7 \t~\n"},
      {{7}, "\n", "\t~\n7\n\t~\n"},
      {{-2}, "", "\t~\n-2\t~\n"},
      {{1, 2, 3}, "\n", "\t\t\t~\n\t\t3\n\t\t\t~\n\t2\n\t\t~\n1\n\t~\n"},
  };
  for (const auto& c : cases) {
    Tree<Node> t(c.keys);
    EXPECT_EQ(tabs(t.root, c.keyEnd), c.expected);
  }
}

TEST(Display, WorksOnBalanceRecords) {
  Tree<FactorLastNode> t({5, 3, 8, 4});
  EXPECT_EQ(tabs(t.root, " "), "\t\t~\n\t8 \t\t~\n5 \t\t\t~\n\t\t4 \t\t\t~\n\t3 \t\t~\n");
}

TEST(Display, SpaceDisplay) {
  struct Case {
    std::vector<std::int32_t> keys;
    const char* expected;
  };
  // Here the newline precedes each item and a level is five spaces, so an empty tree gives "\n~"
  // with no newline at the end.
  const std::vector<Case> cases = {
      {{5, 3, 8, 4},
       "\n          ~\n     8 \n          ~\n5 \n               ~\n          4 \n               ~\n"
       "     3 \n          ~"},
      {{}, "\n~"},
  };
  for (const auto& c : cases) {
    Tree<Node> t(c.keys);
    EXPECT_EQ(fixture::captureOutput([&] { tk::drawSidewaysSpaced(t.root, 0); }), c.expected);
  }
}

} // namespace
