// Fuzz target: the five drawing programs, postorder-walk, prune-report,
// leaf-depth, tree-show and tree-show-short, each run whole on the fuzz input
// and compared with the plain reference tree's drawing and answers (see
// programs.hpp for the input and the checks).
#include <cstddef>
#include <cstdint>
#include <string>

#include "toolkit/bst.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/display.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"
#include "toolkit/walk_stack.hpp"
#include "toolkit/walks.hpp"

#include "programs.hpp"

#define main run
namespace postorder_walk {
#include "split/postorder-walk.cpp"
}
namespace prune_report {
#include "split/prune-report.cpp"
}
namespace leaf_depth {
#include "split/leaf-depth.cpp"
}
namespace tree_show {
#include "split/tree-show.cpp"
}
namespace tree_show_short {
#include "split/tree-show-short.cpp"
}
#undef main

namespace {

using fuzz::countedList;

// tree-show draws the keys that got a node after its message for each that
// did not.
std::string treeShowDropping(const std::string& input, std::size_t kept) {
  return fuzz::dropping(countedList(input).keys, kept, "Greska pri alokaciji memorije",
                        [](const std::vector<std::int32_t>& keys) {
                          random_input::CountedList list;
                          list.keys = keys;
                          return expected::treeShow(list);
                        });
}

// Chains draw a line per node as long as the node is deep.
constexpr std::size_t most = 300;

const fuzz::Program programs[] = {
    {"postorder-walk", postorder_walk::run, fuzz::renewing<postorder_walk::nodes>,
     fuzz::fromCountedList<expected::postorderWalk>, most},
    {"prune-report", prune_report::run, fuzz::renewing<prune_report::nodes>,
     fuzz::fromCountedList<expected::pruneReport>, most},
    {"leaf-depth", leaf_depth::run, fuzz::renewing<leaf_depth::nodes>,
     fuzz::fromCountedList<expected::leafDepth>, most},
    {"tree-show", tree_show::run,
     [] {
       fuzz::renew(tree_show::nodes);
       tree_show::keyDropped = false;
     },
     fuzz::fromCountedList<expected::treeShow>, most, "Greska pri alokaciji memorije",
     treeShowDropping},
    {"tree-show-short", tree_show_short::run, fuzz::renewing<tree_show_short::nodes>,
     fuzz::fromCountedList<expected::treeShowShort>, most},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::runOne(programs, std::size(programs), data, size);
}
