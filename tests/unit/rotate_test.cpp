/*
 * Lifts a right child above its parent and then lifts the left child back, checking the top link,
 * the reported nodes and the whole shape each time.
 */
#include <gtest/gtest.h>

#include "fixtures.hpp"
#include "toolkit/rotate.hpp"

namespace {

struct Node {
  std::int32_t key;
  Node* left;
  Node* right;
};

TEST(Rotation, RelinksExactlyTheThreeLinksOfTheDiagram) {
  // x=2 with a=1 on the left and y=4 (b=3, c=5) on the right.
  Node a{1, nullptr, nullptr}, b{3, nullptr, nullptr}, c{5, nullptr, nullptr};
  Node y{4, &b, &c}, x{2, &a, &y};
  Node* top = &x;
  // The middle subtree b changes parent, from y's left to x's right, which keeps the keys in
  // order.
  const tk::Moved<Node> left = tk::liftRightChild(&top);
  EXPECT_EQ(top, &y);
  EXPECT_EQ(left.lowered, &x);
  EXPECT_EQ(left.lifted, &y);
  EXPECT_EQ(fixture::shape(top), "4(2(1,3),5)");
  const tk::Moved<Node> right = tk::liftLeftChild(&top);
  EXPECT_EQ(top, &x);
  EXPECT_EQ(right.lowered, &y);
  EXPECT_EQ(right.lifted, &x);
  EXPECT_EQ(fixture::shape(top), "2(1,4(3,5))");
}

} // namespace
