// split-report against a brute-force answer on random inputs: the tree is
// rebuilt as a plain graph, and each node's pieces are the connected parts
// left when it is cut out, found by a breadth-first search.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <queue>
#include <random>
#include <string>
#include <vector>

#include "../support/spawn.hpp"

namespace {

std::string expectedAnswer(std::int64_t count, const std::vector<std::int32_t>& keys) {
  // Tree as index links; repeated keys are ignored.
  std::vector<std::int32_t> key;
  std::vector<int> left, right, parent;
  for (auto k : keys) {
    if (std::find(key.begin(), key.end(), k) != key.end()) continue;
    int at = key.empty() ? -1 : 0, from = -1;
    bool goLeft = false;
    while (at != -1) {
      from = at;
      goLeft = k < key[static_cast<std::size_t>(at)];
      at = goLeft ? left[static_cast<std::size_t>(at)] : right[static_cast<std::size_t>(at)];
    }
    key.push_back(k);
    left.push_back(-1);
    right.push_back(-1);
    parent.push_back(from);
    int me = static_cast<int>(key.size()) - 1;
    if (from != -1) (goLeft ? left : right)[static_cast<std::size_t>(from)] = me;
  }
  const int n = static_cast<int>(key.size());
  auto component = [&](int start, int cut) {
    if (start == -1) return std::int64_t{0};
    std::vector<bool> seen(static_cast<std::size_t>(n));
    std::queue<int> q;
    q.push(start);
    seen[static_cast<std::size_t>(start)] = true;
    std::int64_t size = 0;
    while (!q.empty()) {
      int v = q.front();
      q.pop();
      ++size;
      for (int w : {left[static_cast<std::size_t>(v)], right[static_cast<std::size_t>(v)],
                    parent[static_cast<std::size_t>(v)]})
        if (w != -1 && w != cut && !seen[static_cast<std::size_t>(w)]) {
          seen[static_cast<std::size_t>(w)] = true;
          q.push(w);
        }
    }
    return size;
  };
  std::map<std::int32_t, std::int64_t> pieces;
  std::int64_t best = count;
  for (int v = 0; v < n; ++v) {
    auto i = static_cast<std::size_t>(v);
    // The piece above counts the ignored repeats too: the count stands for the tree size.
    std::int64_t above = component(parent[i], v) + (count - n);
    std::int64_t piece = std::max({component(left[i], v), component(right[i], v), above});
    pieces[key[i]] = piece;
    best = std::min(best, piece);
  }
  std::string text = std::to_string(best) + "\n";
  for (auto [k, p] : pieces)
    if (p == best) text += std::to_string(k) + " ";
  return text + "\n";
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  std::mt19937_64 rng(20261216);
  int failures = 0;
  for (int round = 0; round < 800; ++round) {
    std::int64_t count = static_cast<std::int64_t>(rng() % 45) - 3;
    bool narrow = rng() % 2 == 0;
    std::vector<std::int32_t> keys;
    for (std::int64_t i = 0; i < count; ++i)
      keys.push_back(narrow ? static_cast<std::int32_t>(rng() % 15) - 7
                            : static_cast<std::int32_t>(rng()));
    std::string input = std::to_string(count) + "\n";
    // Now and then the list stops early, at the end of input or at text.
    std::size_t written = keys.size();
    if (!keys.empty() && rng() % 4 == 0) written = rng() % keys.size();
    for (std::size_t i = 0; i < written; ++i) input += std::to_string(keys[i]) + " ";
    if (written < keys.size() && rng() % 2 == 0) input += "x 5 6";
    keys.resize(written);
    std::int64_t effective = written < static_cast<std::size_t>(std::max<std::int64_t>(count, 0))
                                 ? static_cast<std::int64_t>(written)
                                 : count;
    e2e::RunOptions opt;
    opt.argv = {std::string(argv[1]) + "/split-report"};
    opt.input = input;
    e2e::RunResult r = e2e::runProgram(opt);
    std::string expected = expectedAnswer(effective, keys);
    if (r.status != 0 || r.output != expected) {
      if (++failures <= 5)
        std::printf("input:\n%s\nexpected:\n%sgot (status %d):\n%s\n", input.c_str(),
                    expected.c_str(), r.status, r.output.c_str());
    }
  }
  std::printf("%d failures\n", failures);
  return failures == 0 ? 0 : 1;
}
