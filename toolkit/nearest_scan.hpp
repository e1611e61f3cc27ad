// Scans of a list of 32-bit values for the entry nearest to a value x, in
// three shapes: the nearest with the smaller of two equally near; the nearest
// strictly under a cap (the smaller on a tie, a stand-in value when none is
// that near); and the nearest with the earliest entry on a tie.
//
// Every entry is looked at for every answer. Each shape has a portable
// version, the plain left-to-right loop, and vector versions that look at
// four (SSE2, WebAssembly's SIMD128) or eight (AVX2) entries per instruction
// and keep a best per lane, reduced at the end. The answer of each shape does not depend on the
// order the entries are looked at in, as long as the reduction keeps what the
// tie rule decides by: the value (below x before above x) in the first two
// shapes, the position in the third.
//
// Distances are exact: the distance of two 32-bit values can reach 2^32 - 1,
// which still fits an unsigned 32-bit lane. x - a, taken modulo 2^32, is the
// distance itself when a <= x, and 2^32 minus the distance when a > x.
//
// The widest level the processor has is taken at run time on x86 (AVX2, then
// SSE2). WebAssembly has no such choice at run time: a module that holds one
// SIMD128 instruction is refused whole by an engine without them, so SIMD128
// is taken when the module is built with it (clang's -msimd128, which the
// WebAssembly build passes). Elsewhere, and in Windows builds, the portable
// loop is used. Building with TK_SCAN_MAX_LEVEL defined as 0 (portable) or 1
// (128-bit vectors at most: SSE2, SIMD128) keeps the scans below that level,
// to check that every level gives the same answers.
#pragma once

#include <cstddef>
#include <cstdint>

#if !defined(TK_SCAN_MAX_LEVEL)
#define TK_SCAN_MAX_LEVEL 2
#endif

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__)) &&     \
    !defined(_WIN32)
#define TK_SCAN_X86 1
#else
#define TK_SCAN_X86 0
#endif

#if defined(__wasm_simd128__)
#define TK_SCAN_WASM 1
#else
#define TK_SCAN_WASM 0
#endif

