// Random zero-terminated lists of measurements for the randomised comparisons,
// and the loop that runs a program on many of them against a reference answer.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "spawn.hpp"

namespace randomized {

struct MeasurementList {
  std::string input;                      // what the program reads
  std::vector<std::int32_t> measurements; // the numbers before the list's end
};

// Up to `most` measurements from a range picked at random: narrow (many
// repeats and ties), middling, or the whole 32-bit range (extreme distances).
// The list ends with a 0 followed by numbers that must not be read, or at the
// end of the input, or at a word that is not a number.
inline MeasurementList randomMeasurements(std::mt19937& rng, int most) {
  static const std::int32_t bounds[] = {5, 1000, 2147483647};
  const std::int32_t bound = bounds[rng() % 3];
  std::uniform_int_distribution<std::int32_t> value(bound == 2147483647 ? -bound - 1 : -bound,
                                                    bound);
  MeasurementList list;
  const int n = static_cast<int>(rng() % static_cast<unsigned>(most + 1));
  while (static_cast<int>(list.measurements.size()) < n) {
    std::int32_t v = value(rng);
    if (v == 0) continue;
    list.measurements.push_back(v);
    list.input += std::to_string(v) + (rng() % 4 == 0 ? "\n" : " ");
  }
  switch (rng() % 3) {
  case 0:
    list.input += "0 17 -3\n";
    break;
  case 1:
    break;
  default:
    list.input += "x 5 0\n";
  }
  return list;
}

// Runs the program in `bin` on `rounds` random lists and compares its output
// with `expected(measurements)`; gives the exit status for main.
inline int
compareOnRandomLists(const std::string& bin, const std::string& program, unsigned seed, int rounds,
                     int most,
                     const std::function<std::string(const std::vector<std::int32_t>&)>& expected) {
  std::mt19937 rng(seed);
  for (int round = 0; round < rounds; ++round) {
    MeasurementList list = randomMeasurements(rng, most);
    e2e::RunOptions opt;
    opt.argv = {bin + "/" + program};
    opt.input = list.input;
    e2e::RunResult got = e2e::runProgram(opt);
    std::string want = expected(list.measurements);
    if (got.status != 0 || got.output != want) {
      std::printf(
          "%s: seed %u, round %d: status %d\ninput: %.2000s\nwanted: %.2000s\ngot:    %.2000s\n",
          program.c_str(), seed, round, got.status, list.input.c_str(), want.c_str(),
          got.output.c_str());
      return 1;
    }
  }
  std::printf("%s: %d random lists agree\n", program.c_str(), rounds);
  return 0;
}

} // namespace randomized
