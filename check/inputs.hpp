// The inputs tree-check runs: what each program of the suite reads, the
// families of inputs generated for that shape, and the one operation the
// shrinking needs, taking numbers out of an input while its shape stays valid.
#pragma once

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace check {

// How a program reads its input.
enum class Shape {
  Counted,      // a count N, then N keys
  CountedShort, // a count N, then N - 1 keys (tree-show-short)
  ZeroEnded,    // numbers up to the first 0
  HexFirst,     // numbers up to the first 0, the first one in hexadecimal (tree-fill)
  FirstAlways,  // numbers up to the next 0, the first one whatever it is (occurrence-gaps)
};

struct Program {
  const char* name;
  Shape shape;
  const char* drawer; // the suite's program that draws the tree of such an input
  int chainCap;       // longest sorted or zigzag list generated
  int listCap;        // longest random list generated
};

// Sorted lists make the split programs' trees chains, whose cost grows with
// the square of their length, and whose drawings grow as fast; the caps keep
// the suite's own run of the longest lists within a second or so.
inline constexpr int kChains = 10000, kLists = 100000, kQuadratic = 20000;
inline constexpr Program kPrograms[] = {
    {"split-report", Shape::Counted, "tree-show", kChains, kLists},
    {"split-solve", Shape::Counted, "tree-show", kChains, kQuadratic},
    {"split-twochild", Shape::Counted, "tree-show", kChains, kLists},
    {"split-branching", Shape::Counted, "tree-show", kChains, kLists},
    {"split-scan", Shape::Counted, "tree-show", 300, 2000},
    {"postorder-walk", Shape::Counted, "tree-show", 3000, kLists},
    {"prune-report", Shape::Counted, "tree-show", 1500, kLists},
    {"sum-compare", Shape::Counted, "tree-show", kChains, kLists},
    {"node-count", Shape::Counted, "tree-show", kChains, kLists},
    {"tree-inorder", Shape::Counted, "tree-show", kChains, kLists},
    {"leaf-depth", Shape::Counted, "tree-show", 3000, kLists},
    {"tree-show", Shape::Counted, "tree-show", 3000, kLists},
    {"tree-show-short", Shape::CountedShort, "tree-show", 3000, kLists},
    {"tree-fill", Shape::HexFirst, nullptr, kChains, kLists},
    {"nearest-descent", Shape::ZeroEnded, "avl-show", kChains, kLists},
    {"nearest-lines", Shape::ZeroEnded, "avl-show", kChains, kQuadratic},
    {"nearest-traverse", Shape::ZeroEnded, "avl-show", kChains, kQuadratic},
    {"nearest-capped", Shape::ZeroEnded, "avl-show", kChains, kQuadratic},
    {"nearest-list", Shape::ZeroEnded, "avl-show", kChains, kQuadratic},
    {"occurrence-gaps", Shape::FirstAlways, "avl-show", kChains, kQuadratic},
    {"unique-five", Shape::ZeroEnded, "avl-show", kChains, kQuadratic},
    {"avl-inorder", Shape::ZeroEnded, "avl-show", kChains, kLists},
    {"avl-show", Shape::ZeroEnded, "avl-show", kChains, kLists},
    {"avl-show-extremes", Shape::ZeroEnded, "avl-show", kChains, kQuadratic},
    {"avl-silent", Shape::ZeroEnded, "avl-show", kChains, kLists},
    {"node-silent", Shape::ZeroEnded, "avl-show", kChains, kLists},
};

inline const Program* findProgram(std::string_view name) {
  for (const Program& p : kPrograms)
    if (name == p.name) return &p;
  return nullptr;
}

inline bool counted(Shape s) { return s == Shape::Counted || s == Shape::CountedShort; }

// An input as the numbers (and other words) it is made of. Generated inputs
// and shrunk ones are written as their words separated by spaces, with a
// line end after the last.
using Words = std::vector<std::string>;

inline std::string render(const Words& words) {
  std::string text;
  for (const auto& w : words) text += (text.empty() ? "" : " ") + w;
  if (!words.empty()) text += '\n';
  return text;
}

inline Words split(std::string_view text) {
  Words words;
  std::size_t i = 0;
  auto space = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (i < text.size()) {
    while (i < text.size() && space(text[i])) ++i;
    const std::size_t from = i;
    while (i < text.size() && !space(text[i])) ++i;
    if (i > from) words.emplace_back(text.substr(from, i - from));
  }
  return words;
}

// The number a read takes from the start of `word`, by the programs' reading
// rules: an optional sign, then digits (base 10 or 16, "0x" allowed before
// hexadecimal ones); nothing when there is no digit or the value does not fit
// in 32 bits (signed, or as a bit pattern in hexadecimal). `whole` is set when
// the number is all of the word.
inline std::optional<std::int32_t> readNumber(std::string_view word, int base,
                                              bool* whole = nullptr) {
  std::size_t i = 0;
  bool negative = false;
  if (i < word.size() && (word[i] == '+' || word[i] == '-')) negative = word[i++] == '-';
  if (base == 16 && i + 2 < word.size() && word[i] == '0' &&
      (word[i + 1] == 'x' || word[i + 1] == 'X') &&
      std::isxdigit(static_cast<unsigned char>(word[i + 2])))
    i += 2;
  std::uint64_t value = 0;
  std::size_t digits = 0;
  for (; i < word.size(); ++i, ++digits) {
    const char c = word[i];
    int d = c >= '0' && c <= '9'                 ? c - '0'
            : base == 16 && c >= 'a' && c <= 'f' ? c - 'a' + 10
            : base == 16 && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
    if (d < 0) break;
    value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
    if (value > 0xffffffffull) return std::nullopt;
  }
  if (digits == 0) return std::nullopt;
  if (whole != nullptr) *whole = i == word.size();
  if (base == 16) {
    const auto bits = static_cast<std::uint32_t>(negative ? 0 - value : value);
    return static_cast<std::int32_t>(bits);
  }
  const std::int64_t v =
      negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
  if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
    return std::nullopt;
  return static_cast<std::int32_t>(v);
}

// Where a zero-ended input's terminating 0 stands, or words.size().
inline std::size_t terminator(Shape shape, const Words& words) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const auto v = readNumber(words[i], shape == Shape::HexFirst && i == 0 ? 16 : 10);
    if (!v) return words.size(); // the list ends at a word that is no number
    if (*v == 0 && !(shape == Shape::FirstAlways && i == 0)) return i;
  }
  return words.size();
}

