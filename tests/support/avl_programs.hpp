// The AVL insertion of every measurement program, taken from the program's own
// source: each source is compiled here in a namespace of its own, and each
// wiring inserts as its program does, through the program's tree type (its
// form, step list and rebalancing rule) and its equal-key rule, but into
// records the test owns. `own(root, key)` is the program's insertion routine
// itself, on the program's own records, for comparing the two.
//
// A wiring has `root`, `nodes`, and `insert(key)`, which inserts a key and
// gives the growth report (1 when the tree grew one level taller, 0
// otherwise). The tests compare the wirings with trees that keep every key
// once: the programs that send an equal key to one side look each key up first
// (as nearest-lines and unique-five do), and none of them meets a repeat here.
#pragma once

#include <cstdint>

#include "support/nodes.hpp"
#include "toolkit/avl_formula.hpp"
#include "toolkit/avl_height.hpp"
#include "toolkit/avl_measured.hpp"
#include "toolkit/bst.hpp"
#include "toolkit/cli.hpp"
#include "toolkit/display.hpp"
#include "toolkit/lists.hpp"
#include "toolkit/memory.hpp"
#include "toolkit/nearest_scan.hpp"

// Each source that includes this header has copies of its own, of which it
// uses only some (main, for one, is never called).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wunused-variable"
namespace {

namespace descent {
#include "measure/nearest-descent.cpp"
}
namespace capped {
#include "measure/nearest-capped.cpp"
}
namespace gaps {
#include "measure/occurrence-gaps.cpp"
}
namespace lines {
#include "measure/nearest-lines.cpp"
}
namespace list {
#include "measure/nearest-list.cpp"
}
namespace unique {
#include "measure/unique-five.cpp"
}
namespace extremes {
#include "measure/avl-show-extremes.cpp"
}
namespace silent {
#include "measure/avl-silent.cpp"
}
namespace show {
#include "measure/avl-show.cpp"
}
namespace inorder {
#include "measure/avl-inorder.cpp"
}
namespace traverse {
#include "measure/nearest-traverse.cpp"
}
#pragma GCC diagnostic pop

namespace programs {

// What every wiring shares: the program's tree type `Avl`, its equal-key
// rule, and whether it makes the node before the insertion (a repeat then
// makes one that stays unlinked).
template <class Avl, tk::Equal policy, bool madeFirst = false> struct Wiring {
  using Tree = Avl;
  using Node = typename Avl::Node;
  static constexpr bool madeBeforehand = madeFirst;
  fixture::Nodes<Node> nodes;
  Node* root = nullptr;

  // The insertion, seen by `Observer` (toolkit/avl_steps.hpp).
  template <class Observer = tk::avl::Unobserved> std::int32_t insert(std::int32_t key) {
    using Seen = typename Avl::template Observed<Observer>;
    if (policy != tk::Equal::Ignored && tk::findKey(root, key) != nullptr) return 0;
    if constexpr (madeFirst)
      return Seen::template insert<policy>(&root, key, leaf(key));
    else
      return Seen::template insert<policy>(&root, key, [this](std::int32_t k) { return leaf(k); });
  }

  // The program's own insertion routine on its own records, called as the
  // program calls it; a repeat as above.
  template <class Program> static void ownInsert(Node*& own, std::int32_t key) {
    if (policy != tk::Equal::Ignored && tk::findKey(own, key) != nullptr) return;
    Program::own(own, key);
  }

private:
  Node* leaf(std::int32_t key) {
    if constexpr (tk::HeightRecord<Node>)
      return tk::height::tryLeaf(nodes, key);
    else
      return nodes.leaf(key);
  }
};

struct NearestDescent : Wiring<descent::Avl, tk::Equal::Ignored> {
  static void own(Node*& r, std::int32_t k) { descent::dodajUStablo(&r, k); }
};
struct NearestCapped : Wiring<capped::Avl, tk::Equal::Ignored> {
  static void own(Node*& r, std::int32_t k) { r = capped::ubaci(r, k); }
};
struct OccurrenceGaps : Wiring<gaps::Avl, tk::Equal::Ignored, true> {
  static void own(Node*& r, std::int32_t k) { r = gaps::dodaj(r, gaps::noviCvor(k)); }
};
struct NearestLines : Wiring<lines::Avl, tk::Equal::Right> {
  static void own(Node*& r, std::int32_t k) { lines::dodaj(&r, k); }
};
struct NearestList : Wiring<list::Avl, tk::Equal::Left> {
  static void own(Node*& r, std::int32_t k) { list::dodaj(&r, k); }
};
struct UniqueFive : Wiring<unique::Avl, tk::Equal::Left> {
  static void own(Node*& r, std::int32_t k) { unique::dodaj(&r, k); }
};
struct AvlShowExtremes : Wiring<extremes::Avl, tk::Equal::Ignored> {
  static void own(Node*& r, std::int32_t k) { extremes::dodaj(&r, k); }
};
struct AvlSilent : Wiring<silent::Avl, tk::Equal::Ignored> {
  static void own(Node*& r, std::int32_t k) { silent::dodaj(&r, k); }
};
struct AvlShow : Wiring<show::Avl, tk::Equal::Ignored> {
  static void own(Node*& r, std::int32_t k) { show::dodaj(&r, k); }
};
struct AvlInorder : Wiring<inorder::Avl, tk::Equal::Ignored> {
  static void own(Node*& r, std::int32_t k) { inorder::dodajCvor(&r, k); }
};
struct NearestTraverse : Wiring<traverse::Avl, tk::Equal::Ignored> {
  static void own(Node*& r, std::int32_t k) { traverse::dodajCvor(&r, k); }
};

// Every wiring, as the arguments of a type list: All<std::tuple>,
// All<::testing::Types>.
template <template <class...> class List>
using All = List<NearestDescent, NearestCapped, OccurrenceGaps, NearestLines, NearestList,
                 UniqueFive, AvlShowExtremes, AvlSilent, AvlShow, AvlInorder, NearestTraverse>;

} // namespace programs

} // namespace