namespace tk {
namespace scan {

enum class Level { Portable = 0, Sse2 = 1, Avx2 = 2, Simd128 = 3 };

// Every level, whether or not this processor or build has it.
inline constexpr Level levels[] = {Level::Portable, Level::Sse2, Level::Avx2, Level::Simd128};

// A level's vector width in the terms of TK_SCAN_MAX_LEVEL: 0 for the
// portable loop, 1 for 128 bits, 2 for 256 bits.
constexpr int width(Level level) { return level == Level::Simd128 ? 1 : static_cast<int>(level); }

inline std::int64_t distance(std::int32_t x, std::int32_t a) {
  const std::int64_t d = std::int64_t{x} - a;
  return d < 0 ? -d : d;
}

// The plain loops: the first entry starts as the candidate, or the stand-in
// for "none" under a cap, and each later entry is weighed against it.
namespace portable {

// The nearest entry; an entry as near as the candidate takes over when it is
// not above x, so of two equally near the smaller is kept. n >= 1.
inline std::int32_t nearestLowerOnTie(const std::int32_t* list, std::size_t n, std::int32_t x) {
  std::int32_t candidate = list[0];
  std::int64_t best = distance(x, candidate);
  for (std::size_t j = 1; j < n; ++j) {
    const std::int64_t d = distance(x, list[j]);
    if (d < best || (d == best && std::int64_t{x} - list[j] == best)) {
      best = d;
      candidate = list[j];
    }
  }
  return candidate;
}

// The nearest entry less than `cap` away, the smaller of two equally near;
// `none` when no entry is that near.
inline std::int32_t nearestUnderCap(const std::int32_t* list, std::size_t n, std::int32_t x,
                                    std::uint32_t cap, std::int32_t none) {
  std::int32_t candidate = none;
  std::int64_t best = cap;
  for (std::size_t j = 0; j < n; ++j) {
    const std::int64_t d = distance(x, list[j]);
    if (d < best || (d == best && d < cap && list[j] < candidate)) {
      best = d;
      candidate = list[j];
    }
  }
  return candidate;
}

// Position of the nearest entry; only a strictly nearer entry takes over, so
// of equally near entries the earliest is kept. n >= 1.
inline std::size_t nearestEarliest(const std::int32_t* list, std::size_t n, std::int32_t x) {
  std::size_t at = 0;
  std::int64_t best = distance(x, list[0]);
  for (std::size_t j = 0; j < n; ++j) {
    const std::int64_t d = distance(x, list[j]);
    if (d < best) {
      best = d;
      at = j;
    }
  }
  return at;
}

} // namespace portable

// The nearest entry on each side of x, as two distances: `below` over the
// entries a <= x, `above` over the entries a > x.
struct Sides {
  bool hasBelow;
  bool hasAbove;
  std::uint32_t below;
  std::uint32_t above;
};

// The nearest entry of the two sides; on a tie the one below x, the smaller.
inline std::int32_t lowerOnTie(const Sides& s, std::int32_t x, std::uint32_t* d) {
  const std::uint32_t ux = static_cast<std::uint32_t>(x);
  if (s.hasBelow && (!s.hasAbove || s.below <= s.above)) {
    *d = s.below;
    return static_cast<std::int32_t>(ux - s.below);
  }
  *d = s.above;
  return static_cast<std::int32_t>(ux + s.above);
}

// The nearest entry and its distance, from the lanes of a scan.
struct Nearest {
  std::uint32_t distance;
  std::size_t at;
};

#if TK_SCAN_X86 || TK_SCAN_WASM

namespace vec {

// Vectors of 32-bit lanes, signed and unsigned: four in SSE2 and SIMD128,
// eight in AVX2.
template <int Lanes> struct Lanes32;
template <> struct Lanes32<4> {
  typedef std::int32_t S __attribute__((vector_size(16)));
  typedef std::uint32_t U __attribute__((vector_size(16)));
};
template <> struct Lanes32<8> {
  typedef std::int32_t S __attribute__((vector_size(32)));
  typedef std::uint32_t U __attribute__((vector_size(32)));
};

// Per lane, the smallest x - a over the entries a <= x (all ones where there
// is none) and the largest x - a over the entries a > x (0 where there is
// none: x - a is never 0 for them, and a larger x - a means a nearer a).
template <int Lanes>
[[gnu::always_inline]] inline Sides sides(const std::int32_t* list, std::size_t n, std::int32_t x) {
  using S = typename Lanes32<Lanes>::S;
  using U = typename Lanes32<Lanes>::U;
  const S xs = S{} + x;
  const U xu = U{} + static_cast<std::uint32_t>(x);
  U below0 = U{} - 1, below1 = below0, above0 = U{}, above1 = above0;
  std::size_t j = 0;
  for (; j + 2 * Lanes <= n; j += 2 * Lanes) {
    S a0, a1;
    __builtin_memcpy(&a0, list + j, sizeof a0);
    __builtin_memcpy(&a1, list + j + Lanes, sizeof a1);
    const U over0 = (U)(a0 > xs), over1 = (U)(a1 > xs);
    const U back0 = xu - (U)a0, back1 = xu - (U)a1;
    const U b0 = back0 | over0, b1 = back1 | over1;
    const U c0 = back0 & over0, c1 = back1 & over1;
    below0 = b0 < below0 ? b0 : below0;
    below1 = b1 < below1 ? b1 : below1;
    above0 = c0 > above0 ? c0 : above0;
    above1 = c1 > above1 ? c1 : above1;
  }
  below0 = below1 < below0 ? below1 : below0;
  above0 = above1 > above0 ? above1 : above0;
  std::uint32_t below = ~std::uint32_t{0}, above = 0;
  for (int l = 0; l < Lanes; ++l) {
    if (below0[l] < below) below = below0[l];
    if (above0[l] > above) above = above0[l];
  }
  for (; j < n; ++j) {
    const std::uint32_t back = static_cast<std::uint32_t>(x) - static_cast<std::uint32_t>(list[j]);
    if (list[j] > x) {
      if (back > above) above = back;
    } else if (back < below) {
      below = back;
    }
  }
  // An entry 2^32 - 1 below x looks like the mark for "none": it is
  // -2147483648 under x = 2147483647, where every entry is at or below x.
  const bool hasBelow = below != ~std::uint32_t{0} || (x == 2147483647 && n > 0);
  return Sides{hasBelow, above != 0, below, 0 - above};
}

// Per lane, the smallest distance and the position of the earliest entry at
// it; the lanes are then weighed by (distance, position) against entry 0,
// which starts as the candidate. n >= 1 and n < 2^31.
template <int Lanes>
[[gnu::always_inline]] inline Nearest earliest(const std::int32_t* list, std::size_t n,
                                               std::int32_t x) {
  using S = typename Lanes32<Lanes>::S;
  using U = typename Lanes32<Lanes>::U;
  const S xs = S{} + x;
  const U xu = U{} + static_cast<std::uint32_t>(x);
  U pos{};
  for (int l = 0; l < Lanes; ++l) pos[l] = static_cast<std::uint32_t>(l);
  U best0 = U{} - 1, best1 = best0, at0 = pos, at1 = pos + Lanes;
  std::size_t j = 0;
  for (; j + 2 * Lanes <= n; j += 2 * Lanes) {
    S a0, a1;
    __builtin_memcpy(&a0, list + j, sizeof a0);
    __builtin_memcpy(&a1, list + j + Lanes, sizeof a1);
    const U over0 = (U)(a0 > xs), over1 = (U)(a1 > xs);
    const U d0 = ((xu - (U)a0) ^ over0) - over0, d1 = ((xu - (U)a1) ^ over1) - over1;
    const U nearest0 = d0 < best0 ? d0 : best0, nearest1 = d1 < best1 ? d1 : best1;
    at0 = nearest0 == best0 ? at0 : pos;
    at1 = nearest1 == best1 ? at1 : pos + Lanes;
    best0 = nearest0;
    best1 = nearest1;
    pos += 2 * Lanes;
  }
  // The two accumulators interleave their positions: a tie goes to the earlier.
  for (int l = 0; l < Lanes; ++l)
    if (best1[l] < best0[l] || (best1[l] == best0[l] && at1[l] < at0[l])) {
      best0[l] = best1[l];
      at0[l] = at1[l];
    }
  // A lane whose entries are all 2^32 - 1 away keeps its first position, the
  // earliest of them; a lane that saw no entry never wins against entry 0.
  Nearest r{static_cast<std::uint32_t>(distance(x, list[0])), 0};
  for (int l = 0; l < Lanes; ++l)
    if (best0[l] < r.distance || (best0[l] == r.distance && at0[l] < r.at))
      r = Nearest{best0[l], at0[l]};
  for (; j < n; ++j) {
    const std::uint32_t d = static_cast<std::uint32_t>(distance(x, list[j]));
    if (d < r.distance) r = Nearest{d, j};
  }
  return r;
}

} // namespace vec

#endif

#if TK_SCAN_X86
[[gnu::target("avx2")]] inline Sides sidesAvx2(const std::int32_t* list, std::size_t n,
                                               std::int32_t x) {
  return vec::sides<8>(list, n, x);
}
[[gnu::target("sse2")]] inline Sides sidesSse2(const std::int32_t* list, std::size_t n,
                                               std::int32_t x) {
  return vec::sides<4>(list, n, x);
}
[[gnu::target("avx2")]] inline Nearest earliestAvx2(const std::int32_t* list, std::size_t n,
                                                    std::int32_t x) {
  return vec::earliest<8>(list, n, x);
}
[[gnu::target("sse2")]] inline Nearest earliestSse2(const std::int32_t* list, std::size_t n,
                                                    std::int32_t x) {
  return vec::earliest<4>(list, n, x);
}
#endif

// The widest level that both this processor and this build allow.
inline Level widest() {
#if TK_SCAN_X86
  static int known = -1; // asked of the processor once
  if (known < 0) {
    __builtin_cpu_init();
    known = 0;
    if (__builtin_cpu_supports("sse2")) known = 1;
    if (__builtin_cpu_supports("avx2")) known = 2;
    if (known > TK_SCAN_MAX_LEVEL) known = TK_SCAN_MAX_LEVEL;
  }
  return static_cast<Level>(known);
#elif TK_SCAN_WASM
  return TK_SCAN_MAX_LEVEL >= 1 ? Level::Simd128 : Level::Portable;
#else
  return Level::Portable;
#endif
}

// Whether this processor can run a level (the build's cap aside).
inline bool available(Level level) {
#if TK_SCAN_X86
  __builtin_cpu_init();
  if (level == Level::Avx2) return __builtin_cpu_supports("avx2");
  if (level == Level::Sse2) return __builtin_cpu_supports("sse2");
#elif TK_SCAN_WASM
  if (level == Level::Simd128) return true;
#endif
  return level == Level::Portable;
}

// The vector scans of a level other than the portable one.
#if TK_SCAN_X86
#define TK_SCAN_VECTORS 1
inline Sides sidesAt(Level level, const std::int32_t* list, std::size_t n, std::int32_t x) {
  return level == Level::Avx2 ? sidesAvx2(list, n, x) : sidesSse2(list, n, x);
}
inline Nearest earliestAt(Level level, const std::int32_t* list, std::size_t n, std::int32_t x) {
  return level == Level::Avx2 ? earliestAvx2(list, n, x) : earliestSse2(list, n, x);
}
#elif TK_SCAN_WASM
#define TK_SCAN_VECTORS 1
// Kept out of line: an engine such as V8 runs a function first as quickly
// compiled code and takes its optimised code from the next call on, so a scan
// inlined into the loop over all the answers would run unoptimised to the end.
[[gnu::noinline]] inline Sides sidesAt(Level, const std::int32_t* list, std::size_t n,
                                       std::int32_t x) {
  return vec::sides<4>(list, n, x);
}
[[gnu::noinline]] inline Nearest earliestAt(Level, const std::int32_t* list, std::size_t n,
                                            std::int32_t x) {
  return vec::earliest<4>(list, n, x);
}
#else
#define TK_SCAN_VECTORS 0
#endif

// The nearest of the n >= 1 entries to x; of two equally near, the smaller.
inline std::int32_t nearestLowerOnTie(const std::int32_t* list, std::size_t n, std::int32_t x,
                                      [[maybe_unused]] Level level = widest()) {
#if TK_SCAN_VECTORS
  if (level != Level::Portable) {
    std::uint32_t d;
    return lowerOnTie(sidesAt(level, list, n, x), x, &d);
  }
#endif
  return portable::nearestLowerOnTie(list, n, x);
}

// The nearest of the n entries less than `cap` away from x, the smaller of two
// equally near; `none` when no entry is that near.
inline std::int32_t nearestUnderCap(const std::int32_t* list, std::size_t n, std::int32_t x,
                                    std::uint32_t cap, std::int32_t none,
                                    [[maybe_unused]] Level level = widest()) {
#if TK_SCAN_VECTORS
  if (level != Level::Portable) {
    const Sides s = sidesAt(level, list, n, x);
    if (!s.hasBelow && !s.hasAbove) return none;
    std::uint32_t d;
    const std::int32_t nearest = lowerOnTie(s, x, &d);
    return d < cap ? nearest : none;
  }
#endif
  return portable::nearestUnderCap(list, n, x, cap, none);
}

// Lanes count positions in 32 bits: longer lists are scanned in blocks this
// long, and an earlier block keeps a tie.
constexpr std::size_t earliestBlock = std::size_t{1} << 30;

// Position of the nearest of the n >= 1 entries to x; of equally near
// entries, the earliest. `block` is meant for tests of long lists.
inline std::size_t nearestEarliest(const std::int32_t* list, std::size_t n, std::int32_t x,
                                   [[maybe_unused]] Level level = widest(),
                                   [[maybe_unused]] std::size_t block = earliestBlock) {
#if TK_SCAN_VECTORS
  if (level != Level::Portable) {
    Nearest best{0, 0};
    for (std::size_t start = 0; start < n; start += block) {
      const std::size_t len = n - start < block ? n - start : block;
      const Nearest r = earliestAt(level, list + start, len, x);
      if (start == 0 || r.distance < best.distance) best = {r.distance, start + r.at};
    }
    return best.at;
  }
#endif
  return portable::nearestEarliest(list, n, x);
}

} // namespace scan
} // namespace tk
