// Memory running out at every point of a run. Each program runs on its example
// and on one larger input under the failing allocator (failing-allocator.cpp):
// a first run counts the allocations N the program makes, then for each k from
// 1 to N one run makes the k-th allocation and every later one fail (memory
// exhausted there), and one makes only the k-th fail (memory short for a
// moment). Every such run must end in one of these ways, never by a signal:
//
// - stopped: the output of the normal run up to some point, then the
//   program's message ("Greska pri alociranju memorije\n", in avl-inorder
//   "greska pri alokaciji\n"), status 1;
// - skipped (tree-show and avl-show, whose drawing takes no memory):
//   "Greska pri alokaciji memorije" for each key that could not be inserted,
//   then the drawing of the tree of the other keys, status 1;
// - whole: the normal output and status, only when only the k-th allocation
//   failed: the program got its memory at the next try and lost nothing.
//
// The drawing of the other keys comes from the reference trees of the random
// comparisons. When every later allocation fails too, the keys inserted are
// those read before the failing one, and every later key not among them gets
// the message, a repeat included; when only one fails, one key is left out.
//
//   failing-allocations BIN EXAMPLES ALLOCATOR [--every] PROGRAM...
//
// By default every k runs on the examples and a sample of k on the larger
// inputs (the first and last few and an even spread between); --every runs
// every k on both and prints the outcomes of all runs (tests/alloc/sweep).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/reference_trees.hpp"
#include "support/spawn.hpp"

namespace {

const std::string commonMessage = "Greska pri alociranju memorije\n";
const std::string keyMessage = "Greska pri alokaciji memorije";

enum class Shape { Counted, ZeroTerminated, HexFirst };
enum class Drawing { None, Plain, Avl }; // the tree a skipping program draws

struct Program {
  const char* name;
  Shape shape;
  // The larger input: random keys, and the length of the deep spine after
  // them (count-prefixed lists only), chosen for many allocations in a run of
  // a few milliseconds.
  int keys, spine;
  std::string message = commonMessage;
  Drawing skips = Drawing::None;
};

// clang-format off
const std::vector<Program> programs = {
    {"split-report", Shape::Counted, 5000, 200},
    {"split-solve", Shape::Counted, 600, 100},
    {"split-twochild", Shape::Counted, 5000, 200},
    {"split-branching", Shape::Counted, 5000, 200},
    {"split-scan", Shape::Counted, 200, 70},
    {"postorder-walk", Shape::Counted, 5000, 200},
    {"prune-report", Shape::Counted, 5000, 200},
    {"sum-compare", Shape::Counted, 5000, 200},
    {"node-count", Shape::Counted, 5000, 200},
    {"tree-inorder", Shape::Counted, 5000, 200},
    {"leaf-depth", Shape::Counted, 5000, 200},
    {"tree-show", Shape::Counted, 5000, 200, keyMessage, Drawing::Plain},
    {"tree-show-short", Shape::Counted, 5000, 200},
    {"tree-fill", Shape::HexFirst, 5000, 0},
    {"nearest-descent", Shape::ZeroTerminated, 5000, 0},
    {"nearest-lines", Shape::ZeroTerminated, 3000, 0},
    {"nearest-traverse", Shape::ZeroTerminated, 3000, 0},
    {"nearest-capped", Shape::ZeroTerminated, 5000, 0},
    {"nearest-list", Shape::ZeroTerminated, 5000, 0},
    {"occurrence-gaps", Shape::ZeroTerminated, 2000, 0},
    {"unique-five", Shape::ZeroTerminated, 3000, 0},
    {"avl-inorder", Shape::ZeroTerminated, 5000, 0, "greska pri alokaciji\n"},
    {"avl-show", Shape::ZeroTerminated, 5000, 0, keyMessage, Drawing::Avl},
    {"avl-show-extremes", Shape::ZeroTerminated, 3000, 0},
    {"avl-silent", Shape::ZeroTerminated, 5000, 0},
    {"node-silent", Shape::ZeroTerminated, 5000, 0},
};
// clang-format on

// The larger input: `keys` numbers in [-2 keys, 2 keys] (so some repeat). A
// count-prefixed list also gets, above all others, a descending spine of
// `spine` keys, each then given a right child: every kind of walk waits there
// on as many nodes as the spine is long, so that the walks of the split
// programs take heap for their stacks.
std::string largerInput(const Program& p) {
  std::mt19937_64 rng(static_cast<std::uint64_t>(p.keys));
  std::vector<std::int64_t> values;
  for (int i = 0; i < p.keys; ++i) {
    std::int64_t v = static_cast<std::int64_t>(rng() % (4 * p.keys + 1)) - 2 * p.keys;
    values.push_back(v == 0 ? 1 : v);
  }
  std::ostringstream text;
  if (p.shape == Shape::Counted) {
    const std::int64_t top = 10 * p.keys + 2 * p.spine;
    for (int i = 0; i < p.spine; ++i) values.push_back(top - 2 * i);
    for (int i = 0; i < p.spine; ++i) values.push_back(top - 2 * i + 1);
    text << values.size() << "\n";
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i == 0 && p.shape == Shape::HexFirst)
      text << std::hex << static_cast<std::uint32_t>(values[0]) << std::dec;
    else
      text << values[i];
    text << (i % 16 == 15 ? "\n" : " ");
  }
  if (p.shape != Shape::Counted) text << "0\n";
  return text.str();
}

