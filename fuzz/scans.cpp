// Fuzz target: the three scan shapes of toolkit/nearest_scan.hpp (the
// nearest entry with the smaller on a tie, the nearest under a cap, the
// earliest of the nearest) at every level this processor runs (in the
// WebAssembly build, tests/wasm/, the portable loop and SIMD128), against brute
// force over 64-bit distances. The list lives in a heap block of exactly its
// length, so that a vector load past its end is reported.
//
// Input: x, the cap and the stand-in for "none" (four bytes each), the block
// length of the earliest scan (one byte, 0 for the default); then the list,
// one byte per entry, x plus that byte as a signed number (so that ties and
// repeats are common, and entries wrap around near the ends of the 32-bit
// range), or after the byte 0x80 the four bytes of any 32-bit entry.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "harness.hpp"
#include "toolkit/nearest_scan.hpp"

namespace {

std::int64_t distance(std::int32_t a, std::int32_t b) {
  const std::int64_t d = std::int64_t{a} - std::int64_t{b};
  return d < 0 ? -d : d;
}

std::int32_t lowerOnTie(const std::vector<std::int32_t>& list, std::int32_t x) {
  std::int32_t best = list[0];
  for (std::int32_t a : list)
    if (distance(x, a) < distance(x, best) || (distance(x, a) == distance(x, best) && a < best))
      best = a;
  return best;
}

std::int32_t underCap(const std::vector<std::int32_t>& list, std::int32_t x, std::uint32_t cap,
                      std::int32_t none) {
  bool found = false;
  std::int32_t best = none;
  for (std::int32_t a : list) {
    if (distance(x, a) >= cap) continue;
    if (!found || distance(x, a) < distance(x, best) ||
        (distance(x, a) == distance(x, best) && a < best))
      best = a;
    found = true;
  }
  return best;
}

std::size_t earliest(const std::vector<std::int32_t>& list, std::int32_t x) {
  std::size_t at = 0;
  for (std::size_t i = 1; i < list.size(); ++i)
    if (distance(x, list[i]) < distance(x, list[at])) at = i;
  return at;
}

std::uint32_t word(const std::uint8_t* p) {
  std::uint32_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}

const char* name(tk::scan::Level level) {
  static const char* const names[] = {"portable", "SSE2", "AVX2", "SIMD128"};
  return names[static_cast<int>(level)];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 13) return 0;
  const auto x = static_cast<std::int32_t>(word(data));
  const std::uint32_t cap = word(data + 4);
  const auto none = static_cast<std::int32_t>(word(data + 8));
  const std::size_t block = data[12] == 0 ? tk::scan::earliestBlock : data[12];
  std::vector<std::int32_t> entries;
  for (std::size_t i = 13; i < size; ++i) {
    if (data[i] == 0x80 && i + 4 < size) {
      entries.push_back(static_cast<std::int32_t>(word(data + i + 1)));
      i += 4;
    } else {
      const auto offset = static_cast<std::uint32_t>(static_cast<std::int8_t>(data[i]));
      entries.push_back(static_cast<std::int32_t>(static_cast<std::uint32_t>(x) + offset));
    }
  }
  const std::size_t n = entries.size();
  std::unique_ptr<std::int32_t[]> list(new std::int32_t[n]);
  if (n > 0) std::memcpy(list.get(), entries.data(), n * sizeof(std::int32_t));

  const std::int32_t capped = underCap(entries, x, cap, none);
  for (auto level : tk::scan::levels) {
    if (!tk::scan::available(level)) continue;
    const std::int32_t gotCapped = tk::scan::nearestUnderCap(list.get(), n, x, cap, none, level);
    if (gotCapped != capped)
      fuzz::fail("%s nearestUnderCap(x %d, cap %u, none %d) of %zu entries: %d instead of %d",
                 name(level), x, cap, none, n, gotCapped, capped);
    if (n == 0) continue;
    const std::int32_t lower = tk::scan::nearestLowerOnTie(list.get(), n, x, level);
    if (lower != lowerOnTie(entries, x))
      fuzz::fail("%s nearestLowerOnTie(x %d) of %zu entries: %d instead of %d", name(level), x, n,
                 lower, lowerOnTie(entries, x));
    const std::size_t at = tk::scan::nearestEarliest(list.get(), n, x, level, block);
    if (at != earliest(entries, x))
      fuzz::fail("%s nearestEarliest(x %d, blocks of %zu) of %zu entries: %zu instead of %zu",
                 name(level), x, block, n, at, earliest(entries, x));
  }
  return 0;
}
