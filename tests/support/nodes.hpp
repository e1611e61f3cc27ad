// A store of tree records for the tests and the programs that drive the toolkit.
#pragma once

#include <cstdint>
#include <deque>

namespace fixture {

// Records owned by a test, made zeroed and freed at its end; they never move.
// `made()` counts them.
template <class N> class Nodes {
public:
  N* tryAllocate() { return &store_.emplace_back(); }
  // A new leaf: the key, both links empty, every other field zero.
  N* leaf(std::int32_t key) {
    N* n = tryAllocate();
    n->key = key;
    return n;
  }
  auto maker() {
    return [this](std::int32_t key) { return leaf(key); };
  }
  std::size_t made() const { return store_.size(); }

private:
  std::deque<N> store_;
};

} // namespace fixture