// The keys a count-prefixed or zero-terminated list hands to the tree.
std::vector<std::int32_t> keysOf(const Program& p, const std::string& input) {
  std::istringstream text(input);
  std::vector<std::int32_t> keys;
  std::int64_t count = -1, v;
  if (p.shape == Shape::Counted) text >> count;
  while (count < 0 || static_cast<std::int64_t>(keys.size()) < count) {
    if (!(text >> v) || (p.shape != Shape::Counted && v == 0)) break;
    keys.push_back(static_cast<std::int32_t>(v));
  }
  return keys;
}

std::string drawing(Drawing kind, const std::vector<std::int32_t>& keys) {
  if (kind == Drawing::Plain)
    return reference::PlainTree(keys, reference::Repeat::Ignored).drawTabs("");
  reference::Avl tree;
  for (std::int32_t k : keys) tree.insert(k);
  return tree.plain().drawTabs("");
}

bool startsWith(const std::string& s, const std::string& head) {
  return s.size() >= head.size() && s.compare(0, head.size(), head) == 0;
}

// Whether `output` is `whole` up to some point, then `message`.
bool stoppedAfterPrefix(const std::string& output, const std::string& whole,
                        const std::string& message) {
  if (output.size() < message.size() ||
      output.compare(output.size() - message.size(), message.size(), message) != 0)
    return false;
  return startsWith(whole, output.substr(0, output.size() - message.size()));
}

enum Outcome { Whole, Stopped, Skipped, Wrong };
const char* const outcomeNames[] = {"whole", "stopped", "skipped", "WRONG"};

struct Run {
  std::string output;
  int status = -1, signal = 0;
  std::uint64_t allocations = 0;
};

class Sweep {
public:
  Sweep(std::string bin, std::string examples, std::string allocator, bool every)
      : bin_(std::move(bin)), examples_(std::move(examples)), allocator_(std::move(allocator)),
        every_(every) {
    char pattern[] = "/tmp/failing-allocations-XXXXXX";
    if (mkdtemp(pattern) == nullptr) std::exit(2);
    countFile_ = std::string(pattern) + "/count";
    folder_ = pattern;
  }
  ~Sweep() {
    std::remove(countFile_.c_str());
    std::remove(folder_.c_str());
  }

  void program(const Program& p) {
    std::ifstream file(examples_ + "/" + p.name + ".txt");
    std::stringstream example;
    example << file.rdbuf();
    input(p, "example", example.str(), true);
    input(p, "larger input", largerInput(p), every_);
  }

