// The nearest-entry scans at every level this processor has (the portable
// loop, SSE2, AVX2; in the WebAssembly build, SIMD128) against each other and
// against a brute-force answer: random lists, lists of extremes whose
// distances reach 2^32 - 1, lists full of ties, and every length around the
// multiples of the vector widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "toolkit/nearest_scan.hpp"

namespace {

using tk::scan::Level;
using List = std::vector<std::int32_t>;

std::int64_t gap(std::int32_t x, std::int32_t a) {
  return a > x ? std::int64_t{a} - x : std::int64_t{x} - a;
}

// Brute force: the first entry of least (distance, value), or of least
// (distance, position), among the entries less than `cap` away.
std::int64_t bestByValue(const List& list, std::size_t n, std::int32_t x, std::int64_t cap) {
  std::int64_t answer = -1, best = cap;
  for (std::size_t j = 0; j < n; ++j)
    if (gap(x, list[j]) < best || (gap(x, list[j]) == best && best < cap && list[j] < answer)) {
      best = gap(x, list[j]);
      answer = list[j];
    }
  return best < cap ? answer : INT64_MIN;
}
std::size_t bestByPosition(const List& list, std::size_t n, std::int32_t x) {
  std::size_t at = 0;
  for (std::size_t j = 1; j < n; ++j)
    if (gap(x, list[j]) < gap(x, list[at])) at = j;
  return at;
}

std::vector<Level> levels() {
  std::vector<Level> all;
  for (Level l : tk::scan::levels)
    if (tk::scan::available(l)) all.push_back(l);
  return all;
}

std::string describe(const List& list, std::size_t n, std::int32_t x, Level level) {
  std::ostringstream s;
  s << "level " << static_cast<int>(level) << ", x " << x << ", n " << n << ", list";
  for (std::size_t j = 0; j < n && j < 40; ++j) s << ' ' << list[j];
  return s.str();
}

// Checks all three shapes on the first n entries of `list`, for one x.
void checkAll(const List& list, std::size_t n, std::int32_t x) {
  const std::int64_t anyCap = std::int64_t{1} << 32;
  for (Level level : levels()) {
    SCOPED_TRACE(describe(list, n, x, level));
    if (n > 0) {
      EXPECT_EQ(tk::scan::nearestLowerOnTie(list.data(), n, x, level),
                bestByValue(list, n, x, anyCap));
      EXPECT_EQ(tk::scan::nearestEarliest(list.data(), n, x, level), bestByPosition(list, n, x));
    }
    for (std::uint32_t cap : {0u, 1u, 10000u, 4294967295u}) {
      const std::int64_t expected = bestByValue(list, n, x, cap);
      EXPECT_EQ(tk::scan::nearestUnderCap(list.data(), n, x, cap, -7, level),
                expected == INT64_MIN ? -7 : expected)
          << "cap " << cap;
    }
  }
}

// Checks every prefix of `list`, each against some of the list's own values,
// their neighbours, the extremes and `extra`.
void checkPrefixes(const List& list, std::mt19937& rng, const List& extra = {}) {
  for (std::size_t n = 0; n <= list.size(); ++n) {
    List xs = extra;
    for (std::int32_t e : {INT32_MIN, INT32_MAX, 0, -1}) xs.push_back(e);
    if (!list.empty())
      for (int k = 0; k < 3; ++k) {
        const std::int32_t v = list[rng() % list.size()];
        xs.push_back(v);
        if (v != INT32_MAX) xs.push_back(v + 1);
        if (v != INT32_MIN) xs.push_back(v - 1);
      }
    for (std::int32_t x : xs) checkAll(list, n, x);
  }
}

List randomList(std::mt19937& rng, std::size_t size, std::int64_t lo, std::int64_t hi) {
  std::uniform_int_distribution<std::int64_t> pick(lo, hi);
  List list(size);
  for (auto& v : list) v = static_cast<std::int32_t>(pick(rng));
  return list;
}

// The programs take the widest level the processor has, held to the build's
// cap (TK_SCAN_MAX_LEVEL); these tests weigh every level the processor has,
// which on x86-64 always includes SSE2, whatever the cap, and in the
// WebAssembly build SIMD128.
TEST(NearestScan, ProgramsTakeTheWidestLevelTheBuildAllows) {
  Level allowed = Level::Portable;
  for (Level level : levels())
    if (tk::scan::width(level) <= TK_SCAN_MAX_LEVEL &&
        tk::scan::width(level) > tk::scan::width(allowed))
      allowed = level;
  EXPECT_EQ(static_cast<int>(tk::scan::widest()), static_cast<int>(allowed));
#if TK_SCAN_X86 && defined(__x86_64__)
  EXPECT_TRUE(tk::scan::available(Level::Sse2)) << "the vector scans would go untested";
#endif
#if defined(__wasm__)
  EXPECT_TRUE(tk::scan::available(Level::Simd128)) << "the module is built without SIMD128";
#endif
}

// Every prefix length from 0 to 70 covers each length around the multiples of
// 4, 8 and 16 (two vectors per step) up to four steps of AVX2.
TEST(NearestScan, RandomListsOfEveryLength) {
  std::mt19937 rng(15);
  for (int round = 0; round < 6; ++round) {
    checkPrefixes(randomList(rng, 70, INT32_MIN, INT32_MAX), rng);
    checkPrefixes(randomList(rng, 70, -300, 300), rng);
  }
}

TEST(NearestScan, ExtremesWithDistancesUpTo2To32Minus1) {
  std::mt19937 rng(2);
  const List edges = {INT32_MIN, INT32_MIN + 1, -2, -1, 1, 2, INT32_MAX - 1, INT32_MAX};
  for (int round = 0; round < 8; ++round) {
    List list(40);
    for (auto& v : list) v = edges[rng() % edges.size()];
    checkPrefixes(list, rng, edges);
  }
  // Only one side of x holds entries, with the farthest distance there is.
  for (std::size_t size : {1u, 7u, 8u, 17u, 33u}) {
    checkPrefixes(List(size, INT32_MIN), rng, edges);
    checkPrefixes(List(size, INT32_MAX), rng, edges);
  }
}

// Entries that tie at every distance: x - d and x + d in every order and
// mixture, repeats of x itself, and the tie at the cap.
TEST(NearestScan, ListsFullOfTies) {
  std::mt19937 rng(3);
  for (std::int32_t x : {0, 12, -40000, INT32_MAX - 20, INT32_MIN + 20}) {
    for (int round = 0; round < 6; ++round) {
      List list(50);
      for (auto& v : list) {
        const std::int32_t d = static_cast<std::int32_t>(rng() % 4) * 5;
        v = rng() % 2 ? x - d : x + d;
      }
      checkPrefixes(list, rng, {x});
      // Near the extremes one side of the cap is out of range: the edge stands in.
      for (auto& v : list)
        v = static_cast<std::int32_t>(std::clamp<std::int64_t>(
            std::int64_t{x} + (rng() % 2 ? -10000 : 10000), INT32_MIN, INT32_MAX));
      checkPrefixes(list, rng, {x});
    }
  }
}

// On a tie the first two shapes keep the smaller value and the third the
// earliest position, here the larger value.
TEST(NearestScan, TieRules) {
  for (Level level : levels()) {
    SCOPED_TRACE(static_cast<int>(level));
    List list(19, 100);
    list.push_back(4);
    list.push_back(16);
    list.insert(list.begin() + 3, 16);
    EXPECT_EQ(tk::scan::nearestLowerOnTie(list.data(), list.size(), 10, level), 4);
    EXPECT_EQ(tk::scan::nearestUnderCap(list.data(), list.size(), 10, 7, -1, level), 4);
    EXPECT_EQ(tk::scan::nearestUnderCap(list.data(), list.size(), 10, 6, -1, level), -1);
    EXPECT_EQ(tk::scan::nearestEarliest(list.data(), list.size(), 10, level), 3u);
  }
}

// Positions past the lanes' 32 bits are reached in blocks; a tie across
// blocks stays with the earlier block.
TEST(NearestScan, EarliestAcrossBlocks) {
  std::mt19937 rng(4);
  for (int round = 0; round < 40; ++round) {
    const List list = randomList(rng, 1 + rng() % 120, -6, 6);
    const std::int32_t x = static_cast<std::int32_t>(rng() % 13) - 6;
    for (Level level : levels())
      for (std::size_t block : {1u, 5u, 8u, 16u, 33u})
        EXPECT_EQ(tk::scan::nearestEarliest(list.data(), list.size(), x, level, block),
                  bestByPosition(list, list.size(), x))
            << describe(list, list.size(), x, level) << ", block " << block;
  }
}

// Long lists, for the main vector loop and its two accumulators.
TEST(NearestScan, LongRandomLists) {
  std::mt19937 rng(5);
  for (std::size_t size : {1000u, 4099u}) {
    const List wide = randomList(rng, size, INT32_MIN, INT32_MAX);
    const List narrow = randomList(rng, size, -5000, 5000);
    for (int k = 0; k < 20; ++k) {
      const std::int32_t x = static_cast<std::int32_t>(rng());
      checkAll(wide, size, x);
      checkAll(narrow, size, x % 6000);
    }
  }
}

} // namespace
