// The one program of the randomised comparisons (support/comparison.hpp):
// finds the comparison named on the command line and runs its rounds, its
// sample of them, or its deep lists.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "support/comparison.hpp"

namespace random_input {
namespace {

std::vector<Definition>& registry() {
  static std::vector<Definition> all;
  return all;
}

int usage(const char* self) {
  std::printf("usage: %s NAME PROGRAM-FOLDER [--sample | --deep] [--only PROGRAM]\ncomparisons:",
              self);
  for (const Definition& d : registry()) std::printf(" %s", d.name);
  std::printf("\n");
  return 2;
}

} // namespace

Registered::Registered(const Definition& definition) { registry().push_back(definition); }

} // namespace random_input

int main(int argc, char** argv) {
  using namespace random_input;
  if (argc < 3) return usage(argv[0]);
  Mode mode = Mode::Full;
  std::string only;
  for (int i = 3; i < argc; ++i) {
    if (std::strcmp(argv[i], "--sample") == 0)
      mode = Mode::Sample;
    else if (std::strcmp(argv[i], "--deep") == 0)
      mode = Mode::Deep;
    else if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
      only = argv[++i];
    else
      return usage(argv[0]);
  }
  const Definition* definition = nullptr;
  for (const Definition& d : registry())
    if (std::strcmp(d.name, argv[1]) == 0) definition = &d;
  if (definition == nullptr || (mode == Mode::Deep && definition->deep == nullptr))
    return usage(argv[0]);

  Comparison check(argv[2], mode, only);
  if (definition->before != nullptr) definition->before(check);
  int rounds = 0;
  if (mode == Mode::Deep) {
    definition->deep(check);
  } else {
    rounds = mode == Mode::Sample ? definition->rounds.sample : definition->rounds.full;
    for (int round = 0; round < rounds; ++round) {
      check.startRound(round);
      std::mt19937_64 rng(definition->seed * 1000003 + static_cast<std::uint64_t>(round));
      definition->round(check, rng, round);
    }
  }
  std::printf("%s: %d rounds%s, %d runs, %d failures\n", definition->name, rounds,
              mode == Mode::Sample ? " (sample)"
              : mode == Mode::Deep ? " (deep lists)"
                                   : "",
              check.runs(), check.failures());
  // A program named alone that the comparison never runs is a mistake, not a
  // pass.
  if (!only.empty() && check.runs() == 0) {
    std::printf("%s runs no program named %s\n", definition->name, only.c_str());
    return 1;
  }
  return check.failures() == 0 ? 0 : 1;
}
