// The trace of the tree work: each insertion as the toolkit takes it (the
// nodes its key is compared with, where the new node is linked or what an
// equal key did), each swap of the filling insertion, and in the AVL forms
// each climb step, rotation and stored height or factor. The web page draws
// the trees step by step from it.
//
// The trace exists in the WebAssembly build only. Everywhere else every
// routine here is empty and `compiled` is false: the compiler removes the
// calls, and the programs are the same machine code as without them. In the
// WebAssembly build a program traces only when descriptor 3 takes a write of
// no bytes at its first traced step, which the page's WASI layer allows when
// it asks for the trace; otherwise each step costs one test of a flag.
//
// The trace is a sequence of 32-bit little-endian words: an event word, then
// that event's words. A node is named by its address, which no other node
// shares while it is linked.
//
//   key        key                   an insertion of `key` begins
//   pass       node                  the key is compared with `node`
//   linked     node parent side key  the new node is linked: side 0 as the
//                                    root, 1 as parent's left child, 2 right
//   turnedAway node                  an equal key at `node` is turned away
//   notMade                          no node could be made for the key
//   swapped    node                  the node's two children change places
//   climbing   node                  the climb back up reaches `node`
//   rotated    lowered lifted        a rotation lifted `lifted` into the
//                                    place of `lowered`
//   stored     node value            the node's height or factor is now
//                                    `value`
#pragma once

#include <cstddef>
#include <cstdint>

#if defined(__wasi__)
#include <wasi/api.h>
#endif

namespace tk::trace {

enum class Event : std::int32_t {
  key = 1,
  pass,
  linked,
  turnedAway,
  notMade,
  swapped,
  climbing,
  rotated,
  stored,
};

// Sides of a linked node.
enum class Side : std::int32_t { asRoot, asLeft, asRight };

#if defined(__wasi__)
inline constexpr bool compiled = true;

namespace detail {
// The words not yet written to descriptor 3. Written whole events at a time,
// when the room runs short and when the program ends.
class Sink {
public:
  static constexpr std::size_t room = 1 << 14;
  static constexpr std::size_t longestEvent = 5;

  constexpr Sink() = default;
  Sink(const Sink&) = delete;
  Sink& operator=(const Sink&) = delete;
  ~Sink() { flush(); }

  bool on() {
    if (state_ == 0) state_ = writes(nullptr, 0) ? 1 : -1;
    return state_ > 0;
  }
  template <class... Words> void put(Words... words) {
    if (len_ + longestEvent > room) flush();
    ((words_[len_++] = static_cast<std::int32_t>(words)), ...);
  }

private:
  void flush() {
    if (len_ == 0) return;
    const auto* at = reinterpret_cast<const std::uint8_t*>(words_);
    std::size_t left = len_ * sizeof words_[0];
    len_ = 0;
    while (left > 0) {
      __wasi_ciovec_t piece{at, left};
      __wasi_size_t done = 0;
      if (__wasi_fd_write(3, &piece, 1, &done) != __WASI_ERRNO_SUCCESS || done == 0) {
        state_ = -1;
        return;
      }
      at += done;
      left -= done;
    }
  }
  static bool writes(const std::uint8_t* at, std::size_t length) {
    __wasi_ciovec_t piece{at, length};
    __wasi_size_t done = 0;
    return __wasi_fd_write(3, &piece, 1, &done) == __WASI_ERRNO_SUCCESS;
  }

  std::int32_t words_[room] = {};
  std::size_t len_ = 0;
  int state_ = 0; // 0 not asked yet, 1 tracing, -1 not tracing
};

inline Sink sink;
} // namespace detail

// Whether this run traces.
inline bool on() { return detail::sink.on(); }

// Adds one event with its words to the trace; only while on().
template <class... Words> void record(Event event, Words... words) {
  detail::sink.put(event, words...);
}

// The word that names a node.
inline std::int32_t node(const void* n) {
  return static_cast<std::int32_t>(reinterpret_cast<std::uintptr_t>(n));
}
#else
inline constexpr bool compiled = false;
constexpr bool on() { return false; }
template <class... Words> void record(Event, Words...) {}
inline std::int32_t node(const void*) { return 0; }
#endif

// What a routine that traces its steps takes when the run does not trace:
// every step is nothing.
template <class N> struct Untraced {
  static void passBy(N**) {}
  auto passing() { return passBy; }
  void linkedAt(N**) {}
  void turnedAway() {}
  void swappedAt(N*) {}
  void below(N*) {}
};

// One insertion into a plain search tree, as bst.hpp takes it: the nodes its
// key meets on the way down, then where it ends.
template <class N> class Insertion {
public:
  explicit Insertion(std::int32_t key) { record(Event::key, key); }
  // What emptyLinkFor calls with the link of every node it compares the key
  // with.
  auto passing() {
    return [this](N** met) {
      last_ = *met;
      record(Event::pass, node(last_));
    };
  }
  // The key's node has just been stored in `slot` (nullptr when it could not
  // be made), below the last node met.
  void linkedAt(N** slot) {
    if (*slot == nullptr)
      record(Event::notMade);
    else
      record(Event::linked, node(*slot), node(last_), sideOf(slot), (*slot)->key);
  }
  // The last node met holds the key, and the key is turned away.
  void turnedAway() { record(Event::turnedAway, node(last_)); }
  // The filling insertion swapped the children of `n` on its way down.
  void swappedAt(N* n) {
    last_ = n;
    record(Event::swapped, node(n));
  }
  // The filling insertion goes below `n` without comparing.
  void below(N* n) { last_ = n; }

private:
  Side sideOf(N** slot) const {
    if (last_ == nullptr) return Side::asRoot;
    return slot == &last_->left ? Side::asLeft : Side::asRight;
  }
  N* last_ = nullptr;
};

// The observer of an AVL insertion (avl_steps.hpp) that reports its steps:
// the path down, the link that took the new node, each node the climb
// reaches, each rotation and each height or factor stored.
struct AvlSteps {
  template <class N> static void path(N** const* links, int depth) {
    for (int i = 0; i < depth; ++i) record(Event::pass, node(*links[i]));
    above = depth > 0 ? *links[depth - 1] : nullptr;
  }
  template <class N> static void linked(N** slot) {
    const N* parent = static_cast<const N*>(above);
    if (*slot == nullptr)
      record(Event::notMade);
    else
      record(Event::linked, node(*slot), node(parent),
             parent == nullptr       ? Side::asRoot
             : slot == &parent->left ? Side::asLeft
                                     : Side::asRight,
             (*slot)->key);
    if (*slot != nullptr) stored(*slot); // what the new node was made with
  }
  template <class N> static void climbing(N** link) { record(Event::climbing, node(*link)); }
  template <class Moved> static void rotated(Moved moved) {
    record(Event::rotated, node(moved.lowered), node(moved.lifted));
  }
  template <class N> static void stored(const N* n) {
    if constexpr (requires { n->height; })
      record(Event::stored, node(n), n->height);
    else
      record(Event::stored, node(n), n->balance);
  }

private:
  // The last node the key was compared with.
  static inline const void* above = nullptr;
};

} // namespace tk::trace