  int finish() const {
    std::printf("%llu runs:", static_cast<unsigned long long>(runs_));
    for (int o = Whole; o <= Wrong; ++o)
      std::printf(" %llu %s", static_cast<unsigned long long>(totals_[o]), outcomeNames[o]);
    std::printf("\n");
    return totals_[Wrong] == 0 && problems_ == 0 ? 0 : 1;
  }

private:
  // Runs `p` on `input`, failing from the k-th allocation on (or only the
  // k-th when `once`); k = 0 fails none and counts them.
  Run run(const Program& p, const std::string& input, std::uint64_t k, bool once,
          bool preload = true) {
    if (preload)
      setenv("LD_PRELOAD", allocator_.c_str(), 1);
    else
      unsetenv("LD_PRELOAD");
    setenv("FAIL_ALLOCATION", std::to_string(k).c_str(), 1);
    setenv("FAIL_ALLOCATION_MODE", once ? "once" : "onward", 1);
    setenv("COUNT_ALLOCATIONS_TO", countFile_.c_str(), 1);
    std::remove(countFile_.c_str());
    e2e::RunResult r = e2e::runProgram({.argv = {bin_ + "/" + p.name}, .input = input});
    unsetenv("LD_PRELOAD");
    Run result{r.output, r.status, r.signal};
    if (r.timedOut) result.signal = -1;
    std::ifstream count(countFile_);
    count >> result.allocations;
    return result;
  }

