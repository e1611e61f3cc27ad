// The three AVL forms, as every measurement program wires them, taken from the programs' own
// sources (support/avl_programs.hpp). One table of tests runs over all of them: after every
// insertion each builds the textbook AVL tree of the reference, with every stored height or factor
// exact, its report says whether the tree grew taller, and the program's own insertion routine
// builds the same tree. The tests that concern one form only follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "fixtures.hpp"
#include "support/avl_programs.hpp"
#include "support/reference_trees.hpp"

namespace {

// The record layouts of the balance-factor forms.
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

// The stored factor of a node, or the one its stored heights give.
template <class N> std::int32_t storedFactor(const N* n) {
  if constexpr (tk::HeightRecord<N>)
    return tk::balanceFactor(tk::height::stored(n->left), tk::height::stored(n->right));
  else
    return n->balance;
}

// Every stored height or factor must be what the checker measures.
template <class N> std::string storedValuesExact(const N* n, int l, int r) {
  if constexpr (tk::HeightRecord<N>) {
    if (n->height != 1 + std::max(l, r)) return "stored height " + std::to_string(n->height);
  } else if (n->balance != r - l) {
    return "stored factor " + std::to_string(n->balance);
  }
  return "";
}

// "key:factor" of every node, smallest key first.
template <class N> std::string factors(N* root) {
  std::string s;
  tk::inOrder(root, [&](const N* n) {
    s += std::to_string(n->key) + ":" + std::to_string(storedFactor(n)) + " ";
  });
  return s;
}

template <class Wiring> class AvlForms : public ::testing::Test {};
using Wirings = programs::All<::testing::Types>;
TYPED_TEST_SUITE(AvlForms, Wirings);

// Inserts the keys one by one. After every insertion the stored values are
// exact and the report is the change of the tree's height; when `everyStep`,
// the tree is also the reference tree after every insertion, else at the end.
// The first failure names the step.
template <class Wiring>
::testing::AssertionResult buildsTheReferenceTree(const std::vector<std::int32_t>& keys,
                                                  bool everyStep = true) {
  Wiring form;
  reference::Avl expected;
  int height = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::int32_t report = form.insert(keys[i]);
    expected.insert(keys[i]);
    int after = 0;
    std::string why = reference::verify(form.root, [&](const auto* n, int l, int r) {
      if (n == form.root) after = 1 + std::max(l, r);
      return storedValuesExact(n, l, r);
    });
    if (why.empty() && report != after - height)
      why = "report " + std::to_string(report) + ", height " + std::to_string(height) + " to " +
            std::to_string(after);
    if (why.empty() && (everyStep || i + 1 == keys.size()) && !expected.matches(form.root))
      why = "shape " + fixture::shape(form.root) + ", expected " + expected.shape();
    if (!why.empty())
      return ::testing::AssertionFailure()
             << "after inserting " << keys[i] << " (step " << i + 1 << "): " << why;
    height = after;
  }
  return ::testing::AssertionSuccess();
}

TYPED_TEST(AvlForms, EveryOrderOfUpToEightKeysBuildsTheReferenceTree) {
  for (int size = 1; size <= 8; ++size) {
    std::vector<std::int32_t> keys(static_cast<std::size_t>(size));
    std::iota(keys.begin(), keys.end(), 1);
    do {
      ASSERT_TRUE(buildsTheReferenceTree<TypeParam>(keys));
    } while (std::next_permutation(keys.begin(), keys.end()));
  }
}

// Seeded random runs with repeats, in three mixes: 300 keys from a narrow or
// the full range; 1500 keys with many repeats (the shape compared at the end);
// and up to 300 keys from a very narrow or the full range.
TYPED_TEST(AvlForms, RandomRunsWithRepeatsBuildTheReferenceTree) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    std::mt19937 rng(seed);
    const std::int32_t range = seed % 2 == 0 ? 100 : 2147483647;
    std::uniform_int_distribution<std::int32_t> draw(-range - static_cast<std::int32_t>(seed % 2),
                                                     range);
    std::vector<std::int32_t> keys(300);
    for (auto& k : keys) k = draw(rng);
    ASSERT_TRUE(buildsTheReferenceTree<TypeParam>(keys)) << "seed " << seed;
  }
  std::mt19937 many(77);
  std::uniform_int_distribution<std::int32_t> repeats(-700, 700);
  for (int run = 0; run < 20; ++run) {
    std::vector<std::int32_t> keys(1500);
    for (auto& k : keys) k = repeats(many);
    ASSERT_TRUE(buildsTheReferenceTree<TypeParam>(keys, false)) << "seed 77, run " << run;
  }
  std::mt19937_64 mixed(20261216);
  for (int run = 0; run < 400; ++run) {
    std::vector<std::int32_t> keys(mixed() % 300);
    for (auto& k : keys)
      k = run % 2 == 0 ? static_cast<std::int32_t>(mixed() % 61) - 30
                       : static_cast<std::int32_t>(mixed());
    ASSERT_TRUE(buildsTheReferenceTree<TypeParam>(keys)) << "seed 20261216, run " << run;
  }
}

