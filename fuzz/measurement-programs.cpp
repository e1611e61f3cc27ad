// Fuzz target: the twelve programs of zero-terminated measurement lists,
// avl-inorder, avl-show, avl-show-extremes, avl-silent, nearest-capped,
// nearest-descent, nearest-lines, nearest-list, nearest-traverse, node-silent,
// occurrence-gaps and unique-five, each run whole on the fuzz input and
// compared with the reference AVL tree or a brute-force answer (see
// programs.hpp for the input and the checks). avl-silent and node-silent
// print nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "toolkit/avl_formula.hpp"
#include "toolkit/avl_height.hpp"
#include "toolkit/avl_measured.hpp"
#include "toolkit/bst.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/display.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"
#include "toolkit/nearest_scan.hpp"
#include "toolkit/walks.hpp"

#include "programs.hpp"

#define main run
namespace avl_inorder {
#include "measure/avl-inorder.cpp"
}
namespace avl_show {
#include "measure/avl-show.cpp"
}
namespace avl_show_extremes {
#include "measure/avl-show-extremes.cpp"
}
namespace avl_silent {
#include "measure/avl-silent.cpp"
}
namespace nearest_capped {
#include "measure/nearest-capped.cpp"
}
namespace nearest_descent {
#include "measure/nearest-descent.cpp"
}
namespace nearest_lines {
#include "measure/nearest-lines.cpp"
}
namespace nearest_list {
#include "measure/nearest-list.cpp"
}
namespace nearest_traverse {
#include "measure/nearest-traverse.cpp"
}
namespace node_silent {
#include "measure/node-silent.cpp"
}
namespace occurrence_gaps {
#include "measure/occurrence-gaps.cpp"
}
namespace unique_five {
#include "measure/unique-five.cpp"
}
#undef main

namespace {

using fuzz::measurements;

// occurrence-gaps reads its first number as a measurement even when it is 0.
std::vector<std::int32_t> occurrences(const std::string& input) {
  const std::vector<std::int32_t> all = fuzz::numbers(input);
  std::vector<std::int32_t> list;
  for (std::size_t i = 0; i < all.size() && (i == 0 || all[i] != 0); ++i) list.push_back(all[i]);
  return list;
}

// avl-show draws the measurements that got a node after its message for each
// that did not.
std::string avlShowDropping(const std::string& input, std::size_t kept) {
  return fuzz::dropping(measurements(input), kept, "Greska pri alokaciji memorije",
                        expected::avlShow);
}

// The brute-force answers take time quadratic in the list's length, and so do
// some of the programs (nearest-list, occurrence-gaps) by design.
constexpr std::size_t most = 300;
// Where both are quicker.
constexpr std::size_t more = 1000;

const fuzz::Program programs[] = {
    {"avl-inorder", avl_inorder::run, fuzz::renewing<avl_inorder::cvorovi>,
     fuzz::fromMeasurements<expected::avlInorder>, more, "greska pri alokaciji\n"},
    {"avl-show", avl_show::run,
     [] {
       fuzz::renew(avl_show::nodes);
       avl_show::dropped = false;
     },
     fuzz::fromMeasurements<expected::avlShow>, most, "Greska pri alokaciji memorije",
     avlShowDropping},
    {"avl-show-extremes", avl_show_extremes::run, fuzz::renewing<avl_show_extremes::nodes>,
     fuzz::fromMeasurements<expected::avlShowExtremes>, most},
    {"avl-silent", avl_silent::run, fuzz::renewing<avl_silent::nodes>, fuzz::nothing, more},
    {"nearest-capped", nearest_capped::run, fuzz::renewing<nearest_capped::nodes>,
     fuzz::fromMeasurements<expected::nearestCapped>, more},
    {"nearest-descent", nearest_descent::run, fuzz::renewing<nearest_descent::nodes>,
     fuzz::fromMeasurements<expected::nearestDescent>, most},
    {"nearest-lines", nearest_lines::run, fuzz::renewing<nearest_lines::nodes>,
     fuzz::fromMeasurements<expected::nearestLines>, most},
    {"nearest-list", nearest_list::run, fuzz::renewing<nearest_list::nodes>,
     fuzz::fromMeasurements<expected::nearestEarlier>, most},
    {"nearest-traverse", nearest_traverse::run, fuzz::renewing<nearest_traverse::cvorovi>,
     [](const std::string& in) { return expected::nearestEarlier(measurements(in)) + "\n"; }, most},
    {"node-silent", node_silent::run, fuzz::renewing<node_silent::cvorovi>, fuzz::nothing, more},
    {"occurrence-gaps", occurrence_gaps::run, fuzz::renewing<occurrence_gaps::nodes>,
     [](const std::string& in) { return expected::occurrenceGaps(occurrences(in)); }, most},
    {"unique-five", unique_five::run, fuzz::renewing<unique_five::nodes>,
     fuzz::fromMeasurements<expected::uniqueFive>, more},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::runOne(programs, std::size(programs), data, size);
}
