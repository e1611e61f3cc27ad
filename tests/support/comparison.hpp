// The harness of the randomised comparisons: runs programs on generated
// inputs, compares their output and exit status with what a reference says,
// and reports the first few differences with the round and the input.
//
// A comparison is started as `random-NAME BIN [--sample | --deep]`: BIN is the
// folder of the programs. With --deep, a comparison of split programs runs
// them instead on the lists that build chains (chainList), under a hard stack
// limit of 128 KiB: a walk whose stack use grew with the height of the tree
// would die of it long before the end of the list. With --sample (the sanitizer build, where each
// start of a program costs several times more) only the sample of rounds the comparison names is
// run: the first rounds of the full run. Each sample is large enough that every branch of the
// programs' code (and of the toolkit code they use) that the full run takes is taken by the sample
// too, as measured with gcov; its aim is memory errors, not more answers.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "support/spawn.hpp"

namespace random_input {

// How many rounds a comparison runs: all of them, or its sample.
struct Rounds {
  int full;
  int sample;
};

class Comparison {
public:
  Comparison(int argc, char** argv, Rounds rounds) {
    if (argc < 2) {
      std::printf("usage: %s PROGRAM-FOLDER [--sample]\n", argv[0]);
      std::exit(2);
    }
    folder_ = argv[1];
    sample_ = argc > 2 && std::strcmp(argv[2], "--sample") == 0;
    deep_ = argc > 2 && std::strcmp(argv[2], "--deep") == 0;
    rounds_ = sample_ ? rounds.sample : rounds.full;
  }

  // The number of rounds to run.
  int rounds() const { return rounds_; }
  // Whether to run the deep lists under the small stack instead.
  bool deep() const { return deep_; }
  // The generator for one round: seeded by the comparison's seed and the
  // round, so that a failing round can be rerun alone.
  static std::mt19937_64 generator(std::uint64_t seed, int round) {
    return std::mt19937_64(seed * 1000003 + static_cast<std::uint64_t>(round));
  }

  // Runs `program` on `input`; gives its output, reporting a nonzero status.
  std::string run(const std::string& program, const std::string& input) {
    e2e::RunOptions opt;
    opt.argv = {folder_ + "/" + program};
    if (deep_) opt.argv.insert(opt.argv.begin(), {"prlimit", "--stack=131072:131072"});
    opt.input = input;
    e2e::RunResult r = e2e::runProgram(opt);
    ++runs_;
    if (r.status != 0)
      fail(program, input, "exit status 0",
           "status " + std::to_string(r.status) + ", signal " + std::to_string(r.signal));
    return r.output;
  }
  // Runs `program` on `input` and compares its output with `expected`.
  void expect(const std::string& program, const std::string& input, const std::string& expected) {
    std::string got = run(program, input);
    if (got != expected) fail(program, input, expected, got);
  }
  // Reports a difference; only the first few are shown.
  void fail(const std::string& what, const std::string& input, const std::string& expected,
            const std::string& got) {
    if (++failures_ <= 5)
      std::printf("%s on input:\n%s\nexpected:\n%s\ngot:\n%s\n\n", what.c_str(),
                  visible(input).c_str(), visible(expected).c_str(), visible(got).c_str());
  }
  // The exit status of the comparison.
  int finish() const {
    std::printf("%d rounds%s, %d runs, %d failures\n", deep_ ? 0 : rounds_,
                sample_ ? " (sample)"
                : deep_ ? " (deep lists)"
                        : "",
                runs_, failures_);
    return failures_ == 0 ? 0 : 1;
  }

private:
  static std::string visible(const std::string& s) {
    std::string v;
    for (char c : s) v += c == '\t' ? std::string("\\t") : std::string(1, c);
    return v.size() > 3000 ? v.substr(0, 3000) + "[...]" : v;
  }

  std::string folder_;
  bool sample_ = false, deep_ = false;
  int rounds_ = 0, runs_ = 0, failures_ = 0;
};

} // namespace random_input