// The program's own insertion routine, on its own records, builds the tree
// its wiring builds, with the same stored heights or factors, after every key
// of a seeded run with many repeats.
TYPED_TEST(AvlForms, TheProgramsOwnInsertionBuildsTheSameTree) {
  std::mt19937 rng(26);
  std::uniform_int_distribution<std::int32_t> draw(-200, 200);
  TypeParam form;
  typename TypeParam::Node* own = nullptr;
  for (int i = 0; i < 1500; ++i) {
    const std::int32_t key = draw(rng);
    form.insert(key);
    TypeParam::template ownInsert<TypeParam>(own, key);
    ASSERT_EQ(fixture::shape(own) + factors(own), fixture::shape(form.root) + factors(form.root))
        << "after inserting " << key << " (step " << i + 1 << ")";
  }
}

TYPED_TEST(AvlForms, KnownTreesAndGrowthReports) {
  struct Case {
    std::vector<std::int32_t> keys;
    const char* shape;
    std::vector<std::int32_t> growth;
  };
  const std::vector<Case> cases = {
      {{}, "-", {}},
      {{42}, "42", {1}},
      {{1, 3, 2}, "2(1,3)", {1, 1, 0}},
      {{3, 1, 2}, "2(1,3)", {1, 1, 0}},
      {{1, 2, 3, 4, 5, 6, 7}, "4(2(1,3),6(5,7))", {1, 1, 0, 1, 0, 0, 0}},
      {{7, 6, 5, 4, 3, 2, 1}, "4(2(1,3),6(5,7))", {1, 1, 0, 1, 0, 0, 0}},
      // Keys are compared, never subtracted: a double rotation at the largest key.
      {{2147483647, -2147483647 - 1, 0}, "0(-2147483648,2147483647)", {1, 1, 0}},
      {{-2147483647 - 1, 2147483647, -1}, "-1(-2147483648,2147483647)", {1, 1, 0}},
      {{10, 20, 30, 25, 28, 5, 4, 35, 32, 20},
       "20(5(4,10),28(25,32(30,35)))",
       {1, 1, 0, 1, 0, 0, 0, 1, 0, 0}},
  };
  for (const auto& c : cases) {
    TypeParam form;
    std::vector<std::int32_t> growth;
    for (auto k : c.keys) growth.push_back(form.insert(k));
    EXPECT_EQ(fixture::shape(form.root), c.shape);
    EXPECT_EQ(growth, c.growth) << c.shape;
    EXPECT_EQ(reference::verify(form.root, storedValuesExact<typename TypeParam::Node>), "")
        << c.shape;
  }
}

TYPED_TEST(AvlForms, WorkedExampleStepByStep) {
  struct Step {
    std::int32_t key;
    std::int32_t report;
    const char* shape; // with the rotation the insertion made
    const char* factors;
  };
  const std::vector<Step> steps = {
      {10, 1, "10", "10:0 "},
      {20, 1, "10(-,20)", "10:1 20:0 "},
      {30, 0, "20(10,30)", "10:0 20:0 30:0 "}, // left rotation of 10
      {25, 1, "20(10,30(25,-))", "10:0 20:1 25:0 30:-1 "},
      {28, 0, "20(10,28(25,30))", "10:0 20:1 25:0 28:0 30:0 "}, // 25 left, then 30 right
      {5, 0, "20(10(5,-),28(25,30))", "5:0 10:-1 20:0 25:0 28:0 30:0 "},
      {4, 0, "20(5(4,10),28(25,30))", "4:0 5:0 10:0 20:0 25:0 28:0 30:0 "}, // 10 right
      {35, 1, "20(5(4,10),28(25,30(-,35)))", "4:0 5:0 10:0 20:1 25:0 28:1 30:1 35:0 "},
      {32, 0, "20(5(4,10),28(25,32(30,35)))", // 35 right, then 30 left
       "4:0 5:0 10:0 20:1 25:0 28:1 30:0 32:0 35:0 "},
  };
  TypeParam form;
  for (const Step& s : steps) {
    SCOPED_TRACE("after inserting " + std::to_string(s.key));
    EXPECT_EQ(form.insert(s.key), s.report);
    EXPECT_EQ(fixture::shape(form.root), s.shape);
    EXPECT_EQ(factors(form.root), s.factors);
  }
}

