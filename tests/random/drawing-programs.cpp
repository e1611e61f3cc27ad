// The five drawing programs against a plain reference on random inputs:
// postorder-walk (with a brute-force split answer), prune-report, leaf-depth,
// tree-show and tree-show-short. The reference rebuilds the tree as index
// links, draws it by the textbook recursion and answers each question by
// counting directly. Each round feeds one input to all five programs.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "../support/spawn.hpp"
#include "deep_chains.hpp"

namespace {

enum class Policy { Ignored, Right, Left };

struct RefTree {
  std::vector<std::int32_t> key;
  std::vector<int> left, right;
  int root = -1;

  RefTree(const std::vector<std::int32_t>& keys, Policy policy) {
    for (auto k : keys) root = insert(root, k, policy);
  }
  int insert(int at, std::int32_t k, Policy policy) {
    if (at == -1) {
      key.push_back(k);
      left.push_back(-1);
      right.push_back(-1);
      return static_cast<int>(key.size()) - 1;
    }
    auto i = static_cast<std::size_t>(at);
    bool equal = k == key[i];
    if (equal && policy == Policy::Ignored) return at;
    if (k < key[i] || (equal && policy == Policy::Left)) {
      int child = insert(left[i], k, policy);
      left[i] = child;
    } else {
      int child = insert(right[i], k, policy);
      right[i] = child;
    }
    return at;
  }
  int l(int v) const { return left[static_cast<std::size_t>(v)]; }
  int r(int v) const { return right[static_cast<std::size_t>(v)]; }
  std::string k(int v) const { return std::to_string(key[static_cast<std::size_t>(v)]); }
  std::int64_t size(int v) const { return v == -1 ? 0 : 1 + size(l(v)) + size(r(v)); }

