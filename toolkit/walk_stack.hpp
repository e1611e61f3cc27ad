// The stack of a tree walk written as a loop: the nodes (or partly finished
// steps) the walk still has to come back to. An unbalanced tree is as deep as
// it is large, so this stack lives on the heap, never on the program's own
// stack: the first few dozen entries sit in a small array of the walk, and
// only a deeper walk takes checked, growing heap storage. A walk over an AVL
// tree never gets that far: a height of 64 would take more than 10^13 nodes.
//
//   WalkStack<Node*>::Local local;
//   WalkStack<Node*> waiting(local);
//
// The array is the walk's own, so that the stack's three pointers are plain
// values the compiler can keep in registers: growing is the only step that
// leaves the walk, and it takes and gives them by value.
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
  static constexpr std::size_t localEntries = 64;
  using Local = T[localEntries];

  explicit WalkStack(Local& local) : local_(local), room_{local, local, local + localEntries} {}
  WalkStack(const WalkStack&) = delete;
  WalkStack& operator=(const WalkStack&) = delete;
  ~WalkStack() {
    if (room_.base != local_) std::free(room_.base);
  }

  // Adds `v` on top; when memory for it is exhausted the program ends with the
  // common out-of-memory message.
  void push(const T& v) {
    if (room_.top == room_.end) room_ = grown(room_, local_);
    *room_.top++ = v;
  }
  T& top() { return room_.top[-1]; }
  T pop() { return *--room_.top; }
  bool empty() const { return room_.top == room_.base; }

private:
  struct Room {
    T* base;
    T* top; // one past the top entry
    T* end;
  };

  // The same entries in twice the room.
  [[gnu::noinline]] static Room grown(Room room, T* local) {
    std::size_t size = static_cast<std::size_t>(room.end - room.base);
    if (size > static_cast<std::size_t>(-1) / 2 / sizeof(T)) outOfMemory();
    void* more = room.base == local ? std::malloc(2 * size * sizeof(T))
                                    : std::realloc(room.base, 2 * size * sizeof(T));
    if (more == nullptr) outOfMemory();
    if (room.base == local) std::memcpy(more, local, size * sizeof(T));
    T* base = static_cast<T*>(more);
    return {base, base + size, base + 2 * size};
  }

  T* local_;
  Room room_;
};

} // namespace tk
