// The recycling pool against a model of the records it has handed out and
// taken back: a record is never handed out while it is in use, a record given
// back is handed out again before any fresh one, and no record given back is
// lost. Every record in use holds its own mark, which a record handed out
// twice, or a record given back while in use, would overwrite.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "toolkit/memory.hpp"

namespace {

struct Node {
  std::int32_t key;
  Node* left;
  Node* right;
  std::int32_t balance;
};

class PoolModel {
public:
  // Takes a record and checks it against the model; gives false on a fault.
  bool take() {
    Node* r = pool_.tryAllocate();
    if (r == nullptr) return fail("no record");
    if (!inUseSet_.insert(r).second) return fail("a record in use handed out again");
    if (!givenBack_.empty() && givenBack_.erase(r) == 0)
      return fail("a fresh record handed out while given-back ones wait");
    *r = Node{++marks_, r, r, -marks_};
    inUse_.push_back(r);
    return true;
  }
  // Gives back the record in use at `at`.
  void giveBack(std::size_t at) {
    Node* r = inUse_[at];
    inUse_[at] = inUse_.back();
    inUse_.pop_back();
    inUseSet_.erase(r);
    pool_.release(r);
    givenBack_.insert(r);
    // Once every record is back the chunks return to the heap, and fresh ones
    // may lie anywhere, the old addresses included.
    if (inUse_.empty()) givenBack_.clear();
  }
  // Whether every record in use still holds its mark.
  bool marksIntact() const {
    for (const Node* r : inUse_)
      if (r->left != r || r->right != r || r->balance != -r->key) return false;
    return true;
  }
  std::size_t inUse() const { return inUse_.size(); }
  const char* fault() const { return fault_; }

private:
  bool fail(const char* why) {
    fault_ = why;
    return false;
  }

  tk::RecyclingPool<Node> pool_;
  std::vector<Node*> inUse_;
  std::set<Node*> inUseSet_, givenBack_;
  std::int32_t marks_ = 0;
  const char* fault_ = "";
};

// Long runs of takes and give-backs in random proportions, through several
// chunks, down to no record in use and up again.
TEST(RecyclingPool, HandsOutEachRecordOnceAndLosesNone) {
  std::mt19937 rng(7);
  PoolModel model;
  for (int phase = 0; phase < 12; ++phase) {
    // Mostly taking, then mostly giving back, then all given back.
    const unsigned takeOutOf10 = phase % 3 == 0 ? 8 : phase % 3 == 1 ? 3 : 0;
    for (int step = 0; step < 3000 || (takeOutOf10 == 0 && model.inUse() > 0); ++step) {
      if (model.inUse() == 0 || rng() % 10 < takeOutOf10)
        ASSERT_TRUE(model.take()) << model.fault() << ", phase " << phase << ", step " << step;
      else
        model.giveBack(rng() % model.inUse());
    }
    ASSERT_TRUE(model.marksIntact()) << "phase " << phase;
  }
}

// Half the records given back come out again before any fresh one; then,
// three times over, every record is given back, newest first, and the pool
// carves fresh chunks.
TEST(RecyclingPool, GivenBackRecordsComeFirstAndAllBackStartsAfresh) {
  PoolModel model;
  for (int i = 0; i < 5000; ++i) ASSERT_TRUE(model.take()) << model.fault();
  for (std::size_t at = 0; at < model.inUse(); ++at) model.giveBack(at);
  for (int i = 0; i < 4000; ++i) ASSERT_TRUE(model.take()) << model.fault();
  ASSERT_TRUE(model.marksIntact());
  for (int round = 0; round < 3; ++round) {
    while (model.inUse() > 0) model.giveBack(model.inUse() - 1);
    for (int i = 0; i < 5000; ++i) ASSERT_TRUE(model.take()) << model.fault();
    ASSERT_TRUE(model.marksIntact());
  }
}

} // namespace
