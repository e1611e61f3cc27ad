// nearest-descent against a model: every answer is an earlier measurement at
// the smallest distance (brute force), and of two equally near, the one a
// textbook AVL tree of the earlier measurements puts first on the search path.
// Also checks, through pipes kept open, that each answer is written before
// the next measurement is read.
#include "support/comparison.hpp"
#include "support/expected_outputs.hpp"

namespace {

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
  check.expect("nearest-descent", list.input, expected::nearestDescent(list.values));
}

const random_input::Registered registered{{.name = "nearest-descent",
                                           .seed = 5,
                                           .rounds = {.full = 300, .sample = 40},
                                           .round = oneRound,
                                           .before = answersEachMeasurementAtOnce}};

} // namespace
