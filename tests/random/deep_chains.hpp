// Bounded-stack runs for the comparisons: given --deep, a comparison program
// feeds its programs ascending, descending and zigzag lists (1, N, 2, N-1,
// ...), each of which builds an unbalanced tree as deep as the list is long,
// and runs them under a hard stack limit of 128 KiB. A walk whose stack use
// grew with the height of the tree would die of it long before the end of the
// list; the answers are compared with the same references as the random runs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../support/plain_tree.hpp"
#include "../support/spawn.hpp"

namespace deep {

enum class Shape { Ascending, Descending, Zigzag };
inline constexpr Shape shapes[] = {Shape::Ascending, Shape::Descending, Shape::Zigzag};

inline bool wanted(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::string(argv[i]) == "--deep") return true;
  return false;
}

// The keys 1..n in the order of the shape.
inline std::vector<std::int32_t> keys(Shape shape, std::int32_t n) {
  std::vector<std::int32_t> keys;
  for (std::int32_t i = 0; i < n; ++i) {
    if (shape == Shape::Ascending)
      keys.push_back(i + 1);
    else if (shape == Shape::Descending)
      keys.push_back(n - i);
    else
      keys.push_back(i % 2 == 0 ? i / 2 + 1 : n - i / 2);
  }
  return keys;
}

// The count-prefixed list of those keys.
inline reference::RandomList list(Shape shape, std::int32_t n) {
  reference::RandomList list;
  list.keys = keys(shape, n);
  list.count = n;
  list.input = std::to_string(n) + "\n";
  for (std::int32_t k : list.keys) list.input += std::to_string(k) + " ";
  return list;
}

// Runs `program` from `bin` on `input` under the 128 KiB stack limit and
// reports to `check` when it does not exit with status 0 and `expected`.
inline void expect(reference::Comparison& check, const std::string& bin, const std::string& program,
                   const std::string& input, const std::string& expected) {
  e2e::RunOptions opt;
  opt.argv = {"prlimit", "--stack=131072:131072", bin + "/" + program};
  opt.input = input;
  e2e::RunResult r = e2e::runProgram(opt);
  std::string what = program + " under a 128 KiB stack";
  if (r.status != 0)
    check.fail(what, input.substr(0, 80) + "...", "exit status 0",
               r.signal != 0 ? "signal " + std::to_string(r.signal)
                             : "status " + std::to_string(r.status));
  else if (r.output != expected)
    check.fail(what, input.substr(0, 80) + "...", expected.substr(0, 2000),
               r.output.substr(0, 2000));
}

} // namespace deep
