// What the program fuzz targets share: whole programs, each its own source
// compiled into the target with its `main` renamed, run in the process itself
// on the fuzz input and compared with what the randomised comparisons expect
// (tests/support/expected_outputs.hpp).
//
// These targets are built with TK_IN_MEMORY, under which toolkit/io.hpp reads
// and writes through tk::sys::readSome and writeSome, defined here on memory,
// and ends a run through tk::sys::endRun, defined here to throw back to the
// target. They are linked with -Wl,--wrap=malloc,--wrap=realloc,--wrap=free:
// while a program runs, every block it takes from the heap is kept track of,
// so that whatever it leaves (its node pools, which a process never gives
// back) is freed after the run, and an allocation can be made to fail.
//
// Input: the first byte picks the program, the second how its run is
// disturbed, the rest is its standard input.
//   second byte below 0xc0: a plain run, status 0 and the expected output;
//   0xc0 + k (k < 32): standard output takes only k/32 of the expected output
//     and then fails: status 1, and exactly that much of it written;
//   0xe0 + k: the first k allocations succeed and every later one fails:
//     either the plain outcome, or status 1 with a beginning of the expected
//     output followed by the program's out-of-memory message.
// An input holding more numbers than the program allows is turned away, so
// that the programs slow by design stay quick.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "harness.hpp"
#include "support/expected_outputs.hpp"
#include "toolkit/io.hpp"

#if !defined(TK_IN_MEMORY)
#error "the program fuzz targets are built with TK_IN_MEMORY"
#endif

extern "C" void* __real_malloc(std::size_t n);
extern "C" void* __real_realloc(void* p, std::size_t n);
extern "C" void __real_free(void* p);

namespace fuzz {

// One program as a target runs it.
struct Program {
  const char* name;
  int (*main)(int, char**);
  // Puts the program's globals back as they are when a process starts.
  void (*reset)();
  // The output expected for the input text.
  std::string (*expected)(const std::string& input);
  // The most numbers its input may hold.
  std::size_t most;
  // What it prints when memory is exhausted.
  const char* outOfMemory = "Greska pri alociranju memorije\n";
  // For a program that goes on without the keys it finds no memory for: the
  // output expected when the keys of its list from the `kept`th on get no
  // node. Otherwise a program ends at its message.
  std::string (*dropping)(const std::string& input, std::size_t kept) = nullptr;
};

// The output of a program that prints `message` for every key after the first
// `kept` that needs a node it cannot get, then `draws` the tree of the keys
// that got one.
template <class Draw>
std::string dropping(std::vector<std::int32_t> keys, std::size_t kept, const char* message,
                     Draw draw) {
  if (kept >= keys.size()) return "(every key kept)";
  std::string text;
  for (std::size_t i = kept; i < keys.size(); ++i)
    if (std::find(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(kept), keys[i]) ==
        keys.begin() + static_cast<std::ptrdiff_t>(kept))
      text += message;
  keys.resize(kept);
  return text + draw(keys);
}

// Makes a global object anew, as a new process would find it. Its destructor
// is not run: what it held was freed with the run's heap blocks.
template <class T> void renew(T& object) { std::construct_at(&object); }
// A program's reset when its one global is its node pool.
template <auto& pool> void renewing() { renew(pool); }

// ---- The input as the programs read it, by a reader of its own.

// The numbers read from `text` with "%d", one after the other, up to the
// first read that fails: white space skipped, an optional sign, digits, within
// signed 32 bits.
inline std::vector<std::int32_t> numbers(const std::string& text) {
  std::vector<std::int32_t> values;
  std::size_t i = 0;
  const std::size_t n = text.size();
  auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (;;) {
    while (i < n && space(text[i])) ++i;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == n || !digit(text[i])) return values;
    std::int64_t magnitude = 0;
    for (; i < n && digit(text[i]); ++i)
      magnitude = std::min<std::int64_t>(magnitude * 10 + (text[i] - '0'), std::int64_t{1} << 40);
    const std::int64_t v = negative ? -magnitude : magnitude;
    if (v < INT32_MIN || v > INT32_MAX) return values;
    values.push_back(static_cast<std::int32_t>(v));
  }
}

// A count-prefixed list: the count, then as many keys as it says or as can be
// read.
inline random_input::CountedList countedList(const std::string& text) {
  random_input::CountedList list;
  list.input = text;
  const std::vector<std::int32_t> all = numbers(text);
  if (all.empty()) return list;
  list.written = all[0];
  const std::int64_t there = static_cast<std::int64_t>(all.size()) - 1;
  list.count = there < list.written ? there : list.written;
  if (list.count > 0) list.keys.assign(all.begin() + 1, all.begin() + 1 + list.count);
  return list;
}

// A zero-terminated list of measurements: the numbers before the first 0.
inline std::vector<std::int32_t> measurements(const std::string& text) {
  std::vector<std::int32_t> values = numbers(text);
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] == 0) values.resize(i);
  return values;
}

// The expected output of a program of count-prefixed lists, and of one of
// measurement lists, for its input text.
template <std::string (*answer)(const random_input::CountedList&)>
std::string fromCountedList(const std::string& input) {
  return answer(countedList(input));
}
template <std::string (*answer)(const std::vector<std::int32_t>&)>
std::string fromMeasurements(const std::string& input) {
  return answer(measurements(input));
}
// The expected output of a program that prints nothing.
inline std::string nothing(const std::string&) { return {}; }

// ---- The run: input served from memory, output collected, the heap watched.

struct RunEnded {
  int status;
};

