// Fuzz target: the split programs and the other programs of count-prefixed
// lists that print no drawing, split-branching, split-report, split-scan,
// split-solve, split-twochild, sum-compare, node-count, tree-inorder and
// tree-fill, each run whole on the fuzz input and compared with the answers
// worked out on the plain reference tree (see programs.hpp for the input and
// the checks). tree-fill prints nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "toolkit/bst.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/io.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"
#include "toolkit/preorder_layout.hpp"
#include "toolkit/walks.hpp"

#include "programs.hpp"

#define main run
namespace split_branching {
#include "split/split-branching.cpp"
}
namespace split_report {
#include "split/split-report.cpp"
}
namespace split_scan {
#include "split/split-scan.cpp"
}
namespace split_solve {
#include "split/split-solve.cpp"
}
namespace split_twochild {
#include "split/split-twochild.cpp"
}
namespace sum_compare {
#include "split/sum-compare.cpp"
}
namespace node_count {
#include "split/node-count.cpp"
}
namespace tree_inorder {
#include "split/tree-inorder.cpp"
}
namespace tree_fill {
#include "split/tree-fill.cpp"
}
#undef main

namespace {

using fuzz::countedList;

// Sorted keys make chains, on which most of these programs take time
// quadratic in their length, and split-scan cubic.
constexpr std::size_t most = 300;

const fuzz::Program programs[] = {
    {"split-branching", split_branching::run, fuzz::renewing<split_branching::nodes>,
     fuzz::fromCountedList<expected::splitBranching>, most},
    {"split-report", split_report::run, fuzz::renewing<split_report::nodes>,
     fuzz::fromCountedList<expected::splitReport>, most},
    {"split-scan", split_scan::run, fuzz::renewing<split_scan::nodes>,
     fuzz::fromCountedList<expected::splitScan>, 100},
    {"split-solve", split_solve::run, fuzz::renewing<split_solve::nodes>,
     fuzz::fromCountedList<expected::splitSolve>, most},
    {"split-twochild", split_twochild::run, fuzz::renewing<split_twochild::nodes>,
     fuzz::fromCountedList<expected::splitTwochild>, most},
    {"sum-compare", sum_compare::run, fuzz::renewing<sum_compare::nodes>,
     fuzz::fromCountedList<expected::sumCompare>, most},
    {"node-count", node_count::run, fuzz::renewing<node_count::nodes>,
     fuzz::fromCountedList<expected::nodeCount>, most},
    {"tree-inorder", tree_inorder::run, fuzz::renewing<tree_inorder::nodes>,
     fuzz::fromCountedList<expected::treeInorder>, most},
    {"tree-fill", tree_fill::run, fuzz::renewing<tree_fill::nodes>, fuzz::nothing, 1000},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::runOne(programs, std::size(programs), data, size);
}
