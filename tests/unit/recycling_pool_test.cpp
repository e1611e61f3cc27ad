#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

// Enough records for several chunks of growing size.
constexpr int kRecords = 5000;

std::vector<Node*> take(tk::RecyclingPool<Node>& pool, int n) {
  std::vector<Node*> got;
  for (int i = 0; i < n; ++i) {
    Node* r = pool.tryAllocate();
    *r = Node{i, nullptr, nullptr, i};
    got.push_back(r);
  }
  return got;
}

TEST(RecyclingPool, RecordsInUseNeverOverlapAndGivenBackOnesComeFirst) {
  tk::RecyclingPool<Node> pool;
  std::vector<Node*> got = take(pool, kRecords);
  EXPECT_EQ(std::set<Node*>(got.begin(), got.end()).size(), got.size());
  for (int i = 0; i < kRecords; ++i) ASSERT_EQ(got[i]->key, i); // nothing overwrote another

  std::set<Node*> back;
  for (int i = 0; i < kRecords; i += 2) {
    pool.release(got[i]);
    back.insert(got[i]);
  }
  std::vector<Node*> again = take(pool, static_cast<int>(back.size()));
  EXPECT_EQ(std::set<Node*>(again.begin(), again.end()), back);
  for (int i = 1; i < kRecords; i += 2) ASSERT_EQ(got[i]->key, i);
}

// Once every record is back the chunks go back to the heap (the sanitizer
// build checks that nothing is freed twice or used after); the pool then
// carves fresh chunks.
TEST(RecyclingPool, WorksAgainAfterEveryRecordIsBack) {
  tk::RecyclingPool<Node> pool;
  for (int round = 0; round < 3; ++round) {
    std::vector<Node*> got = take(pool, kRecords);
    std::reverse(got.begin(), got.end());
    for (Node* r : got) pool.release(r);
  }
  Node* r = pool.tryAllocate();
  ASSERT_NE(r, nullptr);
  pool.release(r);
}

} // namespace
