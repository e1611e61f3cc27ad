// Random inputs for the randomised comparisons: count-prefixed lists of keys
// for the split programs, zero-terminated lists of measurements for the
// measurement programs. Each comes as the text a program reads, together with
// what a program should take from it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace random_input {

inline std::int64_t pick(std::mt19937_64& rng, std::int64_t lo, std::int64_t hi) {
  return std::uniform_int_distribution<std::int64_t>(lo, hi)(rng);
}

inline const char* separator(std::mt19937_64& rng) {
  static const char* const separators[] = {" ", "\n", "\t", "  ", " \r\n"};
  return separators[pick(rng, 0, 4)];
}

// A count-prefixed list as a program reads it: the text, and the keys and
// count the program goes on with.
struct CountedList {
  std::string input;
  std::vector<std::int32_t> keys; // the keys actually read
  std::int64_t count = 0;         // the count in effect
  std::int64_t written = 0;       // the count as written
};

// A list of up to `most` keys, drawn from small numbers, from the whole 32-bit
// range, from a narrow range (so that keys repeat) or from the range's two
// extremes; when `distinct`, all different and never from the last two. Unless `distinct`, the
// count is now and then negative, and the list now and then stops early, at the end of input or at
// text.
inline CountedList countedList(std::mt19937_64& rng, int most, bool distinct) {
  CountedList list;
  std::int64_t count = pick(rng, 0, most) - (distinct ? 0 : 3);
  const int range = static_cast<int>(pick(rng, 0, distinct ? 1 : 3));
  std::vector<std::int32_t> keys;
  while (static_cast<std::int64_t>(keys.size()) < count) {
    std::int64_t k = range == 0   ? pick(rng, 0, 999)
                     : range == 1 ? pick(rng, INT32_MIN, INT32_MAX)
                     : range == 2 ? pick(rng, -7, 7)
                                  : (pick(rng, 0, 1) == 0 ? INT32_MIN : INT32_MAX);
    if (distinct && std::find(keys.begin(), keys.end(), k) != keys.end()) continue;
    keys.push_back(static_cast<std::int32_t>(k));
  }
  list.written = count;
  list.input = std::to_string(count) + separator(rng);
  std::size_t given = keys.size();
  if (!distinct && !keys.empty() && pick(rng, 0, 3) == 0)
    given = static_cast<std::size_t>(pick(rng, 0, static_cast<std::int64_t>(keys.size()) - 1));
  for (std::size_t i = 0; i < given; ++i) list.input += std::to_string(keys[i]) + separator(rng);
  if (given < keys.size() && pick(rng, 0, 1) == 0) list.input += "x 5 6";
  // A list that ends early counts the keys read.
  list.count = given < keys.size() ? static_cast<std::int64_t>(given) : count;
  keys.resize(given);
  list.keys = keys;
  return list;
}

// The lists that build the deepest trees: 1..n ascending, descending, or in
// zigzag (1, n, 2, n-1, ...); each makes a chain as deep as the list is long.
enum class Chain { Ascending, Descending, Zigzag };
inline constexpr Chain chains[] = {Chain::Ascending, Chain::Descending, Chain::Zigzag};

inline CountedList chainList(Chain shape, std::int32_t n) {
  CountedList list;
  for (std::int32_t i = 0; i < n; ++i)
    list.keys.push_back(shape == Chain::Ascending    ? i + 1
                        : shape == Chain::Descending ? n - i
                        : i % 2 == 0                 ? i / 2 + 1
                                                     : n - i / 2);
  list.count = list.written = n;
  list.input = std::to_string(n) + "\n";
  for (std::int32_t k : list.keys) list.input += std::to_string(k) + " ";
  return list;
}

// A zero-terminated list of measurements as a program reads it: the text, and
// the measurements before the 0 (never 0 themselves).
struct MeasurementList {
  std::string input;
  std::vector<std::int32_t> values;
};

// Up to `most` non-zero measurements, drawn in one of several styles: a narrow
// range (many repeats and ties), the full range, the extremes and their
// neighbours, sorted runs, or multiples of 5000 (many distances of exactly
// 10000).
inline std::vector<std::int32_t> measurements(std::mt19937_64& rng, std::size_t most) {
  std::vector<std::int32_t> list(
      static_cast<std::size_t>(pick(rng, 0, static_cast<std::int64_t>(most))));
  const int style = static_cast<int>(pick(rng, 0, 4));
  std::int64_t next = pick(rng, INT32_MIN, INT32_MAX), step = pick(rng, -3, 3);
  for (auto& m : list) {
    std::int64_t v = 0;
    while (v == 0) {
      switch (style) {
      case 0:
        v = pick(rng, -20, 20);
        break;
      case 1:
        v = pick(rng, INT32_MIN, INT32_MAX);
        break;
      case 2: {
        const std::int64_t edges[] = {INT32_MIN, INT32_MIN + 1, -1, 1, INT32_MAX - 1, INT32_MAX};
        v = pick(rng, 0, 2) == 0 ? pick(rng, -100, 100) : edges[pick(rng, 0, 5)];
        break;
      }
      case 3:
        next += step;
        if (next < INT32_MIN || next > INT32_MAX) next = 7;
        v = next;
        break;
      default:
        v = 5000 * pick(rng, -6, 6) + pick(rng, -1, 1) * pick(rng, 0, 1);
      }
    }
    m = static_cast<std::int32_t>(v);
  }
  return list;
}

// The list as input, separated by random white space. Mostly it ends with a 0
// (and some numbers after it, which must not be read); sometimes input simply
// ends, or a word that is not a number ends it.
inline std::string zeroTerminated(const std::vector<std::int32_t>& values, std::mt19937_64& rng) {
  std::string text;
  for (auto m : values) text += std::to_string(m) + separator(rng);
  switch (pick(rng, 0, 5)) {
  case 0:
    return text;
  case 1:
    return text + "x 5 0\n";
  default:
    return text + (pick(rng, 0, 1) == 0 ? "0\n" : "0 17 -3\n");
  }
}

inline MeasurementList measurementList(std::mt19937_64& rng, std::size_t most) {
  MeasurementList list;
  list.values = measurements(rng, most);
  list.input = zeroTerminated(list.values, rng);
  return list;
}

} // namespace random_input
