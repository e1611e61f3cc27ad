// Fuzz target: the output layer (tk::Output) against snprintf.
//
// A run is a list of steps taken from the input: characters, strings, 64- and
// 32-bit numbers, runs of one character, a print of mixed items, explicit
// flushes, and a step that fills the buffer to a few bytes short of its end,
// so that the next item falls across it. The reference text is built with
// snprintf. Standard output is taken in the process (harness.hpp), a fuzzed
// number of bytes in every other write, and when asked every other write
// fails first, interrupted by a signal or finding no room yet: nothing may be
// lost or written twice. After every step what has been
// written must begin the reference text, with no more than the buffer still
// pending; after a flush, and once the output is gone, it must be all of it.
#include <fuzzer/FuzzedDataProvider.h>

#include <cerrno>
#include <cinttypes>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "harness.hpp"
#include "toolkit/io.hpp"

namespace {

// The output layer's buffer.
constexpr std::size_t bufferSize = std::size_t{1} << 16;
// A run stops adding steps once the text is this long.
constexpr std::size_t textLimit = std::size_t{1} << 21;

template <class... Args> std::string format(const char* pattern, Args... args) {
  char text[128];
  const int n = std::snprintf(text, sizeof text, pattern, args...);
  return std::string(text, static_cast<std::size_t>(n));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  static constexpr std::size_t chunks[] = {static_cast<std::size_t>(-1), 1, 7, 4096, 65535};
  fuzz::Capture capture;
  const std::uint8_t how = input.ConsumeIntegral<std::uint8_t>();
  capture.chunk = chunks[how % 5];
  static constexpr int disturbances[] = {0, EINTR, EAGAIN, 0};
  capture.disturb.error = disturbances[how >> 3 & 3];
  fuzz::capture = &capture;

  auto out = std::make_unique<tk::Output>();
  std::string expected;
  std::size_t sinceFlush = 0; // bytes given to the output since its last flush
  std::size_t checked = 0;    // bytes written and found right
  for (int step = 1; input.remaining_bytes() > 0 && expected.size() < textLimit; ++step) {
    const std::size_t before = expected.size();
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0: {
      const char c = input.ConsumeIntegral<char>();
      out->put(c);
      expected += c;
      break;
    }
    case 1: {
      // A string ends at its first zero byte, for both.
      const std::string s = input.ConsumeBytesAsString(input.ConsumeIntegralInRange(0, 40));
      out->put(s.c_str());
      expected += format("%s", s.c_str());
      break;
    }
    case 2: {
      const std::int64_t v = input.ConsumeIntegral<std::int64_t>();
      out->put(v);
      expected += format("%" PRId64, v);
      break;
    }
    case 3: {
      const std::int32_t v = input.ConsumeIntegral<std::int32_t>();
      out->put(v);
      expected += format("%" PRId32, v);
      break;
    }
    case 4: {
      const char c = input.ConsumeIntegral<char>();
      const std::int64_t times = input.ConsumeIntegral<std::int32_t>() % 140000;
      out->repeat(c, times);
      if (times > 0) expected.append(static_cast<std::size_t>(times), c);
      break;
    }
    case 5: {
      const std::int32_t a = input.ConsumeIntegral<std::int32_t>();
      const std::int64_t b = input.ConsumeIntegral<std::int64_t>();
      const char c = input.ConsumeIntegral<char>();
      out->print(a, ' ', b, "; ", c);
      expected += format("%" PRId32 " %" PRId64 "; ", a, b) + c;
      break;
    }
    case 6:
      out->flush();
      sinceFlush = 0;
      if (capture.text.size() != expected.size())
        fuzz::fail("step %d: a flush left %zu of %zu bytes written", step, capture.text.size(),
                   expected.size());
      break;
    case 7: {
      // Up to `shortOf` bytes before the end of the buffer: a full buffer is
      // written out before the next byte goes in.
      const std::size_t shortOf = input.ConsumeIntegralInRange<std::size_t>(0, 24);
      const std::size_t filled = sinceFlush % bufferSize;
      const std::size_t pad = (2 * bufferSize - shortOf - filled) % bufferSize;
      out->repeat('.', static_cast<std::int64_t>(pad));
      expected.append(pad, '.');
      break;
    }
    }
    sinceFlush += expected.size() - before;
    const std::size_t written = capture.text.size();
    if (written > expected.size() ||
        expected.compare(checked, written - checked, capture.text, checked) != 0)
      fuzz::fail("step %d: %zu bytes written do not begin the %zu expected", step, written,
                 expected.size());
    checked = written;
    if (expected.size() - written > bufferSize)
      fuzz::fail("step %d: %zu bytes pending, more than the buffer holds", step,
                 expected.size() - written);
  }
  out.reset();
  fuzz::expectText(capture.text, expected, "once the output is gone, the output");
  fuzz::capture = nullptr;
  return 0;
}
