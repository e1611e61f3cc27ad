// Checked storage: node records and growable tables. Every allocation is
// tested; a failure is reported to the caller, never stored into.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <type_traits>

#include "process.hpp"

namespace tk {

// Node records of one type, carved from chunks that grow with the tree. A
// record costs its own size and nothing more; records are never given back
// one by one (a tree that must be released uses HeapNodes instead).
template <class Node> class NodePool {
public:
  // Uninitialised room for one record, or nullptr when memory is exhausted.
  Node* tryAllocate() {
    if (next_ == end_ && !grow()) return nullptr;
    return next_++;
  }
  // Room for one record, or the end of the program with the common
  // out-of-memory message.
  Node* allocate() {
    Node* n = tryAllocate();
    if (n == nullptr) outOfMemory();
    return n;
  }

private:
  bool grow() {
    // About an eighth of what is in use, between 256 and 65536 records.
    std::size_t n = handedOut_ / 8;
    if (n < 256) n = 256;
    if (n > 65536) n = 65536;
    void* chunk = std::malloc(n * sizeof(Node));
    if (chunk == nullptr && n > 1) {
      n = 1;
      chunk = std::malloc(sizeof(Node));
    }
    if (chunk == nullptr) return false;
    next_ = static_cast<Node*>(chunk);
    end_ = next_ + n;
    handedOut_ += n;
    return true;
  }

  Node* next_ = nullptr;
  Node* end_ = nullptr;
  std::size_t handedOut_ = 0;
};

// Node records taken from and returned to the heap one at a time.
template <class Node> struct HeapNodes {
  Node* tryAllocate() { return static_cast<Node*>(std::malloc(sizeof(Node))); }
  void release(Node* n) { std::free(n); }
};

// A list of plain values that grows as needed; it is never sized from a
// count that has not been checked against the data.
template <class T> class Table {
  static_assert(std::is_trivially_copyable_v<T>, "a Table moves its items with realloc");

public:
  Table() = default;
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;
  ~Table() { std::free(items_); }

  // Appends `v`; false (and nothing changed) when memory is exhausted.
  bool tryPush(const T& v) {
    if (size_ == capacity_ && !reserve(capacity_ < 16 ? 16 : capacity_ + capacity_ / 2))
      return false;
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
  T* items_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

} // namespace tk
