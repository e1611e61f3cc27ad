// The three AVL forms in every way the programs wire them, each behind one
// interface: `root`, `nodes`, and `insert(key)`, which inserts a key and gives
// the growth report (1 when the tree grew one level taller, 0 otherwise).
//
// The height form link-rewriting, root-returning, and with the node made first
// and the new-key rule; the measured form with the rebalancing step inside the
// insertion, as a routine of its own, and with double rotations of its own;
// the formula form with the toolkit's rotations and with rotations of its own.
// Each wiring is its own step list (toolkit/avl_records.hpp), or holds one.
#pragma once

#include <cstdint>

#include "support/nodes.hpp"
#include "toolkit/avl_formula.hpp"
#include "toolkit/avl_height.hpp"
#include "toolkit/avl_measured.hpp"

namespace wirings {

// The record layouts the programs use.
struct HeightSecond {
  std::int32_t key;
  std::int32_t height;
  HeightSecond* left;
  HeightSecond* right;
};
struct CountedHeightLast {
  std::int32_t key;
  std::int32_t count;
  CountedHeightLast* left;
  CountedHeightLast* right;
  std::int32_t height;
};
struct FactorSecond {
  std::int32_t key;
  std::int32_t balance;
  FactorSecond* left;
  FactorSecond* right;
};
struct FactorLast {
  std::int32_t key;
  FactorLast* left;
  FactorLast* right;
  std::int32_t balance;
};

// What every wiring holds: its records and the root link.
template <class N> struct Tree {
  using Node = N;
  fixture::Nodes<N> nodes;
  N* root = nullptr;
};

// Height form, link-rewriting, with every step a routine of its own: height,
// larger, height recomputation, factor, rotations and the rebalancing step,
// which computes every factor it may need first.
struct HeightLinks : Tree<HeightSecond> {
  static std::int32_t height(const Node* n) { return tk::height::of(n); }
  static std::int32_t larger(std::int32_t a, std::int32_t b) { return a > b ? a : b; }
  static void update(Node* n) { tk::height::update<HeightLinks>(n); }
  static std::int32_t factor(const Node* n) { return tk::height::factor<HeightLinks>(n); }
  static void rotateLeft(Node** l) { tk::height::renewHeights<HeightLinks>(tk::liftRightChild(l)); }
  static void rotateRight(Node** l) { tk::height::renewHeights<HeightLinks>(tk::liftLeftChild(l)); }
  static void rebalance(Node** l) {
    tk::height::rebalance<HeightLinks, tk::height::Lean::AllFactorsFirst>(l);
  }
  std::int32_t insert(std::int32_t key) {
    return tk::height::insert<HeightLinks>(
        &root, key, [this](std::int32_t k) { return tk::height::tryLeaf(nodes, k); });
  }
};

// Height form, root-returning rotations and rebalancing step, made of the
// form's own rotations.
struct HeightRoots : Tree<HeightSecond> {
  static Node* left(Node* x) {
    tk::height::rotateLeft(&x);
    return x;
  }
  static Node* right(Node* x) {
    tk::height::rotateRight(&x);
    return x;
  }
  static Node* settle(Node* n);
  struct Steps {
    static constexpr auto rotateLeft = tk::linkRewriting<left>;
    static constexpr auto rotateRight = tk::linkRewriting<right>;
    static constexpr auto rebalance = tk::linkRewriting<settle>;
  };
  std::int32_t insert(std::int32_t key) {
    return tk::height::insert<Steps>(
        &root, key, [this](std::int32_t k) { return tk::height::tryLeaf(nodes, k); });
  }
};
inline HeightRoots::Node* HeightRoots::settle(Node* n) {
  tk::height::rebalance<Steps>(&n);
  return n;
}

// Height form, the node made before the insertion, deciding by the new key;
// the node holding an equal key is rebalanced too.
struct HeightMadeNode : Tree<CountedHeightLast> {
  static std::int32_t compare(const Node* a, const Node* b) {
    return a->key < b->key ? 1 : a->key > b->key ? -1 : 0;
  }
  std::int32_t insert(std::int32_t key) {
    Node* added = tk::height::tryLeaf(nodes, key);
    return tk::height::insert<HeightMadeNode, tk::height::AtEqualKey::Rebalance,
                              tk::height::Lean::NewKeySide>(&root, key, added);
  }
};

// Measured form, every step inside the insertion, heights measured by the
// wiring's own routine.
struct MeasuredInside : Tree<FactorSecond> {
  static std::int32_t height(const Node* n) { return tk::measured::height(n); }
  static void rotateLeft(Node** l) {
    tk::measured::remeasureFactors<MeasuredInside>(tk::liftRightChild(l));
  }
  static void rotateRight(Node** l) {
    tk::measured::remeasureFactors<MeasuredInside>(tk::liftLeftChild(l));
  }
  std::int32_t insert(std::int32_t key) {
    return tk::balance::insert<MeasuredInside, tk::Equal::Ignored>(&root, key, nodes.maker());
  }
};

// Measured form, the form's own rotations, the rebalancing step a routine of
// its own.
struct MeasuredSeparateStep : Tree<FactorLast> {
  static constexpr auto rotateLeft = tk::measured::rotateLeft<tk::OwnSteps, Node>;
  static constexpr auto rotateRight = tk::measured::rotateRight<tk::OwnSteps, Node>;
  static std::int32_t rebalance(Node** l) {
    return tk::balance::rebalance<MeasuredSeparateStep>(l);
  }
  std::int32_t insert(std::int32_t key) {
    return tk::balance::insert<MeasuredSeparateStep, tk::Equal::Ignored>(&root, key, nodes.maker());
  }
};

// Measured form with double rotations of its own.
struct MeasuredOwnDoubles : Tree<FactorSecond> {
  static constexpr auto rotateLeft = tk::measured::rotateLeft<tk::OwnSteps, Node>;
  static constexpr auto rotateRight = tk::measured::rotateRight<tk::OwnSteps, Node>;
  static void rotateLeftRight(Node** l) { tk::balance::rotateLeftRight<MeasuredOwnDoubles>(l); }
  static void rotateRightLeft(Node** l) { tk::balance::rotateRightLeft<MeasuredOwnDoubles>(l); }
  std::int32_t insert(std::int32_t key) {
    return tk::balance::insert<MeasuredOwnDoubles, tk::Equal::Ignored>(&root, key, nodes.maker());
  }
};

// Formula form with the form's own rotations.
struct Formula : Tree<FactorLast> {
  static constexpr auto rotateLeft = tk::formula::rotateLeft<Node>;
  static constexpr auto rotateRight = tk::formula::rotateRight<Node>;
  std::int32_t insert(std::int32_t key) {
    return tk::balance::insert<Formula, tk::Equal::Ignored>(&root, key, nodes.maker());
  }
};

// Formula form with every rotation a routine of its own.
struct FormulaOwnRotations : Tree<FactorSecond> {
  static void rotateLeft(Node** l) { tk::formula::leftRotationFactors(tk::liftRightChild(l)); }
  static void rotateRight(Node** l) { tk::formula::rightRotationFactors(tk::liftLeftChild(l)); }
  static void rotateLeftRight(Node** l) { tk::balance::rotateLeftRight<FormulaOwnRotations>(l); }
  static void rotateRightLeft(Node** l) { tk::balance::rotateRightLeft<FormulaOwnRotations>(l); }
  std::int32_t insert(std::int32_t key) {
    return tk::balance::insert<FormulaOwnRotations, tk::Equal::Ignored>(&root, key, nodes.maker());
  }
};

// Every wiring, as the arguments of a type list: All<std::tuple>,
// All<::testing::Types>.
template <template <class...> class List>
using All = List<HeightLinks, HeightRoots, HeightMadeNode, MeasuredInside, MeasuredSeparateStep,
                 MeasuredOwnDoubles, Formula, FormulaOwnRotations>;

} // namespace wirings