  void input(const Program& p, const char* what, const std::string& text, bool everyK) {
    auto started = std::chrono::steady_clock::now();
    Run normal = run(p, text, 0, false);
    Run plain = run(p, text, 0, false, false);
    if (plain.output != normal.output || plain.status != normal.status || normal.status != 0) {
      std::printf("FAIL %s on its %s: status %d alone, %d with the allocator loaded%s\n", p.name,
                  what, plain.status, normal.status,
                  plain.output == normal.output ? "" : ", and other output");
      ++problems_;
      return;
    }
    const std::uint64_t n = normal.allocations;
    std::vector<std::uint64_t> ks;
    for (std::uint64_t k = 1; k <= n; ++k)
      if (everyK || k <= 8 || k + 8 > n || k % (n / 16 + 1) == 0) ks.push_back(k);
    if (n == 0) {
      std::printf("FAIL %s on its %s: no allocation counted\n", p.name, what);
      ++problems_;
    }
    std::uint64_t counts[4] = {};
    for (std::uint64_t k : ks)
      for (bool once : {false, true}) {
        Run r = run(p, text, k, once);
        std::string why;
        Outcome o = judge(p, text, normal.output, r, once, why);
        ++counts[o];
        ++totals_[o];
        ++runs_;
        if (o == Wrong && counts[Wrong] <= 3)
          std::printf("FAIL %s on its %s, allocation %llu failing%s: %s\n", p.name, what,
                      static_cast<unsigned long long>(k), once ? " alone" : " and every later one",
                      why.c_str());
      }
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%-17s %-12s %5llu allocations, %4zu runs (%s):", p.name, what,
                static_cast<unsigned long long>(n), 2 * ks.size(),
                ks.size() == n ? "every k" : "sample of k");
    for (int o = Whole; o <= Wrong; ++o)
      if (counts[o] > 0)
        std::printf(" %llu %s", static_cast<unsigned long long>(counts[o]), outcomeNames[o]);
    std::printf(", %.2f s\n", seconds);
  }

  // How the run ended, or Wrong with the reason in `why`.
  static Outcome judge(const Program& p, const std::string& input, const std::string& normal,
                       const Run& r, bool once, std::string& why) {
    if (r.signal != 0 || r.status < 0) {
      why = r.signal < 0 ? "still running after the time limit"
                         : "ended by signal " + std::to_string(r.signal);
      return Wrong;
    }
    std::string shown = r.output.size() > 300 ? r.output.substr(0, 300) + "[...]" : r.output;
    why = "status " + std::to_string(r.status) + " after \"" + shown + "\"";
    if (r.output == normal && r.status == 0) {
      if (once) return Whole;
      why = "status 0 and the normal output, as if no allocation had failed";
      return Wrong;
    }
    if (r.status != 1) return Wrong;
    if (p.skips == Drawing::None)
      return stoppedAfterPrefix(r.output, normal, p.message) ? Stopped : Wrong;
    // A skipping program: the messages for the keys left out, then a drawing.
    std::size_t messages = 0;
    while (r.output.compare(messages * keyMessage.size(), keyMessage.size(), keyMessage) == 0)
      ++messages;
    if (messages == 0) return Wrong;
    const std::string rest = r.output.substr(messages * keyMessage.size());
    for (const std::vector<std::int32_t>& kept : keptKeys(p, input, messages, once, rest)) {
      if (rest == drawing(p.skips, kept)) return Skipped;
    }
    why += ": not the drawing of the keys left in";
    return Wrong;
  }

  // The key lists that may have built the tree drawn after `messages`
  // messages. When every allocation from the failing one on fails, the keys
  // read before the failing key: after it, every key not among those gets a
  // message, so the point is found by counting. When only one fails, the
  // list without the one key that got the message; the keys in the drawing
  // narrow down which.
  static std::vector<std::vector<std::int32_t>> keptKeys(const Program& p, const std::string& input,
                                                         std::size_t messages, bool once,
                                                         const std::string& drawn) {
    const std::vector<std::int32_t> keys = keysOf(p, input);
    std::map<std::int32_t, std::size_t> first, occurrences;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      first.try_emplace(keys[i], i);
      ++occurrences[keys[i]];
    }
    std::vector<std::vector<std::int32_t>> lists;
    if (!once) {
      // Messages when the failing key is the one at `cut`: every occurrence
      // of the keys first read there or later.
      std::size_t after = 0;
      for (std::size_t cut = keys.size(); cut-- > 0;) {
        if (first[keys[cut]] != cut) continue;
        after += occurrences[keys[cut]];
        if (after == messages)
          lists.emplace_back(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(cut));
      }
      return lists;
    }
    if (messages != 1) return lists;
    std::set<std::int32_t> inDrawing;
    std::istringstream text(drawn);
    for (std::string word; text >> word;)
      if (word != "~" && word.find_first_not_of("-0123456789") == std::string::npos)
        inDrawing.insert(static_cast<std::int32_t>(std::stol(word)));
    // The key left out is missing from the drawing, unless it came again later
    // and was inserted then.
    bool missing = inDrawing.size() < first.size();
    for (const auto& [key, at] : first) {
      if (missing ? inDrawing.count(key) != 0 : occurrences[key] == 1) continue;
      std::vector<std::int32_t> list = keys;
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(at));
      lists.push_back(std::move(list));
    }
    return lists;
  }

  std::string bin_, examples_, allocator_, countFile_, folder_;
  bool every_;
  std::uint64_t runs_ = 0, problems_ = 0;
  std::uint64_t totals_[4] = {};
};

} // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr,
                 "usage: failing-allocations BIN EXAMPLES ALLOCATOR [--every] PROGRAM...\n");
    return 2;
  }
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  int next = 4;
  bool every = std::string(argv[next]) == "--every";
  if (every) ++next;
  Sweep sweep(argv[1], argv[2], argv[3], every);
  for (; next < argc; ++next) {
    auto p = std::find_if(programs.begin(), programs.end(),
                          [&](const Program& q) { return q.name == std::string(argv[next]); });
    if (p == programs.end()) {
      std::fprintf(stderr, "failing-allocations: no inputs for %s: add it to the table\n",
                   argv[next]);
      return 2;
    }
    sweep.program(*p);
  }
  return sweep.finish();
}
