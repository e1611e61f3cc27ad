// The stack of a tree walk written as a loop: the nodes (or partly finished
// steps) the walk still has to come back to. An unbalanced tree is as deep as
// it is large, so this stack never lives on the program's own stack: the top
// few dozen entries sit in a small array of the walk, its window, and a deeper
// walk keeps the entries below them packed on the heap. A walk over an AVL
// tree never gets that far: a height of 64 would take more than 10^13 nodes.
//
//   WalkStack<Node*>::Local local;
//   WalkStack<Node*> waiting(local);
//
// The window is the walk's own, so that the stack's three pointers are plain
// values the compiler can keep in registers: only a full window on a push,
// and an empty one when the walk asks whether anything waits, leave the walk.
//
// Packed entries cost a few bytes each instead of their own size, so that a
// deep walk takes much less memory than the tree it walks: each is kept as
// its difference from the entry below it, word by word, in as few bytes as
// that difference needs. Entries next to each other on a walk's stack mostly
// differ little: a node and its child, carved one after the other from a pool,
// lie a record apart, and counts and flags change by small steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "process.hpp"

namespace tk {

template <class T> class WalkStack {
  static_assert(std::is_trivially_copyable_v<T>, "a WalkStack moves its entries with memcpy");

  // An entry as words, the last one filled up with zero bytes.
  static constexpr std::size_t words = (sizeof(T) + 7) / 8;
  using Words = std::uint64_t[words];

public:
  static constexpr std::size_t localEntries = 64;
  // The walk's own part of the stack: the window, and the packed entries.
  struct Local {
    T window[localEntries];
    // Set when the first entries are packed: the packed entries, bottom first,
    // and the words of the top one (zero when none is packed).
    unsigned char* packed;
    Words below;
    std::size_t packedSize;
    std::size_t packedRoom = 0; // 0 until the first entries are packed
  };

  explicit WalkStack(Local& local)
      : local_(local), room_{local.window, local.window + localEntries} {}
  WalkStack(const WalkStack&) = delete;
  WalkStack& operator=(const WalkStack&) = delete;
  ~WalkStack() {
    if (local_.packedRoom != 0) std::free(local_.packed);
  }

  // Adds `v` on top; when memory for it is exhausted the program ends with the
  // common out-of-memory message.
  void push(const T& v) {
    if (room_.top == room_.end) room_.top = packBottom(local_);
    *room_.top++ = v;
  }
  // Whether nothing waits. Only after it has said no may the walk look at or
  // take the top entry: it brings packed entries back into the window first.
  bool empty() {
    if (room_.top != local_.window) return false;
    if (local_.packedRoom == 0 || local_.packedSize == 0) return true;
    room_.top = unpack(local_);
    return false;
  }
  T& top() { return room_.top[-1]; }
  T pop() { return *--room_.top; }

private:
  struct Room {
    T* top; // one past the top entry
    T* end;
  };

  static constexpr std::size_t moved = localEntries / 2; // entries packed or unpacked at once
  // The most bytes a packed entry takes: ten for each word.
  static constexpr std::size_t entryBytes = 10 * words;

  // Packs the bottom half of the full window onto the heap and moves the top
  // half down; gives the new top.
  [[gnu::noinline]] static T* packBottom(Local& l) {
    if (l.packedRoom == 0) {
      l.packed = nullptr;
      l.packedSize = 0;
      std::memset(l.below, 0, sizeof l.below);
    }
    std::size_t needed = l.packedSize + moved * entryBytes;
    if (needed > l.packedRoom) {
      std::size_t room = l.packedRoom < 1024 ? 1024 : l.packedRoom;
      while (room < needed) {
        if (room > static_cast<std::size_t>(-1) / 2) outOfMemory();
        room *= 2;
      }
      void* more = std::realloc(l.packed, room);
      if (more == nullptr) outOfMemory();
      l.packed = static_cast<unsigned char*>(more);
      l.packedRoom = room;
    }
    for (std::size_t i = 0; i < moved; ++i) {
      Words w = {};
      std::memcpy(static_cast<void*>(w), static_cast<const void*>(&l.window[i]), sizeof(T));
      for (std::size_t k = 0; k < words; ++k) {
        // The difference, its sign folded into the lowest bit, in groups of
        // seven bits: the highest group first, marked by the top bit, so that
        // the entry reads back from its last byte.
        std::uint64_t d = w[k] - l.below[k];
        d = (d << 1) ^ (0 - (d >> 63));
        int shift = 0;
        while (shift + 7 < 64 && (d >> (shift + 7)) != 0) shift += 7;
        l.packed[l.packedSize++] = static_cast<unsigned char>(0x80 | (d >> shift));
        for (shift -= 7; shift >= 0; shift -= 7)
          l.packed[l.packedSize++] = static_cast<unsigned char>((d >> shift) & 0x7f);
        l.below[k] = w[k];
      }
    }
    std::memmove(static_cast<void*>(l.window), static_cast<const void*>(l.window + moved),
                 (localEntries - moved) * sizeof(T));
    return l.window + (localEntries - moved);
  }

  // Brings the top packed entries (at least one) back into the empty window;
  // gives the new top.
  [[gnu::noinline]] static T* unpack(Local& l) {
    T* slot = l.window + moved;
    while (slot > l.window && l.packedSize > 0) {
      // `below` is the packed top entry; the one under it is its value less
      // the differences read back.
      --slot;
      std::memcpy(static_cast<void*>(slot), static_cast<const void*>(l.below), sizeof(T));
      for (std::size_t k = words; k-- > 0;) {
        std::uint64_t d = 0;
        int shift = 0;
        for (;;) {
          unsigned char b = l.packed[--l.packedSize];
          d |= static_cast<std::uint64_t>(b & 0x7f) << shift;
          if (b & 0x80) break;
          shift += 7;
        }
        d = (d >> 1) ^ (0 - (d & 1));
        l.below[k] -= d;
      }
    }
    // The entries read back lie at the top of the window's lower half.
    std::size_t n = static_cast<std::size_t>(l.window + moved - slot);
    std::memmove(static_cast<void*>(l.window), static_cast<const void*>(slot), n * sizeof(T));
    return l.window + n;
  }

  Local& local_;
  Room room_;
};

} // namespace tk