  // The drawings, appended to `text`.
  void tabs(int v, int depth, const std::string& keyEnd, std::string& text) const {
    auto pad = static_cast<std::size_t>(depth);
    if (v == -1) {
      text.append(pad, '\t') += "~\n";
      return;
    }
    tabs(r(v), depth + 1, keyEnd, text);
    text.append(pad, '\t') += k(v) + keyEnd;
    tabs(l(v), depth + 1, keyEnd, text);
  }
  void spaces(int v, int indent, std::string& text) const {
    auto pad = static_cast<std::size_t>(indent);
    if (v == -1) {
      (text += '\n').append(pad, ' ') += '~';
      return;
    }
    spaces(r(v), indent + 5, text);
    (text += '\n').append(pad, ' ') += k(v) + " ";
    spaces(l(v), indent + 5, text);
  }
  std::string tabs(const std::string& keyEnd) const {
    std::string text;
    tabs(root, 0, keyEnd, text);
    return text;
  }
  void postOrder(int v, const std::function<void(int)>& visit) const {
    if (v == -1) return;
    postOrder(l(v), visit);
    postOrder(r(v), visit);
    visit(v);
  }
};

std::string postorderWalk(const std::vector<std::int32_t>& keys, std::int64_t n) {
  RefTree t(keys, Policy::Ignored);
  std::string text = t.tabs(" ");
  // Brute force: every node's three pieces, the upper one being what the
  // count leaves outside the node's subtree.
  std::int64_t best = t.root == -1 ? 0 : n;
  t.postOrder(t.root, [&](int v) {
    text += t.k(v) + " ";
    std::int64_t piece = std::max({t.size(t.l(v)), t.size(t.r(v)), n - t.size(v)});
    best = std::min(best, piece);
  });
  return text + std::to_string(best) + "\n";
}

std::string pruneReport(const std::vector<std::int32_t>& keys) {
  RefTree t(keys, Policy::Left);
  std::string text;
  t.spaces(t.root, 0, text);
  text += '\n';
  if (t.root != -1 && t.l(t.root) == -1 && t.r(t.root) == -1) text += "0";
  std::vector<std::int64_t> remaining(t.key.size());
  std::string pruned;
  t.postOrder(t.root, [&](int v) {
    std::int64_t below = 0;
    for (int c : {t.l(v), t.r(v)})
      if (c != -1) below += remaining[static_cast<std::size_t>(c)];
    bool prune = below >= 2;
    remaining[static_cast<std::size_t>(v)] = prune ? below : below + 1;
    if (prune) pruned += t.k(v) + " ";
  });
  std::int64_t total = t.root == -1 ? 0 : remaining[static_cast<std::size_t>(t.root)];
  return text + std::to_string(total) + "\n" + pruned + "\n";
}

std::string leafDepth(const std::vector<std::int32_t>& keys) {
  RefTree t(keys, Policy::Right);
  // Every leaf with its depth, left before right.
  std::vector<std::pair<int, std::string>> leaves;
  std::function<void(int, int)> walk = [&](int v, int depth) {
    if (v == -1) return;
    if (t.l(v) == -1 && t.r(v) == -1) leaves.emplace_back(depth, t.k(v));
    walk(t.l(v), depth + 1);
    walk(t.r(v), depth + 1);
  };
  walk(t.root, 0);
  int deepest = -1;
  for (const auto& leaf : leaves) deepest = std::max(deepest, leaf.first);
  std::string text = t.tabs(" \n") + std::to_string(deepest) + " \n";
  for (auto it = leaves.rbegin(); it != leaves.rend(); ++it)
    if (it->first == deepest) text += it->second;
  return text;
}

std::string treeShow(const std::vector<std::int32_t>& keys) {
  RefTree t(keys, Policy::Ignored);
  return t.tabs("");
}

std::string treeShowShort(const std::vector<std::int32_t>& keys) {
  RefTree t(keys, Policy::Right);
  return t.tabs("\n");
}

std::string visible(const std::string& s) {
  std::string v;
  for (char c : s) v += c == '\t' ? std::string("\\t") : std::string(1, c);
  return v.size() > 3000 ? v.substr(0, 3000) + "[...]" : v;
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const std::string bin = argv[1];
  if (deep::wanted(argc, argv)) {
    // A chain's drawing has a line per node as long as the node is deep, so
    // the output grows with the square of the chain's length (five times
    // faster in prune-report).
    reference::Comparison check(bin);
    for (deep::Shape shape : deep::shapes) {
      std::string input = deep::list(shape, 5000).input;
      std::vector<std::int32_t> keys = deep::keys(shape, 5000);
      deep::expect(check, bin, "postorder-walk", input, postorderWalk(keys, 5000));
      deep::expect(check, bin, "leaf-depth", input, leafDepth(keys));
      deep::expect(check, bin, "tree-show", input, treeShow(keys));
      keys.pop_back(); // tree-show-short reads one key fewer than its count
      deep::expect(check, bin, "tree-show-short", input, treeShowShort(keys));
      deep::expect(check, bin, "prune-report", deep::list(shape, 3000).input,
                   pruneReport(deep::keys(shape, 3000)));
    }
    return check.finish();
  }
  std::mt19937_64 rng(20261216);
  const char* separators[] = {" ", "\n", "\t", "  ", " \n"};
  int failures = 0;
  for (int round = 0; round < 150; ++round) {
    std::int64_t count = static_cast<std::int64_t>(rng() % 45) - 3;
    int range = rng() % 3;
    std::vector<std::int32_t> keys;
    for (std::int64_t i = 0; i < count; ++i) {
      if (range == 0)
        keys.push_back(static_cast<std::int32_t>(rng() % 15) - 7);
      else if (range == 1)
        keys.push_back(static_cast<std::int32_t>(rng()));
      else
        keys.push_back(rng() % 2 == 0 ? INT32_MIN : INT32_MAX);
    }
    std::string input = std::to_string(count) + separators[rng() % 5];
    // Now and then the list stops early, at the end of input or at text.
    std::size_t written = keys.size();
    if (!keys.empty() && rng() % 4 == 0) written = rng() % keys.size();
    for (std::size_t i = 0; i < written; ++i)
      input += std::to_string(keys[i]) + separators[rng() % 5];
    bool endedEarly = written < keys.size();
    if (endedEarly && rng() % 2 == 0) input += "x 5 6";
    keys.resize(written);
    // A list that ends early counts the keys read.
    std::int64_t n = endedEarly ? static_cast<std::int64_t>(written) : count;
    // tree-show-short reads one key fewer than its count.
    std::vector<std::int32_t> shortKeys = keys;
    if (count >= 1 && static_cast<std::size_t>(count - 1) < shortKeys.size())
      shortKeys.resize(static_cast<std::size_t>(count - 1));
    if (count < 1) shortKeys.clear();

    const std::pair<const char*, std::string> expected[] = {
        {"postorder-walk", postorderWalk(keys, n)},
        {"prune-report", pruneReport(keys)},
        {"leaf-depth", leafDepth(keys)},
        {"tree-show", treeShow(keys)},
        {"tree-show-short", treeShowShort(shortKeys)},
    };
    for (const auto& [program, want] : expected) {
      e2e::RunOptions opt;
      opt.argv = {bin + "/" + program};
      opt.input = input;
      e2e::RunResult r = e2e::runProgram(opt);
      if (r.status != 0 || r.output != want) {
        if (++failures <= 5)
          std::printf("%s, input:\n%s\nexpected:\n%s\ngot (status %d):\n%s\n", program,
                      input.c_str(), visible(want).c_str(), r.status, visible(r.output).c_str());
      }
    }
  }
  std::printf("%d failures\n", failures);
  return failures == 0 ? 0 : 1;
}