struct Run {
  const std::string* input = nullptr;
  std::size_t served = 0;
  std::string output;
  std::size_t room = static_cast<std::size_t>(-1); // bytes standard output takes
  bool tracking = false;
  std::unordered_set<void*> blocks;  // the run's heap blocks still taken
  std::int64_t allocationsLeft = -1; // -1: no limit
};

inline Run run;

struct Outcome {
  int status;
  std::string output;
};

inline Outcome runProgram(const Program& program, const std::string& input, std::size_t room,
                          std::int64_t allocations) {
  renew(tk::in);
  renew(tk::out);
  program.reset();
  run.input = &input;
  run.served = 0;
  run.output.clear();
  run.room = room;
  run.allocationsLeft = allocations;
  run.tracking = true;
  char name[] = "program";
  char* argv[] = {name, nullptr};
  int status;
  try {
    status = program.main(1, argv);
    // What the end of the process does: the rest of the output written.
    tk::out.flush();
  } catch (const RunEnded& ended) {
    status = ended.status;
  }
  run.tracking = false;
  for (void* block : run.blocks) __real_free(block);
  run.blocks.clear();
  // The program's globals held the blocks just freed: made anew, they hold
  // none, and the end of the process has nothing left to give back.
  program.reset();
  return {status, run.output};
}

inline bool startsWith(const std::string& text, const std::string& start) {
  return text.compare(0, start.size(), start) == 0;
}

// Runs one fuzz input: see the top of this file.
inline int runOne(const Program* programs, std::size_t count, const std::uint8_t* data,
                  std::size_t size) {
  if (size < 2) return -1;
  const Program& program = programs[data[0] % count];
  const std::uint8_t mode = data[1];
  const std::string input(reinterpret_cast<const char*>(data) + 2, size - 2);
  if (numbers(input).size() > program.most) return -1;
  const std::string want = program.expected(input);

  if (mode < 0xc0) {
    Outcome got = runProgram(program, input, static_cast<std::size_t>(-1), -1);
    if (got.status != 0) fail("%s ended with status %d", program.name, got.status);
    expectText(got.output, want, program.name);
  } else if (mode < 0xe0) {
    const std::size_t room = want.size() * (mode - 0xc0u) / 32;
    Outcome got = runProgram(program, input, room, -1);
    if (room == want.size()) {
      if (got.status != 0) fail("%s ended with status %d", program.name, got.status);
      expectText(got.output, want, program.name);
    } else {
      if (got.status != 1)
        fail("%s, whose output failed after %zu bytes, ended with status %d", program.name, room,
             got.status);
      expectText(got.output, want.substr(0, room), program.name);
    }
  } else {
    Outcome got = runProgram(program, input, static_cast<std::size_t>(-1), mode - 0xe0);
    if (got.status == 0) {
      expectText(got.output, want, program.name);
    } else if (program.dropping != nullptr) {
      // Some key was the first to get no node.
      bool found = false;
      for (std::size_t kept = 0; !found && kept <= program.most; ++kept)
        found = program.dropping(input, kept) == got.output;
      if (got.status != 1 || !found)
        fail("%s, short of memory, ended with status %d and %zu bytes of output unexplained",
             program.name, got.status, got.output.size());
    } else {
      const std::string message = program.outOfMemory;
      if (got.status != 1 || got.output.size() < message.size() ||
          got.output.compare(got.output.size() - message.size(), message.size(), message) != 0)
        fail("%s, short of memory, ended with status %d without its message", program.name,
             got.status);
      const std::string before = got.output.substr(0, got.output.size() - message.size());
      if (!startsWith(want, before))
        fail("%s, short of memory, printed %zu bytes that do not begin its output", program.name,
             before.size());
    }
  }
  return 0;
}

} // namespace fuzz

namespace tk::sys {

long readSome(void* buf, std::size_t n) {
  fuzz::Run& r = fuzz::run;
  const std::size_t k = std::min(n, r.input->size() - r.served);
  std::memcpy(buf, r.input->data() + r.served, k);
  r.served += k;
  return static_cast<long>(k);
}

long writeSome(const void* buf, std::size_t n) {
  fuzz::Run& r = fuzz::run;
  const std::size_t room = r.room - std::min(r.room, r.output.size());
  if (room == 0) return -1;
  const std::size_t k = std::min(n, room);
  r.output.append(static_cast<const char*>(buf), k);
  return static_cast<long>(k);
}

void endRun(int status) { throw fuzz::RunEnded{status}; }

} // namespace tk::sys

extern "C" void* __wrap_malloc(std::size_t n) {
  fuzz::Run& r = fuzz::run;
  if (!r.tracking) return __real_malloc(n);
  if (r.allocationsLeft == 0) return nullptr;
  if (r.allocationsLeft > 0) --r.allocationsLeft;
  void* p = __real_malloc(n);
  if (p != nullptr) r.blocks.insert(p);
  return p;
}

extern "C" void* __wrap_realloc(void* old, std::size_t n) {
  fuzz::Run& r = fuzz::run;
  if (!r.tracking) return __real_realloc(old, n);
  if (r.allocationsLeft == 0) return nullptr;
  if (r.allocationsLeft > 0) --r.allocationsLeft;
  void* p = __real_realloc(old, n);
  if (p != nullptr) {
    r.blocks.erase(old);
    r.blocks.insert(p);
  }
  return p;
}

extern "C" void __wrap_free(void* p) {
  if (fuzz::run.tracking) fuzz::run.blocks.erase(p);
  __real_free(p);
}