TYPED_TEST(AvlForms, AKeyAlreadyPresentChangesNothing) {
  TypeParam form;
  const std::vector<std::int32_t> keys = {10, 20, 30, 25, 28, 5, 4, 35, 32};
  for (auto k : keys) form.insert(k);
  std::string before = fixture::shape(form.root) + factors(form.root);
  for (auto k : keys) {
    EXPECT_EQ(form.insert(k), 0) << k;
    EXPECT_EQ(fixture::shape(form.root) + factors(form.root), before) << k;
  }
  EXPECT_EQ(reference::verify(form.root, storedValuesExact<typename TypeParam::Node>), "");
  EXPECT_EQ(tk::countNodes(form.root), 9);
  // Only the wiring that makes its node first makes one for a repeat.
  if constexpr (!TypeParam::madeBeforehand) {
    EXPECT_EQ(form.nodes.made(), keys.size());
  }
}

// The height form's new-key rule, given a tree leaning two to the left whose
// left child holds the new node's key, cannot tell the side: the node stays.
TEST(HeightForm, EqualKeysInTheNewKeyRuleRotateNothing) {
  using Node = gaps::HeightNode;
  Node a{1, 0, nullptr, nullptr, 1};
  Node b{2, 0, &a, nullptr, 2};
  Node top{3, 0, &b, nullptr, 3};
  Node twin{2, 0, nullptr, nullptr, 1};
  Node* link = &top;
  gaps::Avl::rebalance(&link, &twin);
  EXPECT_EQ(link, &top);
  EXPECT_EQ(fixture::shape(link), "3(2(1,-),-)");
}

// The measured form with each equal-key rule: the tenth key of the worked
// example, 20, turned away, sent right, or sent left.
template <tk::Equal policy> struct MeasuredTree {
  using Node = FactorSecond;
  fixture::Nodes<Node> nodes;
  Node* root = nullptr;
  bool failMaking = false;
  std::int32_t insert(std::int32_t key) {
    return tk::measured::Tree<Node>::insert<policy>(
        &root, key, [this](std::int32_t k) { return failMaking ? nullptr : nodes.leaf(k); });
  }
};

std::string factorsExactAllowingEqualKeys(const FactorSecond* root) {
  return reference::verify(root, storedValuesExact<FactorSecond>, false);
}

TEST(MeasuredForm, EqualKeyRules) {
  const std::vector<std::int32_t> nine = {10, 20, 30, 25, 28, 5, 4, 35, 32};
  MeasuredTree<tk::Equal::Ignored> ignored;
  MeasuredTree<tk::Equal::Right> right;
  MeasuredTree<tk::Equal::Left> left;
  for (auto k : nine) {
    ignored.insert(k);
    right.insert(k);
    left.insert(k);
  }
  const std::string before = factors(ignored.root);
  EXPECT_EQ(ignored.insert(20), 0);
  EXPECT_EQ(fixture::shape(ignored.root), "20(5(4,10),28(25,32(30,35)))");
  EXPECT_EQ(factors(ignored.root), before);
  EXPECT_EQ(ignored.nodes.made(), 9u);

  EXPECT_EQ(right.insert(20), 0);
  EXPECT_EQ(fixture::shape(right.root), "20(5(4,10),28(25(20,-),32(30,35)))");
  EXPECT_EQ(factorsExactAllowingEqualKeys(right.root), "");

  EXPECT_EQ(left.insert(20), 0);
  EXPECT_EQ(fixture::shape(left.root), "20(5(4,10(-,20)),28(25,32(30,35)))");
  EXPECT_EQ(factorsExactAllowingEqualKeys(left.root), "");
}

// The second 5 goes left of the first, the third left of the second, and the
// right rotation at the first makes the second the root.
TEST(MeasuredForm, EqualKeysGoingLeftAreBalanced) {
  MeasuredTree<tk::Equal::Left> t;
  EXPECT_EQ(t.insert(5), 1);
  FactorSecond* first = t.root;
  EXPECT_EQ(t.insert(5), 1);
  FactorSecond* second = t.root->left;
  EXPECT_EQ(t.insert(5), 0);
  EXPECT_EQ(fixture::shape(t.root), "5(5,5)");
  EXPECT_EQ(t.root, second);
  EXPECT_EQ(t.root->right, first);
  EXPECT_EQ(factors(t.root), "5:0 5:0 5:0 ");
}

// Repeats kept on either side: the invariants hold after every insertion.
TEST(MeasuredForm, RandomRunsKeepingRepeatsKeepTheInvariants) {
  for (unsigned seed = 1; seed <= 20; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    const std::int32_t range = seed % 2 == 0 ? 300 : 2147483647;
    std::uniform_int_distribution<std::int32_t> dist(-range, range);
    MeasuredTree<tk::Equal::Left> left;
    MeasuredTree<tk::Equal::Right> right;
    for (int i = 0; i < 600; ++i) {
      std::int32_t k = dist(rng);
      left.insert(k);
      right.insert(k);
      ASSERT_EQ(factorsExactAllowingEqualKeys(left.root), "") << "after key " << k;
      ASSERT_EQ(factorsExactAllowingEqualKeys(right.root), "") << "after key " << k;
    }
    EXPECT_EQ(left.nodes.made(), 600u);
    EXPECT_EQ(right.nodes.made(), 600u);
  }
}

