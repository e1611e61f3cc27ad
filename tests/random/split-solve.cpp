// The three split answers against each other and against a brute-force one.
// On random lists of distinct keys, split-report and split-solve name the same
// smallest largest piece and the same keys, and split-scan's first line is
// that piece too. On any list (repeats, negative counts, early ends),
// split-solve and split-scan match answers worked out on a plain tree whose
// pieces are found by searching it as a graph.
#include <cstdint>
#include <random>
#include <string>

#include "support/comparison.hpp"
#include "support/expected_outputs.hpp"

namespace {

void oneRound(random_input::Comparison& check, std::mt19937_64& rng, int round) {
  bool distinct = round % 2 == 0;
  random_input::CountedList list = random_input::countedList(rng, 40, distinct);
  std::string solve = check.run("split-solve", list.input);
  std::string want = expected::splitSolve(list);
  if (solve != want) check.fail("split-solve", list.input, want, solve);
  std::string scan = check.run("split-scan", list.input);
  want = expected::splitScan(list);
  if (scan != want) check.fail("split-scan", list.input, want, scan);
  if (!distinct || list.keys.empty()) return;
  // With distinct keys the three programs agree on any tree: split-report
  // prints the same two lines, with a line end after the keys.
  check.expect("split-report", list.input, solve + "\n");
  std::string firstLine = solve.substr(0, solve.find('\n'));
  if (list.keys.size() >= 2 && scan.substr(0, scan.find('\n')) != firstLine)
    check.fail("split-scan's first line against split-solve's", list.input, firstLine, scan);
}

// The reference searches the whole tree for every piece of every node, and
// split-scan counts the piece above every node of every subtree afresh: its
// work grows with the cube of a chain's length. Both lists are still deeper
// than recursion could go.
void deep(random_input::Comparison& check) {
  for (random_input::Chain shape : random_input::chains) {
    random_input::CountedList list = random_input::chainList(shape, 5000);
    check.expect("split-solve", list.input, expected::splitSolve(list));
    list = random_input::chainList(shape, 1000);
    check.expect("split-scan", list.input, expected::splitScan(list));
  }
}

const random_input::Registered registered{{.name = "split-solve",
                                           .seed = 11,
                                           .rounds = {.full = 300, .sample = 60},
                                           .round = oneRound,
                                           .deep = deep}};

} // namespace
