// Shared by the randomised comparisons of the measurement programs: random
// zero-terminated lists, running a program on one, and the reference AVL
// tree's shape read back into nodes.
#pragma once

#include <cstdint>
#include <iostream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../support/spawn.hpp"
#include "../unit/avl_reference.hpp"

namespace measure {

// A list of nonzero measurements: from a narrow range (many repeats and
// ties), a wide one, or the extremes of 32 bits.
inline std::vector<std::int32_t> randomList(std::mt19937_64& rng, std::size_t maxLength) {
  std::size_t length = std::uniform_int_distribution<std::size_t>(0, maxLength)(rng);
  std::int64_t lo = -2147483648LL, hi = 2147483647LL;
  switch (rng() % 3) {
  case 0:
    lo = -20;
    hi = 20;
    break;
  case 1:
    lo = -1000000;
    hi = 1000000;
    break;
  }
  std::uniform_int_distribution<std::int64_t> dist(lo, hi);
  std::vector<std::int32_t> list;
  while (list.size() < length) {
    std::int64_t v = rng() % 8 == 0 ? (rng() % 2 ? lo : hi) : dist(rng);
    if (v != 0) list.push_back(static_cast<std::int32_t>(v));
  }
  return list;
}

// The list as input text, ended by a 0 and a line end.
inline std::string asInput(const std::vector<std::int32_t>& list) {
  std::string s;
  for (auto v : list) s += std::to_string(v) + (v % 3 == 0 ? "\n" : " ");
  return s + "0\n";
}

inline e2e::RunResult run(const std::string& bin, const std::string& program,
                          const std::string& input) {
  e2e::RunOptions opt;
  opt.argv = {bin + "/" + program};
  opt.input = input;
  return e2e::runProgram(opt);
}

// Runs `program` on the list and compares its output with what was expected;
// says what differs, with the seed and the input, and gives false on a
// difference.
inline bool check(const std::string& bin, const std::string& program, unsigned long long seed,
                  const std::vector<std::int32_t>& list, const std::string& expected) {
  const std::string input = asInput(list);
  const e2e::RunResult got = run(bin, program, input);
  if (got.status == 0 && got.output == expected) return true;
  std::cout << program << ": seed " << seed << ", status " << got.status << "\n--- input\n"
            << input << "\n--- expected\n"
            << expected << "\n--- got\n"
            << got.output << "\n";
  return false;
}

// Hands 300 seeded random lists of up to `maxLength` measurements to
// `compare(seed, list)`; gives the exit status: 1 at the first comparison that
// fails, 0 when all pass.
template <class Compare> int forRandomLists(std::size_t maxLength, Compare compare) {
  for (unsigned long long seed = 1; seed <= 300; ++seed) {
    std::mt19937_64 rng(seed);
    if (!compare(seed, randomList(rng, maxLength))) return 1;
  }
  return 0;
}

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
