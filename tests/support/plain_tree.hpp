// A plain search tree kept as index links, for the randomised comparisons:
// slow, simple answers that share no code with the programs. Also the random
// count-prefixed lists the comparisons feed to the programs.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <queue>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "spawn.hpp"

namespace reference {

enum class Repeat { Ignored, Right };

class PlainTree {
public:
  static constexpr int none = -1;

  PlainTree(const std::vector<std::int32_t>& keys, Repeat repeat) {
    for (std::int32_t k : keys) add(k, repeat);
  }

  int size() const { return static_cast<int>(key_.size()); }
  int root() const { return key_.empty() ? none : 0; }
  std::int32_t key(int v) const { return key_[at(v)]; }
  int left(int v) const { return left_[at(v)]; }
  int right(int v) const { return right_[at(v)]; }
  bool twoChildren(int v) const { return left(v) != none && right(v) != none; }

  // The sizes of the parts the tree falls into when `v` is cut out: the part
  // hanging from its left link, from its right link, and from its parent,
  // each found by a breadth-first search of the tree as a graph.
  std::array<std::int64_t, 3> pieces(int v) const {
    return {part(left(v), v), part(right(v), v), part(parent_[at(v)], v)};
  }

  // Nodes reachable downwards from `from` without entering one keyed `stop`.
  std::int64_t reachAvoiding(int from, std::int32_t stop) const {
    if (from == none || key(from) == stop) return 0;
    return 1 + reachAvoiding(left(from), stop) + reachAvoiding(right(from), stop);
  }
  std::int64_t sum(int v) const { return v == none ? 0 : key(v) + sum(left(v)) + sum(right(v)); }

  std::vector<int> preOrder(int v) const {
    std::vector<int> order;
    walk(v, order, 0);
    return order;
  }
  std::vector<int> postOrder(int v) const {
    std::vector<int> order;
    walk(v, order, 2);
    return order;
  }
  std::vector<int> inOrder(int v) const {
    std::vector<int> order;
    walk(v, order, 1);
    return order;
  }

private:
  static std::size_t at(int v) { return static_cast<std::size_t>(v); }

  void add(std::int32_t k, Repeat repeat) {
    int from = none;
    bool goLeft = false;
    for (int v = root(); v != none; v = goLeft ? left(v) : right(v)) {
      if (k == key(v) && repeat == Repeat::Ignored) return;
      from = v;
      goLeft = k < key(v);
    }
    key_.push_back(k);
    left_.push_back(none);
    right_.push_back(none);
    parent_.push_back(from);
    if (from != none) (goLeft ? left_ : right_)[at(from)] = size() - 1;
  }

  std::int64_t part(int start, int cut) const {
    if (start == none) return 0;
    std::vector<bool> seen(key_.size());
    std::queue<int> queue;
    queue.push(start);
    seen[at(start)] = true;
    std::int64_t count = 0;
    while (!queue.empty()) {
      int v = queue.front();
      queue.pop();
      ++count;
      for (int w : {left(v), right(v), parent_[at(v)]})
        if (w != none && w != cut && !seen[at(w)]) {
          seen[at(w)] = true;
          queue.push(w);
        }
    }
    return count;
  }

  // `when`: 0 before the children, 1 between them, 2 after them.
  void walk(int v, std::vector<int>& order, int when) const {
    if (v == none) return;
    if (when == 0) order.push_back(v);
    walk(left(v), order, when);
    if (when == 1) order.push_back(v);
    walk(right(v), order, when);
    if (when == 2) order.push_back(v);
  }

  std::vector<std::int32_t> key_;
  std::vector<int> left_, right_, parent_;
};

// A random count-prefixed list as a program reads it: the text, and the keys
// and count the program goes on with.
struct RandomList {
  std::string input;
  std::vector<std::int32_t> keys; // the keys actually read
  std::int64_t count = 0;         // the count in effect
};

// A list of up to `most` keys: distinct ones, or drawn from a narrow range so
// that keys repeat, or from the whole 32-bit range. Unless `distinct`, the
// count is now and then negative, and the list now and then stops early, at
// the end of input or at text.
inline RandomList randomList(std::mt19937_64& rng, int most, bool distinct) {
  RandomList list;
  std::int64_t count = static_cast<std::int64_t>(rng() % static_cast<unsigned>(most + 1));
  if (!distinct) count -= 3;
  bool narrow = !distinct && rng() % 2 == 0;
  std::vector<std::int32_t> keys;
  while (static_cast<std::int64_t>(keys.size()) < count) {
    auto k = narrow ? static_cast<std::int32_t>(rng() % 15) - 7
                    : static_cast<std::int32_t>(rng() % 2 == 0 ? rng() % 1000 : rng());
    if (distinct && std::find(keys.begin(), keys.end(), k) != keys.end()) continue;
    keys.push_back(k);
  }
  list.input = std::to_string(count) + "\n";
  std::size_t written = keys.size();
  if (!distinct && !keys.empty() && rng() % 4 == 0) written = rng() % keys.size();
  for (std::size_t i = 0; i < written; ++i) list.input += std::to_string(keys[i]) + " ";
  if (written < keys.size() && rng() % 2 == 0) list.input += "x 5 6";
  keys.resize(written);
  list.keys = keys;
  list.count = written < static_cast<std::size_t>(std::max<std::int64_t>(count, 0))
                   ? static_cast<std::int64_t>(written)
                   : count;
  return list;
}

// Runs programs from one folder and counts the runs whose output or status
// differs from what was expected, showing the first few.
class Comparison {
public:
  explicit Comparison(std::string folder) : folder_(std::move(folder)) {}

  // The program's output, after checking its exit status is 0.
  std::string run(const std::string& program, const std::string& input) {
    e2e::RunOptions opt;
    opt.argv = {folder_ + "/" + program};
    opt.input = input;
    e2e::RunResult r = e2e::runProgram(opt);
    if (r.status != 0) fail(program, input, "exit status 0", "status " + std::to_string(r.status));
    return r.output;
  }
  void expect(const std::string& program, const std::string& input, const std::string& expected) {
    std::string got = run(program, input);
    if (got != expected) fail(program, input, expected, got);
  }
  void fail(const std::string& what, const std::string& input, const std::string& expected,
            const std::string& got) {
    if (++failures_ <= 5)
      std::printf("%s on input:\n%s\nexpected:\n%s\ngot:\n%s\n\n", what.c_str(), input.c_str(),
                  expected.c_str(), got.c_str());
  }
  // The exit status of the comparison program.
  int finish() const {
    std::printf("%d failures\n", failures_);
    return failures_ == 0 ? 0 : 1;
  }

private:
  std::string folder_;
  int failures_ = 0;
};

} // namespace reference
