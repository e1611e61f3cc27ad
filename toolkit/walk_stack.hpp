// The stack of a tree walk written as a loop: the nodes (or partly finished
// steps) the walk still has to come back to. An unbalanced tree is as deep as
// it is large, so this stack lives on the heap, never on the program's own
// stack: the first few dozen entries sit inside the object, and only a deeper
// walk takes checked, growing heap storage. A walk over an AVL tree never gets
// that far: a height of 64 would take more than 10^13 nodes.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <type_traits>

#include "process.hpp"

namespace tk {

template <class T> class WalkStack {
  static_assert(std::is_trivially_copyable_v<T>, "a WalkStack moves its entries with memcpy");

public:
  WalkStack() = default;
  WalkStack(const WalkStack&) = delete;
  WalkStack& operator=(const WalkStack&) = delete;
  ~WalkStack() {
    if (items_ != local_) std::free(items_);
  }

  // Adds `v` on top; when memory for it is exhausted the program ends with the
  // common out-of-memory message.
  void push(const T& v) {
    if (size_ == capacity_) grow();
    items_[size_++] = v;
  }
  T& top() { return items_[size_ - 1]; }
  T pop() { return items_[--size_]; }
  bool empty() const { return size_ == 0; }

private:
  static constexpr std::size_t localEntries = 64;

  void grow() {
    if (capacity_ > static_cast<std::size_t>(-1) / 2 / sizeof(T)) outOfMemory();
    std::size_t capacity = capacity_ * 2;
    void* grown = items_ == local_ ? std::malloc(capacity * sizeof(T))
                                   : std::realloc(items_, capacity * sizeof(T));
    if (grown == nullptr) outOfMemory();
    if (items_ == local_) std::memcpy(grown, local_, size_ * sizeof(T));
    items_ = static_cast<T*>(grown);
    capacity_ = capacity;
  }

  T local_[localEntries];
  T* items_ = local_;
  std::size_t size_ = 0;
  std::size_t capacity_ = localEntries;
};

} // namespace tk
