// Checked storage: node records and growable tables. Every allocation is
// tested; a failure is reported to the caller, never stored into.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "process.hpp"

namespace tk {

namespace detail {
// Records in a pool's next chunk: about an eighth of those already carved,
// between 256 and 65536.
inline std::size_t nextChunkRecords(std::size_t carved) {
  std::size_t n = carved / 8;
  if (n < 256) n = 256;
  if (n > 65536) n = 65536;
  return n;
}

// The records of a pool, carved one after the other from chunks, each a
// header that links to the chunk before it and then the records. The pool
// holds the newest chunk, so every chunk stays reachable from it until the
// chunks are given back: a tree kept to the end of the run is memory still in
// use then, never memory lost.
template <class Node> class Chunks {
  struct alignas(alignof(Node) > alignof(void*) ? alignof(Node) : alignof(void*)) Header {
    Header* before;
  };

public:
  Chunks() = default;
  Chunks(const Chunks&) = delete;
  Chunks& operator=(const Chunks&) = delete;
  // A pool that ends (a program's at its exit) gives its chunks back.
  ~Chunks() { release(); }

  // Uninitialised room for the next record, or nullptr when memory is
  // exhausted.
  Node* carve() {
    if (next_ == end_ && !grow()) return nullptr;
    return next_++;
  }
  // Gives every chunk back to the heap; carving starts afresh.
  void release() {
    while (Header* chunk = newest_) {
      newest_ = chunk->before;
      std::free(chunk);
    }
    next_ = end_ = nullptr;
    carved_ = 0;
  }

private:
  // A new chunk of as many records as nextChunkRecords gives, or of a single
  // one when memory is too short for that many.
  bool grow() {
    std::size_t n = nextChunkRecords(carved_);
    void* chunk = std::malloc(sizeof(Header) + n * sizeof(Node));
    if (chunk == nullptr && n > 1) {
      n = 1;
      chunk = std::malloc(sizeof(Header) + sizeof(Node));
    }
    if (chunk == nullptr) return false;
    Header* header = static_cast<Header*>(chunk);
    header->before = newest_;
    newest_ = header;
    next_ = reinterpret_cast<Node*>(header + 1);
    end_ = next_ + n;
    carved_ += n;
    return true;
  }

  Header* newest_ = nullptr;
  Node* next_ = nullptr;
  Node* end_ = nullptr;
  std::size_t carved_ = 0;
};
} // namespace detail

// Node records of one type, carved from chunks that grow with the tree. A
// record costs its own size and nothing more; records are never given back
// one by one (a tree that must be released uses RecyclingPool).
template <class Node> class NodePool {
public:
  // Uninitialised room for one record, or nullptr when memory is exhausted.
  Node* tryAllocate() { return chunks_.carve(); }
  // Room for one record, or the common out-of-memory exit.
  Node* allocate() {
    Node* n = tryAllocate();
    if (n == nullptr) outOfMemory();
    return n;
  }

private:
  detail::Chunks<Node> chunks_;
};

// Node records carved from chunks as in NodePool, that can also be given back
// one at a time: a record given back is handed out again first, and once every
// record is back the chunks themselves return to the heap. A record costs its
// own size.
template <class Node> class RecyclingPool {
  static_assert(std::is_trivially_copyable_v<Node> && sizeof(Node) >= sizeof(void*) &&
                    alignof(Node) >= alignof(void*),
                "a record given back holds the link to the next free one");

public:
  // Uninitialised room for one record, or nullptr when memory is exhausted.
  Node* tryAllocate() {
    Node* n = free_;
    if (n != nullptr)
      free_ = linkIn(n);
    else if ((n = chunks_.carve()) == nullptr)
      return nullptr;
    ++inUse_;
    return n;
  }
  // Takes back a record handed out by this pool.
  void release(Node* n) {
    setLink(n, free_);
    free_ = n;
    if (--inUse_ == 0) {
      chunks_.release();
      free_ = nullptr;
    }
  }

private:
  static Node* linkIn(const Node* slot) {
    Node* link;
    std::memcpy(static_cast<void*>(&link), static_cast<const void*>(slot), sizeof link);
    return link;
  }
  static void setLink(Node* slot, Node* link) {
    std::memcpy(static_cast<void*>(slot), static_cast<const void*>(&link), sizeof link);
  }

  detail::Chunks<Node> chunks_;
  Node* free_ = nullptr; // records given back, each linking to the next
  std::size_t inUse_ = 0;
};

// A new array of `n` plain values, uninitialised, that lives until the process
// ends; ends the program with the common out-of-memory message when memory is
// exhausted.
template <class T> T* newArray(std::size_t n) {
  static_assert(std::is_trivially_copyable_v<T>, "the array is plain heap memory");
  void* items = n > static_cast<std::size_t>(-1) / sizeof(T)
                    ? nullptr
                    : std::malloc(n == 0 ? 1 : n * sizeof(T));
  if (items == nullptr) outOfMemory();
  return static_cast<T*>(items);
}

// A list of plain values that grows as needed; it is never sized from a
// count that has not been checked against the data.
//
// Past its first 16 items a table takes a block of at least 256 KiB, then
// grows by half when full. The GNU C library maps a block that large on pages
// of its own, which cost memory only once written, and grows it by remapping
// them, so a growing table leaves no earlier copies of itself resident in the
// heap: a table of n items costs about its n items, whatever n.
template <class T> class Table {
  static_assert(std::is_trivially_copyable_v<T>, "a Table moves its items with realloc");
  static constexpr std::size_t largeBlock = std::size_t{256} << 10;

public:
  Table() = default;
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  ~Table() { std::free(items_); }

  // Appends `v`; false (and nothing changed) when memory is exhausted.
  bool tryPush(const T& v) {
    if (size_ == capacity_ && !reserve(grown())) return false;
    items_[size_++] = v;
    return true;
  }
  // Appends `v`, or ends the program with the common out-of-memory message.
  void push(const T& v) {
    if (!tryPush(v)) outOfMemory();
  }
  // Makes room for `n` items in all; false when memory is exhausted.
  bool reserve(std::size_t n) {
    if (n <= capacity_) return true;
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) return false;
    void* grown = std::realloc(items_, n * sizeof(T));
    if (grown == nullptr) return false;
    items_ = static_cast<T*>(grown);
    capacity_ = n;
    return true;
  }
  void clear() { size_ = 0; }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& operator[](std::size_t i) { return items_[i]; }
  const T& operator[](std::size_t i) const { return items_[i]; }
  T* begin() { return items_; }
  T* end() { return items_ + size_; }
  const T* begin() const { return items_; }
  const T* end() const { return items_ + size_; }

private:
  // The capacity after the next growth.
  std::size_t grown() const {
    if (capacity_ < 16) return 16;
    const std::size_t half = capacity_ + capacity_ / 2;
    const std::size_t large = (largeBlock + sizeof(T) - 1) / sizeof(T);
    return half > large ? half : large;
  }

  T* items_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

} // namespace tk
