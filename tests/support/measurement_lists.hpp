// Random zero-terminated lists of measurements for the randomised comparisons
// of the measurement programs, and the loop that runs a program on many of
// them and compares its output with a model's.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "spawn.hpp"

namespace randomized {

// A list of non-zero measurements of up to `maxSize` entries, drawn in one of
// several styles: a narrow range (many repeats and ties), the full range, the
// extremes and their neighbours, sorted runs, or multiples of 5000 (many
// distances of exactly 10000).
inline std::vector<std::int32_t> measurements(std::mt19937_64& rng, std::size_t maxSize) {
  auto pick = [&](std::int64_t lo, std::int64_t hi) {
    return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
  };
  std::vector<std::int32_t> list(
      static_cast<std::size_t>(pick(0, static_cast<std::int64_t>(maxSize))));
  const int style = static_cast<int>(pick(0, 4));
  std::int64_t next = pick(INT32_MIN, INT32_MAX), step = pick(-3, 3);
  for (auto& m : list) {
    std::int64_t v = 0;
    while (v == 0) {
      switch (style) {
      case 0:
        v = pick(-20, 20);
        break;
      case 1:
        v = pick(INT32_MIN, INT32_MAX);
        break;
      case 2: {
        const std::int64_t edges[] = {INT32_MIN, INT32_MIN + 1, -1, 1, INT32_MAX - 1, INT32_MAX};
        v = pick(0, 2) == 0 ? pick(-100, 100) : edges[pick(0, 5)];
        break;
      }
      case 3:
        next += step;
        if (next < INT32_MIN || next > INT32_MAX) next = 7;
        v = next;
        break;
      default:
        v = 5000 * pick(-6, 6) + pick(-1, 1) * pick(0, 1);
      }
    }
    m = static_cast<std::int32_t>(v);
  }
  return list;
}

// The list as input, separated by random white space. Mostly it ends with a 0
// (and some numbers after it, which must not be read); sometimes input simply
// ends, or a word that is not a number ends it.
inline std::string asInput(const std::vector<std::int32_t>& list, std::mt19937_64& rng) {
  const char* separators[] = {" ", "\n", "\t", "  \r\n"};
  std::string text;
  for (auto m : list) text += std::to_string(m) + separators[rng() % 4];
  switch (rng() % 6) {
  case 0:
    return text;
  case 1:
    return text + "x 5 0\n";
  default:
    return text + (rng() % 2 == 0 ? "0\n" : "0 17 -3\n");
  }
}

// Runs `program` on `input` and compares its output with `expected`; says what
// differs, with the seed and the input, and gives false on a difference.
inline bool check(const std::string& bin, const std::string& program, std::uint64_t seed,
                  const std::string& input, const std::string& expected) {
  e2e::RunOptions opt;
  opt.argv = {bin + "/" + program};
  opt.input = input;
  e2e::RunResult r = e2e::runProgram(opt);
  if (r.status == 0 && r.output == expected) return true;
  std::printf("%s, seed %llu: status %d\ninput:\n%s\nexpected:\n%s\ngot:\n%s\n", program.c_str(),
              static_cast<unsigned long long>(seed), r.status, input.c_str(), expected.c_str(),
              r.output.c_str());
  return false;
}

// Hands `runs` seeded random lists of up to `maxSize` measurements, with their
// input text, to `compare(seed, list, input)`; gives the exit status for the
// test: 1 at the first comparison that fails, 0 when all pass.
template <class Compare> int forRandomLists(int runs, std::size_t maxSize, Compare&& compare) {
  for (int seed = 1; seed <= runs; ++seed) {
    std::mt19937_64 rng(static_cast<std::uint64_t>(seed));
    std::vector<std::int32_t> list = measurements(rng, maxSize);
    if (!compare(static_cast<std::uint64_t>(seed), list, asInput(list, rng))) return 1;
  }
  return 0;
}

// Runs `program` on `runs` random lists and compares its output with
// `model(list)`. `adjust` may change a list before it is written out.
inline int compareWithModel(
    const std::string& bin, const std::string& program, int runs, std::size_t maxSize,
    const std::function<std::string(const std::vector<std::int32_t>&)>& model,
    const std::function<void(std::vector<std::int32_t>&, std::mt19937_64&)>& adjust = nullptr) {
  for (int seed = 1; seed <= runs; ++seed) {
    std::mt19937_64 rng(static_cast<std::uint64_t>(seed));
    std::vector<std::int32_t> list = measurements(rng, maxSize);
    if (adjust) adjust(list, rng);
    if (!check(bin, program, static_cast<std::uint64_t>(seed), asInput(list, rng), model(list)))
      return 1;
  }
  std::printf("%s: %d random lists agree with the model\n", program.c_str(), runs);
  return 0;
}

} // namespace randomized
