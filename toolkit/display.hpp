// The sideways drawing of a tree: the root at the left margin, each level one
// step further right, larger keys above smaller ones, every empty link drawn
// as "~". Read from the top down it lists the keys in descending order with
// the empty links between them. Works on any record with `key`, `left` and
// `right`.
//
// The drawing reserves no memory and keeps no stack: it borrows empty links of
// the tree for its way back up, and gives each back before it returns, so the
// tree is unchanged afterwards.
#pragma once

#include <cstdint>

#include "bst.hpp"
#include "io.hpp"

namespace tk {

// Goes through the tree in drawing order: for every node, its right subtree,
// then the node itself, then its left subtree. Each node goes to
// `onKey(node, level)` and each empty link to `onEmpty(level)`, where the root
// is at level 0 and a node's links are one level below it.
//
// Coming back to a node after its right subtree uses a borrowed link: the
// smallest node of that subtree, drawn last in it, has an empty left link,
// which is pointed at the node before the walk goes into the subtree. Finding
// the link again, from the node's right child down the left side, tells the
// walk that it is on its way back, and how many levels it climbs.
template <TreeRecord N, class OnEmpty, class OnKey>
void drawingOrder(N* n, OnEmpty&& onEmpty, OnKey&& onKey) {
  std::int32_t level = 0;
  while (n != nullptr) {
    if (n->right == nullptr) {
      onEmpty(level + 1);
    } else {
      N* last = n->right;
      std::int32_t below = 1;
      while (last->left != nullptr && last->left != n) {
        last = last->left;
        ++below;
      }
      if (last->left == nullptr) {
        // On the way down: leave the way back and draw the right subtree.
        last->left = n;
        n = n->right;
        ++level;
        continue;
      }
      // On the way back from `last`, one level below it: its left link is
      // empty again and is drawn there.
      last->left = nullptr;
      onEmpty(level);
      level -= below + 1;
    }
    onKey(n, level);
    // Down the left link: a child, a borrowed link back up (handled above
    // once the walk gets there) or, after the smallest key, nothing.
    n = n->left;
    ++level;
  }
  onEmpty(level);
}

// The tab display. `indent(depth)` prints the indentation of a line item at
// that depth; `printKey(key)` prints a key in the program's own format (with
// or without a space, with or without a line end). An empty link is drawn as
// its indentation, "~" and a newline. The root is drawn at `depth`.
template <TreeRecord N, class Indent, class PrintKey>
void drawSideways(N* n, std::int32_t depth, Indent&& indent, PrintKey&& printKey) {
  drawingOrder(
      n,
      [&](std::int32_t level) {
        indent(depth + level);
        out.put("~\n");
      },
      [&](const N* node, std::int32_t level) {
        indent(depth + level);
        printKey(node->key);
      });
}

// The space display: every item starts a new line, indented by `spaces`
// spaces at the root and five more on each level. A key is followed by one
// space; the drawing ends inside the line of its last marker.
template <TreeRecord N> void drawSidewaysSpaced(N* n, std::int32_t spaces) {
  auto startLine = [spaces](std::int32_t level) {
    out.put('\n');
    out.repeat(' ', spaces + std::int64_t{5} * level);
  };
  drawingOrder(
      n,
      [&](std::int32_t level) {
        startLine(level);
        out.put('~');
      },
      [&](const N* node, std::int32_t level) {
        startLine(level);
        out.print(node->key, ' ');
      });
}

} // namespace tk