// Words that stay when an input is shrunk: a count, tree-fill's hexadecimal
// first number, the terminating 0.
inline std::vector<bool> fixedWords(Shape shape, const Words& words) {
  std::vector<bool> fixed(words.size(), false);
  if (words.empty()) return fixed;
  if (counted(shape) || shape == Shape::HexFirst) fixed[0] = true;
  if (!counted(shape)) {
    const std::size_t t = terminator(shape, words);
    if (t < words.size()) fixed[t] = true;
  }
  return fixed;
}

// The input without the words whose `keep` is false, its shape kept: a count
// goes down by the keys taken out of those it covers. Nothing when the result
// would read differently in a way the shape does not allow (occurrence-gaps'
// terminating 0 becoming its first measurement).
inline std::optional<Words> without(Shape shape, const Words& words,
                                    const std::vector<bool>& keep) {
  Words out;
  for (std::size_t i = 0; i < words.size(); ++i)
    if (keep[i]) out.push_back(words[i]);
  if (counted(shape) && !words.empty() && keep[0]) {
    bool whole = false;
    const auto count = readNumber(words[0], 10, &whole);
    if (count && whole) {
      const std::int64_t covered = *count - (shape == Shape::CountedShort ? 1 : 0);
      std::int64_t removed = 0;
      for (std::size_t i = 1; i < words.size(); ++i)
        if (!keep[i] && static_cast<std::int64_t>(i) <= covered) ++removed;
      out[0] = std::to_string(*count - removed);
    }
  }
  if (shape == Shape::FirstAlways) {
    const std::size_t t = terminator(shape, words);
    if (t > 0 && t < words.size() && keep[t] &&
        std::count(keep.begin(), keep.begin() + t, true) == 0)
      return std::nullopt;
  }
  return out;
}

