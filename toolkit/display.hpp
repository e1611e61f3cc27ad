// The sideways drawing of a tree: the root at the left margin, each level one
// step further right, larger keys above smaller ones, every empty link drawn
// as "~". Read from the top down it lists the keys in descending order with
// the empty links between them. Works on any record with `key`, `left` and
// `right`; the drawing keeps no state but the depth it passes down.
#pragma once

#include <cstdint>

#include "bst.hpp"
#include "io.hpp"

namespace tk {

// The tab display. `indent(depth)` prints the indentation of a line item at
// that depth; `printKey(key)` prints a key in the program's own format (with
// or without a space, with or without a line end). An empty link is drawn as
// its indentation, "~" and a newline.
template <TreeRecord N, class Indent, class PrintKey>
void drawSideways(const N* n, std::int32_t depth, Indent&& indent, PrintKey&& printKey) {
  // Larger keys first: the right subtree, the node, then on down the left side.
  for (; n != nullptr; n = n->left, ++depth) {
    drawSideways(n->right, depth + 1, indent, printKey);
    indent(depth);
    printKey(n->key);
  }
  indent(depth);
  out.put("~\n");
}

// The space display: every item starts a new line, indented by `spaces`
// spaces, and each level adds five. A key is followed by one space; the
// drawing ends inside the line of its last marker.
template <TreeRecord N> void drawSidewaysSpaced(const N* n, std::int32_t spaces) {
  for (; n != nullptr; n = n->left, spaces += 5) {
    drawSidewaysSpaced(n->right, spaces + 5);
    out.put('\n');
    out.repeat(' ', spaces);
    out.print(n->key, ' ');
  }
  out.put('\n');
  out.repeat(' ', spaces);
  out.put('~');
}

} // namespace tk
