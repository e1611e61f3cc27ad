// The contract between a program and the AVL forms of the toolkit: the
// records, the step list by which a program hands the toolkit the routines of
// its own that an insertion uses, and the observer that can watch an insertion
// step by step.
#pragma once

#include <concepts>
#include <cstdint>

#include "bst.hpp"
#include "rotate.hpp"

namespace tk {

// The records of the AVL forms: search-tree records that also store the height
// of their subtree (avl_height.hpp) or their balance factor (avl_measured.hpp,
// avl_formula.hpp), in any field order.
template <class N>
concept HeightRecord = TreeRecord<N> && requires(N n) {
  { n.height } -> std::convertible_to<std::int32_t>;
  n.height = std::int32_t{1};
};
template <class N>
concept BalanceRecord = TreeRecord<N> && requires(N n) {
  { n.balance } -> std::convertible_to<std::int32_t>;
  n.balance = std::int32_t{0};
};

// The balance factor of a node in every AVL form: the height of its right
// subtree minus the height of its left one (a leaf has height 1, an empty
// link 0). Positive means the right side is taller.
constexpr std::int32_t balanceFactor(std::int32_t leftHeight, std::int32_t rightHeight) {
  return rightHeight - leftHeight;
}

// The larger of two heights.
constexpr std::int32_t larger(std::int32_t a, std::int32_t b) { return a > b ? a : b; }

namespace avl {

// A program hands an AVL form the routines it writes itself in a step list: a
// type whose static members name them by the toolkit's word for each step:
//
//   storedHeight  the height a node stores, 0 for an empty link (height form)
//   larger        the larger of two heights (height and measured forms)
//   factor        a node's balance factor, right height minus left height, 0
//                 for an empty link (height form)
//   compare       the new-key rule of the height form's rebalancing step: 1
//                 when a's key is smaller than b's, -1 when larger, 0 when
//                 equal
//
// The form takes every other step itself (tk::height::Tree, tk::measured::Tree,
// tk::formula::Tree), and the program names those by its own names: its
// rotations, its rebalancing step, its depth measure are the form's.
struct NoSteps {};

// The words a step list may name, each reading its routine from a list that
// names it (and failing to, for one that does not).
struct StoredHeight {
  template <class S> static constexpr auto in() -> decltype(+S::storedHeight) {
    return S::storedHeight;
  }
};
struct Larger {
  template <class S> static constexpr auto in() -> decltype(+S::larger) { return S::larger; }
};
struct Factor {
  template <class S> static constexpr auto in() -> decltype(+S::factor) { return S::factor; }
};
struct Compare {
  template <class S> static constexpr auto in() -> decltype(+S::compare) { return S::compare; }
};

// The routine for one step: the program's when its list names one, else
// `own`, the toolkit's.
template <class Word, class Steps, class Own> constexpr auto chosen(Own own) {
  if constexpr (requires { Word::template in<Steps>(); })
    return Word::template in<Steps>();
  else
    return own;
}

// An observer sees each step of an insertion as it is taken; a form takes one
// as a template argument. This one sees nothing, and costs nothing.
struct Unobserved {
  // The links of the nodes the key was compared with, from the root down.
  template <class N> static void path(N** const*, int) {}
  // The link that has just taken the new node.
  template <class N> static void linked(N**) {}
  // The climb back up has reached the node in this link.
  template <class N> static void climbing(N**) {}
  // A rotation has just relinked these two nodes; what they store follows.
  template <class N> static void rotated(Moved<N>) {}
  // The node's stored height or factor has just been written.
  template <class N> static void stored(const N*) {}
};

} // namespace avl

// The root-returning form of a link-rewriting routine: the routine rewrites a
// link that holds `root`, and the new root is handed back.
template <auto linkRewriting, class N, class... More> N* rootReturning(N* root, More... more) {
  linkRewriting(&root, more...);
  return root;
}

} // namespace tk