// A small deterministic random source (splitmix64): the same seed gives the
// same inputs on every machine.
class Random {
public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // A whole number from lo to hi, both included.
  std::int64_t between(std::int64_t lo, std::int64_t hi) {
    return lo + static_cast<std::int64_t>(next() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  bool chance(int percent) { return between(1, 100) <= percent; }

private:
  std::uint64_t state_;
};

struct Generated {
  std::string family;
  Words words;
};

// The families of generated inputs, in the order they take turns.
inline constexpr const char* kFamilies[] = {
    "empty",  "one key", "repeats",  "ascending", "descending",
    "zigzag", "random",  "extremes", "cut short", "malformed tail",
};
inline constexpr int kFamilyCount = sizeof kFamilies / sizeof kFamilies[0];

class Generator {
public:
  Generator(const Program& program, std::uint64_t seed) : p_(program), seed_(seed) {}

  // Generated input number `index` (0, 1, ...): the families take turns, and
  // each turn of a family draws longer lists, up to its program's caps.
  Generated make(std::uint64_t index) const {
    Random rng(seed_ * 0x100000001b3ull + index * 0x9e3779b97f4a7c15ull + 1);
    const int family = static_cast<int>(index % kFamilyCount);
    const int round = static_cast<int>(index / kFamilyCount);
    Generated g;
    g.family = kFamilies[family];
    if (family == 0 && round < 4) {
      g.words = emptyInput(round);
      return g;
    }
    if (family == 1 && round >= 12) g.family = kFamilies[6]; // one key runs out of variety
    if (family == 0) g.family = kFamilies[6];                // and so does empty
    const std::string& f = g.family;
    const std::int64_t n = f == "random" || f == "repeats" || f == "extremes" || f == "cut short" ||
                                   f == "malformed tail"
                               ? rng.between(1, listScale(round))
                               : chainLength(round);
    std::vector<std::int64_t> keys;
    if (f == "one key") {
      keys.push_back(anyValue(rng));
    } else if (f == "repeats") {
      std::vector<std::int64_t> few;
      for (int i = 0, d = static_cast<int>(rng.between(1, 3)); i < d; ++i)
        few.push_back(anyValue(rng));
      for (std::int64_t i = 0; i < n; ++i) keys.push_back(few[rng.next() % few.size()]);
    } else if (f == "ascending" || f == "descending" || f == "zigzag") {
      keys = sorted(rng, n);
      if (f == "descending") std::reverse(keys.begin(), keys.end());
      if (f == "zigzag") keys = zigzag(keys);
    } else if (f == "extremes") {
      for (std::int64_t i = 0; i < n; ++i) keys.push_back(edgeValue(rng));
    } else {
      const int range = static_cast<int>(rng.between(0, 3));
      for (std::int64_t i = 0; i < n; ++i) keys.push_back(valueIn(rng, range));
    }
    g.words = shaped(rng, keys);
    if (f == "cut short") cutShort(rng, g.words);
    if (f == "malformed tail") malform(rng, g.words);
    return g;
  }

private:
  static constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
  static constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

  Words emptyInput(int round) const {
    switch (round) {
    case 0:
      return {};
    case 1:
      return counted(p_.shape) ? Words{"0"} : Words{"0"};
    case 2:
      return counted(p_.shape) ? Words{"-3"} : Words{"0", "0"};
    default:
      return counted(p_.shape) ? Words{"1"} : Words{"0", "5", "0"};
    }
  }

  // 2, 3, 5, 8, 16, 32, 100, 300, 1000, 3000, 10^4, then random lengths.
  std::int64_t chainLength(int round) const {
    static constexpr std::int64_t lengths[] = {2, 3, 5, 8, 16, 32, 100, 300, 1000, 3000, 10000};
    const std::int64_t n =
        round < 11 ? lengths[round] : 1 + static_cast<std::int64_t>(round * 7919) % p_.chainCap;
    return std::min<std::int64_t>(n, p_.chainCap);
  }
  // Random lists grow by half each round, from 2 keys up to the cap.
  std::int64_t listScale(int round) const {
    double s = 2;
    for (int i = 0; i < round && s < p_.listCap; ++i) s *= 1.5;
    return std::min<std::int64_t>(static_cast<std::int64_t>(s), p_.listCap);
  }

  // Keys that a zero-ended list can hold: a 0 would end it.
  bool zeroEnds() const { return !counted(p_.shape); }
  std::int64_t usable(std::int64_t v) const { return zeroEnds() && v == 0 ? 1 : v; }

  std::int64_t valueIn(Random& rng, int range) const {
    static constexpr std::int64_t spans[] = {9, 1000, 1000000, kMax};
    const std::int64_t span = spans[range];
    return usable(range == 3 ? rng.between(kMin, kMax) : rng.between(-span, span));
  }
  std::int64_t anyValue(Random& rng) const {
    return rng.chance(20) ? edgeValue(rng) : valueIn(rng, static_cast<int>(rng.between(0, 3)));
  }
  // The edges of 32 bits, where a sum, a difference or a distance overflows.
  std::int64_t edgeValue(Random& rng) const {
    static constexpr std::int64_t edges[] = {kMin, kMin + 1, kMin / 2, -2,   -1,      1,
                                             2,    kMax / 2, kMax - 1, kMax, 1 << 30, -(1 << 30)};
    return rng.chance(75) ? edges[rng.next() % std::size(edges)] : valueIn(rng, 3);
  }
  // n distinct increasing keys, with gaps of 1 or more, none of them 0 in a
  // zero-ended list.
  std::vector<std::int64_t> sorted(Random& rng, std::int64_t n) const {
    const std::int64_t step = rng.chance(50) ? 1 : rng.between(2, 1000);
    std::int64_t first = rng.between(-1000000, 1000000);
    if (rng.chance(15)) first = rng.chance(50) ? kMin : kMax - step * (n - 1);
    if (zeroEnds() && first <= 0 && first + step * (n - 1) >= 0)
      first = rng.chance(50) ? 1 : -step * n;
    std::vector<std::int64_t> keys;
    for (std::int64_t i = 0; i < n; ++i) keys.push_back(first + i * step);
    return keys;
  }
  // Smallest, largest, next smallest, next largest...: a tree as deep as the
  // list is long, its path turning at every node.
  static std::vector<std::int64_t> zigzag(const std::vector<std::int64_t>& sortedKeys) {
    std::vector<std::int64_t> keys;
    std::size_t lo = 0, hi = sortedKeys.size();
    while (lo < hi) {
      keys.push_back(sortedKeys[lo++]);
      if (lo < hi) keys.push_back(sortedKeys[--hi]);
    }
    return keys;
  }

  std::string hex(Random& rng, std::int64_t v) const {
    char buf[32];
    const auto bits = static_cast<unsigned>(static_cast<std::uint32_t>(v));
    const int form = static_cast<int>(rng.between(0, 3));
    std::snprintf(buf, sizeof buf,
                  form == 0   ? "%x"
                  : form == 1 ? "0x%x"
                  : form == 2 ? "%X"
                              : "%#X",
                  bits);
    return buf;
  }

  // The keys in the program's shape.
  Words shaped(Random& rng, const std::vector<std::int64_t>& keys) const {
    Words w;
    if (counted(p_.shape))
      w.push_back(std::to_string(keys.size() + (p_.shape == Shape::CountedShort ? 1 : 0)));
    for (std::size_t i = 0; i < keys.size(); ++i)
      w.push_back(p_.shape == Shape::HexFirst && i == 0 ? hex(rng, keys[i])
                                                        : std::to_string(keys[i]));
    if (p_.shape == Shape::FirstAlways && !w.empty() && rng.chance(10)) w[0] = "0";
    if (!counted(p_.shape)) w.push_back("0");
    return w;
  }

  // A count above the keys given, or a list without its terminating 0.
  void cutShort(Random& rng, Words& w) const {
    if (!counted(p_.shape)) {
      if (w.size() > 1) w.pop_back();
      return;
    }
    const std::int64_t keys = static_cast<std::int64_t>(w.size()) - 1;
    const std::int64_t extra[] = {1, 2, keys + 1, kMax - keys - 1};
    w[0] = std::to_string(std::stoll(w[0]) + extra[rng.next() % 4]);
  }

  // A word that is not a number by the reading rules, somewhere in the list,
  // and more numbers after it.
  void malform(Random& rng, Words& w) const {
    static constexpr const char* bad[] = {
        "x",           "-",           "+",    "--1", "+-1", "1.5", "12abc", "2147483648",
        "-2147483649", "99999999999", "0x1f", "1e3", "#",   ",5",  "٣",     "100000000"};
    const std::size_t first = counted(p_.shape) ? 1 : 0;
    const std::size_t at = static_cast<std::size_t>(
        rng.between(static_cast<std::int64_t>(first), static_cast<std::int64_t>(w.size())));
    w.insert(w.begin() + static_cast<std::ptrdiff_t>(std::min(at, w.size())),
             bad[rng.next() % std::size(bad)]);
    for (int i = 0, more = static_cast<int>(rng.between(0, 3)); i < more; ++i)
      w.push_back(std::to_string(valueIn(rng, 1)));
    if (!counted(p_.shape) && rng.chance(50)) w.push_back("0");
  }

  const Program& p_;
  std::uint64_t seed_;
};

} // namespace check
