// The harness of the randomised comparisons: runs programs on generated
// inputs, compares their output and exit status with what a reference says,
// and reports the first few differences with the round and the input.
//
// Every comparison is one source in tests/random/ that registers a Definition;
// they are linked into one program, started as
//
//   random-comparisons NAME BIN [--sample | --deep] [--only PROGRAM]
//
// where NAME is the comparison (its source's name) and BIN the folder of the
// programs. The harness runs the rounds: each round gets a generator seeded by
// the comparison's seed and the round, so that a failing round can be rerun
// alone. With --deep, a comparison of split programs runs them instead on the
// lists that build chains (chainList), under a hard stack limit of 128 KiB: a
// walk whose stack use grew with the height of the tree would die of it long
// before the end of the list. With --sample (the sanitizer build, where each
// start of a program costs several times more) only the sample of rounds the
// comparison names is run: the first rounds of the full run. Each sample is
// large enough that every branch of the programs' code (and of the toolkit
// code they use) that the full run takes is taken by the sample too, or by the
// case files, which every build runs in full; so measured with gcov, at every
// scan level (TK_SCAN_MAX_LEVEL 0, 1 and 2). The aim of a sample is memory
// errors, not more answers. With --only, of the programs a comparison runs
// only PROGRAM is run (the builds held to a lower scan level differ from the
// normal build in their scanning programs only).
#pragma once

#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "support/spawn.hpp"

namespace random_input {

// How many rounds a comparison runs: all of them, or its sample.
struct Rounds {
  int full;
  int sample;
};

enum class Mode { Full, Sample, Deep };

// Runs programs for one comparison and keeps its tally.
class Comparison {
public:
  Comparison(std::string folder, Mode mode, std::string only = "")
      : folder_(std::move(folder)), only_(std::move(only)), mode_(mode) {}

  // The folder of the programs.
  const std::string& folder() const { return folder_; }

  // Runs `program` on `input`; gives its output, reporting a nonzero status.
  std::string run(const std::string& program, const std::string& input) {
    e2e::RunOptions opt;
    opt.argv = {folder_ + "/" + program};
    if (mode_ == Mode::Deep)
      opt.argv.insert(opt.argv.begin(), {"prlimit", "--stack=131072:131072"});
    opt.input = input;
    opt.captureErrors = true;
    e2e::RunResult r = e2e::runProgram(opt);
    // A WebAssembly build's program whose host went away (wasi-run says so
    // and ends with 127; no program of the suite does either) has not run:
    // it runs again, as the case runner's --hosted does.
    for (int again = 0; again < 4 && hostLost(r); ++again) {
      std::printf("RETRY %s: %s", program.c_str(), r.errors.c_str());
      r = e2e::runProgram(opt);
    }
    std::fputs(r.errors.c_str(), stderr);
    ++runs_;
    if (r.status != 0)
      fail(program, input, "exit status 0",
           "status " + std::to_string(r.status) + ", signal " + std::to_string(r.signal));
    return r.output;
  }
  static bool hostLost(const e2e::RunResult& r) {
    return r.status == 127 && r.errors.find("the WASI host went away") != std::string::npos;
  }
  // Runs `program` on `input` and compares its output with `expected`
  // (unless another program was named alone).
  void expect(const std::string& program, const std::string& input, const std::string& expected) {
    if (!only_.empty() && program != only_) return;
    std::string got = run(program, input);
    if (got != expected) fail(program, input, expected, got);
  }
  // Reports a difference; only the first few are shown.
  void fail(const std::string& what, const std::string& input, const std::string& expected,
            const std::string& got) {
    if (++failures_ > 5) return;
    if (round_ >= 0) std::printf("round %d: ", round_);
    std::printf("%s on input:\n%s\nexpected:\n%s\ngot:\n%s\n\n", what.c_str(),
                visible(input).c_str(), visible(expected).c_str(), visible(got).c_str());
  }

  // Set by the harness: the round under way, for the reports.
  void startRound(int round) { round_ = round; }
  int runs() const { return runs_; }
  int failures() const { return failures_; }

private:
  static std::string visible(const std::string& s) {
    std::string v;
    for (char c : s) v += c == '\t' ? std::string("\\t") : std::string(1, c);
    return v.size() > 3000 ? v.substr(0, 3000) + "[...]" : v;
  }

  std::string folder_, only_;
  Mode mode_;
  int round_ = -1, runs_ = 0, failures_ = 0;
};

// One comparison: what a round does with its generator, and optionally what
// the deep run does and a check made once before the rounds.
struct Definition {
  const char* name;
  std::uint64_t seed;
  Rounds rounds;
  void (*round)(Comparison&, std::mt19937_64&, int round);
  void (*deep)(Comparison&) = nullptr;
  void (*before)(Comparison&) = nullptr;
};

// A comparison's source registers it by defining one of these.
struct Registered {
  explicit Registered(const Definition& definition);
};

} // namespace random_input
