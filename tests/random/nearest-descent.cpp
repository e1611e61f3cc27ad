// nearest-descent against a model: every answer is an earlier measurement at
// the smallest distance (brute force), and of two equally near, the one a
// textbook AVL tree of the earlier measurements puts first on the search path.
// Also checks, through pipes kept open, that each answer is written before
// the next measurement is read.
#include "support/comparison.hpp"
#include "support/random_inputs.hpp"
#include "support/reference_trees.hpp"

namespace {

std::int64_t distance(std::int64_t a, std::int64_t b) { return a < b ? b - a : a - b; }

std::string model(const std::vector<std::int32_t>& list) {
  reference::Avl tree;
  std::vector<std::int32_t> earlier;
  std::string out;
  for (std::int32_t x : list) {
    std::int64_t answer = 0;
    if (!earlier.empty()) {
      std::vector<std::int32_t> path = tree.path(x);
      answer = path.front();
      for (std::int32_t k : path)
        if (distance(k, x) < distance(answer, x)) answer = k;
      std::int64_t nearest = distance(earlier.front(), x);
      for (std::int32_t e : earlier) nearest = std::min(nearest, distance(e, x));
      if (distance(answer, x) != nearest) return "the path misses the nearest measurement";
    }
    out += std::to_string(answer) + "  ";
    tree.insert(x);
    earlier.push_back(x);
  }
  return out + "\n";
}

// Feeds measurements one at a time and waits for each answer with the input
// still open.
void answersEachMeasurementAtOnce(random_input::Comparison& check) {
  e2e::Conversation talk(check.folder() + "/nearest-descent");
  std::string sent;
  for (auto [send, expect] : {std::pair{"10 ", "0  "},
                              {"20\n", "10  "},
                              {"30 ", "20  "},
                              {"25\n", "20  "},
                              {"0\n", "\n"}}) {
    sent += send;
    std::string got = talk.exchange(send, expect);
    if (got != expect) {
      check.fail("nearest-descent, answering each measurement as it arrives,", sent, expect, got);
      talk.finish(true);
      return;
    }
  }
  if (!talk.finish()) check.fail("nearest-descent's exit", sent, "status 0", "another status");
}

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int) {
  auto list = random_input::measurementList(rng, 2000);
  check.expect("nearest-descent", list.input, model(list.values));
}

const random_input::Registered registered{{.name = "nearest-descent",
                                           .seed = 5,
                                           .rounds = {.full = 300, .sample = 40},
                                           .round = oneRound,
                                           .before = answersEachMeasurementAtOnce}};

} // namespace
