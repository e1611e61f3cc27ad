// The reference AVL tree's shape read back into nodes, for the randomised
// comparisons of the programs that draw or search the tree.
#pragma once

#include <cstdint>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../support/measurement_lists.hpp"
#include "../unit/avl_reference.hpp"

namespace measure {

// A node of the reference tree, read back from its shape text.
struct ShapeNode {
  std::int32_t key = 0;
  std::unique_ptr<ShapeNode> left, right;
};

// Parses "key(left,right)", "-" or "key" starting at `pos`.
inline std::unique_ptr<ShapeNode> parseShape(const std::string& s, std::size_t& pos) {
  if (pos < s.size() && s[pos] == '-' &&
      (pos + 1 == s.size() || s[pos + 1] == ',' || s[pos + 1] == ')')) {
    ++pos;
    return nullptr;
  }
  auto n = std::make_unique<ShapeNode>();
  std::size_t used = 0;
  n->key = static_cast<std::int32_t>(std::stoll(s.substr(pos), &used));
  pos += used;
  if (pos < s.size() && s[pos] == '(') {
    ++pos;
    n->left = parseShape(s, pos);
    ++pos; // ','
    n->right = parseShape(s, pos);
    ++pos; // ')'
  }
  return n;
}

inline std::unique_ptr<ShapeNode> referenceTree(const reference::Avl& tree) {
  std::string s = tree.shape();
  std::size_t pos = 0;
  return parseShape(s, pos);
}

} // namespace measure
