// Trees drawn by the seven drawing programs, for the test of the web page's
// reader of drawings (drawings.mjs): random inputs of the kinds the randomised
// comparisons use, each given to the programs that draw, with the tree that
// the reference trees build from it (the same references the comparisons
// check the drawings against) and the program's own output.
//
//   drawn-trees BIN RECORDS-FILE
//
// writes, for every run, a line "PROGRAM SHAPE-LENGTH OUTPUT-LENGTH", then
// the shape and the output, each followed by a line end. A shape is "-" for
// an empty tree and "KEY(LEFT,RIGHT)" for a node.
#include <algorithm>
#include <fstream>

#include "support/comparison.hpp"
#include "support/random_inputs.hpp"
#include "support/reference_trees.hpp"

namespace {

using random_input::CountedList;
using reference::PlainTree;
using reference::Repeat;

std::string shape(const PlainTree& t, int v) {
  if (v == PlainTree::none) return "-";
  return t.text(v) + "(" + shape(t, t.left(v)) + "," + shape(t, t.right(v)) + ")";
}

class Records {
public:
  Records(random_input::Comparison& check, const char* file) : check_(check), out_(file) {}
  void add(const std::string& program, const std::string& input, const PlainTree& tree) {
    const std::string drawn = shape(tree, tree.root());
    const std::string output = check_.run(program, input);
    out_ << program << ' ' << drawn.size() << ' ' << output.size() << '\n'
         << drawn << '\n'
         << output << '\n';
  }
  // The split programs that draw, each with the tree it builds from `list`.
  void split(const CountedList& list) {
    add("postorder-walk", list.input, PlainTree(list.keys, Repeat::Ignored));
    add("tree-show", list.input, PlainTree(list.keys, Repeat::Ignored));
    add("prune-report", list.input, PlainTree(list.keys, Repeat::Left));
    add("leaf-depth", list.input, PlainTree(list.keys, Repeat::Right));
    // tree-show-short reads one key fewer than its count.
    std::vector<std::int32_t> keys = list.keys;
    keys.resize(std::min<std::size_t>(
        keys.size(), static_cast<std::size_t>(std::max<std::int64_t>(list.written - 1, 0))));
    add("tree-show-short", list.input, PlainTree(keys, Repeat::Right));
  }
  // The measurement programs that draw their AVL tree.
  void measurements(const random_input::MeasurementList& list) {
    reference::Avl tree;
    for (std::int32_t x : list.values) tree.insert(x);
    add("avl-show", list.input, tree.plain());
    add("avl-show-extremes", list.input, tree.plain());
  }

private:
  random_input::Comparison& check_;
  std::ofstream out_;
};

} // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::printf("usage: %s BIN RECORDS-FILE\n", argv[0]);
    return 2;
  }
  random_input::Comparison check(argv[1], random_input::Mode::Full);
  Records records(check, argv[2]);
  const int rounds = 100;
  auto generator = [](int round) {
    return std::mt19937_64(std::uint64_t{11} * 1000003 + static_cast<std::uint64_t>(round));
  };
  for (int round = 0; round < rounds; ++round) {
    check.startRound(round);
    auto rng = generator(round);
    records.split(random_input::countedList(rng, 44, false));
    records.measurements(random_input::measurementList(rng, 60));
  }
  // Larger trees, and chains as deep as they are long.
  auto rng = generator(rounds);
  records.split(random_input::countedList(rng, 3000, true));
  records.measurements(random_input::measurementList(rng, 3000));
  for (random_input::Chain chain : random_input::chains)
    records.split(random_input::chainList(chain, 300));
  return check.failures() == 0 ? 0 : 1;
}