TEST(MeasuredForm, NoNodeMeansNoChange) {
  MeasuredTree<tk::Equal::Ignored> t;
  for (auto k : {2, 1, 3}) t.insert(k);
  t.failMaking = true;
  EXPECT_EQ(t.insert(4), 0);
  EXPECT_EQ(fixture::shape(t.root), "2(1,3)");
  EXPECT_EQ(factors(t.root), "1:0 2:0 3:0 ");

  MeasuredTree<tk::Equal::Ignored> empty;
  empty.failMaking = true;
  EXPECT_EQ(empty.insert(1), 0);
  EXPECT_EQ(empty.root, nullptr);
}

TEST(MeasuredForm, RebalancingStepOnAnEmptyLinkReportsNoGrowth) {
  FactorLast* empty = nullptr;
  EXPECT_EQ(tk::measured::Tree<FactorLast>::rebalance(&empty), 0);
  EXPECT_EQ(empty, nullptr);
}

// A random valid AVL tree of the given height, its factors set from the
// heights chosen for its subtrees; keys are numbered in order afterwards.
FactorLast* randomAvl(int height, std::mt19937& rng, fixture::Nodes<FactorLast>& nodes) {
  if (height == 0) return nullptr;
  int l = height - 1, r = height - 1;
  if (height >= 2) {
    int pick = static_cast<int>(rng() % 3);
    if (pick == 1) l = height - 2;
    if (pick == 2) r = height - 2;
  }
  FactorLast* n = nodes.leaf(0);
  n->left = randomAvl(l, rng, nodes);
  n->right = randomAvl(r, rng, nodes);
  n->balance = r - l;
  return n;
}

void numberInOrder(FactorLast* n, std::int32_t& next) {
  if (n == nullptr) return;
  numberInOrder(n->left, next);
  n->key = next++;
  numberInOrder(n->right, next);
}

void collectLinks(FactorLast** link, std::vector<FactorLast**>& links) {
  if (*link == nullptr) return;
  links.push_back(link);
  collectLinks(&(*link)->left, links);
  collectLinks(&(*link)->right, links);
}

// The formulas must give exact factors for any tree whose factors were exact,
// not only in the cases insertion produces: on random AVL trees, every single
// rotation that is possible anywhere in the tree is made, and the factors of
// the rotated subtree are compared with re-measured heights (it may now be out
// of balance by up to four levels; the factors above it are the caller's
// business). The inverse rotation, made on that unbalanced subtree, must then
// restore every link and factor of the tree.
TEST(FormulaForm, RotationFormulasGiveExactFactorsOnAnyValidTree) {
  using Formula = tk::formula::Tree<FactorLast>;
  const unsigned seed = 20261216;
  std::mt19937 rng(seed);
  auto exact = [](FactorLast** link) {
    return reference::verify(*link, storedValuesExact<FactorLast>, true, 4);
  };
  // (direction, x's factor, y's factor) before each rotation made.
  std::set<std::tuple<char, int, int>> seen;
  for (int tree = 0; tree < 4000; ++tree) {
    fixture::Nodes<FactorLast> nodes;
    FactorLast* root = randomAvl(1 + static_cast<int>(rng() % 6), rng, nodes);
    std::int32_t next = 1;
    numberInOrder(root, next);
    ASSERT_EQ(reference::verify(root, storedValuesExact<FactorLast>), "") << "tree " << tree;
    const std::string before = factors(root) + fixture::shape(root);

    std::vector<FactorLast**> links{};
    collectLinks(&root, links);
    for (FactorLast** link : links) {
      const std::int32_t key = (*link)->key;
      if (FactorLast* y = (*link)->right) {
        seen.insert({'L', (*link)->balance, y->balance});
        Formula::rotateLeft(link);
        ASSERT_EQ(exact(link), "") << "left rotation at " << key << ", tree " << tree;
        Formula::rotateRight(link);
        ASSERT_EQ(factors(root) + fixture::shape(root), before) << "at " << key;
      }
      if (FactorLast* y = (*link)->left) {
        seen.insert({'R', (*link)->balance, y->balance});
        Formula::rotateRight(link);
        ASSERT_EQ(exact(link), "") << "right rotation at " << key << ", tree " << tree;
        Formula::rotateLeft(link);
        ASSERT_EQ(factors(root) + fixture::shape(root), before) << "at " << key;
      }
    }
  }
  EXPECT_EQ(seen.size(), 18u); // both directions met every pair of factors
}

} // namespace
