// The AVL insertion, written once for every form, in two steps: down to the
// empty link where the key belongs, recording the link of every node passed,
// and the new node linked there; then one climb back up the recorded path that
// runs, at each node, the form's update and its rebalancing step. Nothing
// recurses: the path is an array as long as an AVL tree can be tall.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "avl_steps.hpp"
#include "bst.hpp"
#include "trace.hpp"

namespace tk::avl {

// The fewest nodes an AVL tree of height h holds: none for height 0, one for
// height 1, and for a taller tree its root with the smallest subtrees the
// balance allows, one of height h - 1 and one of h - 2. So fewest(h) =
// fewest(h - 1) + fewest(h - 2) + 1, which is the Fibonacci number F(h + 2)
// less one: the height grows at most as log base 1.618 of the node count.
// Gives the largest count of type T when the count does not fit in it.
template <class T> constexpr T fewestNodes(int h) {
  T shorter = 0, tallest = 1; // fewest(h - 1) and fewest(h), from h = 1 up
  if (h == 0) return 0;
  for (int k = 1; k < h; ++k) {
    if (tallest > std::numeric_limits<T>::max() - shorter - 1) return std::numeric_limits<T>::max();
    const T next = tallest + shorter + 1;
    shorter = tallest;
    tallest = next;
  }
  return tallest;
}

// The height of the tallest AVL tree of at most `nodes` nodes.
template <class T> constexpr int tallestHeight(T nodes) {
  int h = 0;
  while (fewestNodes<T>(h + 1) <= nodes && fewestNodes<T>(h + 1) != std::numeric_limits<T>::max())
    ++h;
  return h;
}

// 2^32 distinct keys, the most a tree that keeps each key once can hold, make
// a tree of at most 45 levels (F(47) - 1 = 2971215072 nodes fit a tree of 45,
// 46 needs F(48) - 1 = 4807526975). A tree that keeps repeated keys is bounded
// by memory alone, and a node takes more than one byte, so it holds fewer
// nodes than the address space has bytes: 45 levels again where pointers take
// 32 bits, 91 where they take 64.
static_assert(tallestHeight<std::uint64_t>(std::uint64_t{1} << 32) == 45);
static_assert(fewestNodes<std::uint64_t>(45) == 2971215072u &&
              fewestNodes<std::uint64_t>(46) == 4807526975u);
inline constexpr int maxHeight =
    tallestHeight<std::size_t>(std::numeric_limits<std::size_t>::max());
static_assert(maxHeight >= 45 && maxHeight <= 91);

// The links of the nodes an insertion passed on its way down, the root's
// first.
template <class N> struct Path {
  N** links[maxHeight];
  int depth = 0;
};

// The insertion of one form. `Form`, the form's tree type, derives from this
// and gives:
//   Observer        the observer (avl_steps.hpp)
//   reportsGrowth   whether the climb carries a growth report
//   fetchAhead      what the climb's step will read below a node of the path,
//                   asked of the caches as the descent passes the node
//   rebalance       the rebalancing step of one node: (link, node just
//                   inserted) in the height form, (link) giving the growth
//                   report in the balance-factor forms
template <class Form> struct Insertion {
  // Inserts below `root` a node for `key`: `leaf` is the node made beforehand
  // (with its key), or a routine that makes it from the key once the empty
  // link is found. A key equal to one on the way goes where `policy` says. A
  // key the policy turns away is not inserted: nothing is made, or the node
  // made beforehand stays unlinked.
  //
  // Then the climb, from the node above the new one up to the root:
  //
  //  - the height form runs the rebalancing step on every node of the path,
  //    also when nothing was inserted, and never stops early: on a path where
  //    nothing changed the step finds nothing to do. When the key was turned
  //    away, the node holding it runs the step only if the node to insert was
  //    made beforehand.
  //  - the balance-factor forms carry the growth report: the subtree below has
  //    grown one level, so the node adds 1 to its factor from the right, -1
  //    from the left. A factor that becomes 0 ends the climb (the node's
  //    subtree is as tall as before); else the rebalancing step runs, which
  //    rotates a factor of 2 or -2 away (and the climb ends, the subtree again
  //    as tall as before) or reports that the subtree grew. A key turned away,
  //    or a node that could not be made (nullptr), changes nothing.
  //
  // Gives the growth report: 1 when the tree below `root` is now one level
  // taller, 0 otherwise.
  template <Equal policy, TreeRecord N, class Leaf>
  static std::int32_t insert(N** root, std::int32_t key, Leaf&& leaf) {
    // A run that traces (trace.hpp) takes the same insertion, observed by the
    // trace; a build without the trace has only the line after this.
    if constexpr (trace::compiled && std::is_same_v<typename Form::Observer, Unobserved>) {
      if (trace::on()) {
        trace::record(trace::Event::key, key);
        return Form::template Observed<trace::AvlSteps>::template insert<policy>(root, key, leaf);
      }
    }
    using Observer = typename Form::Observer;
    constexpr bool madeBeforehand = std::is_convertible_v<Leaf, N*>;
    const std::int32_t heightBefore = grownBy(*root, 0);
    Path<N> path;
    N** const slot = emptyLinkFor<policy>(root, key, [&path](N** met) {
      path.links[path.depth++] = met;
      Form::fetchAhead(*met);
    });
    Observer::path(path.links, path.depth);
    N* added = nullptr;
    if constexpr (madeBeforehand) added = leaf;
    if (slot != nullptr) {
      if constexpr (!madeBeforehand) added = leaf(key);
      *slot = added;
      Observer::linked(slot);
    } else if constexpr (!madeBeforehand) {
      --path.depth; // the node holding the key
    }

    if constexpr (Form::reportsGrowth) {
      if (slot == nullptr || added == nullptr) return 0;
      // Invariant: the subtree in `below` has just grown one level taller.
      N** below = slot;
      for (int i = path.depth; i-- > 0;) {
        N** at = path.links[i];
        Observer::climbing(at);
        N* x = *at;
        x->balance += below == &x->left ? -1 : 1;
        Observer::stored(x);
        if (x->balance == 0) return 0;
        if (Form::rebalance(at) == 0) return 0;
        below = at;
      }
      return 1;
    } else {
      for (int i = path.depth; i-- > 0;) {
        Observer::climbing(path.links[i]);
        Form::rebalance(path.links[i], added);
      }
      return grownBy(*root, heightBefore);
    }
  }

private:
  // How much taller than `before` the subtree is, by its stored height (the
  // height form, whose climb carries no report).
  template <class N> static std::int32_t grownBy(const N* n, std::int32_t before) {
    if constexpr (Form::reportsGrowth)
      return 0;
    else
      return (n == nullptr ? 0 : n->height) - before;
  }
};

} // namespace tk::avl
