// Fuzz target: the AVL insertion of every measurement program, wired as the
// program's own source wires it (tests/support/avl_programs.hpp), against a
// textbook AVL tree built recursively beside each, on fuzzed key sequences
// with repeats (a repeated key is not inserted again). After every insertion
// the growth report must be
// the change of the reference tree's height; the tree must have the
// reference's shape and keys, with every stored height or balance factor
// exact, after every insertion while it is small (up to 128 nodes), and after
// every 16th and the last one beyond.
//
// Input: keys (fuzz::keys in harness.hpp).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "harness.hpp"
#include "support/avl_programs.hpp"

namespace {

// The reference's own branches are left out of the coverage that steers the
// fuzzer: they would only repeat the toolkit's, and comparing whole trees after
// every insertion is where most of the time goes.
#define UNTRACED __attribute__((no_sanitize("coverage")))

// The reference: each node stores the height of its subtree (a leaf 1).
struct Ref {
  std::int32_t key;
  std::int32_t height;
  std::unique_ptr<Ref> left, right;
};
using RefLink = std::unique_ptr<Ref>;

std::int32_t heightOf(const RefLink& t) { return t ? t->height : 0; }
void renew(Ref& t) { t.height = 1 + std::max(heightOf(t.left), heightOf(t.right)); }

// Lifts the right child into the place of `t`.
void liftRight(RefLink& t) {
  RefLink r = std::move(t->right);
  t->right = std::move(r->left);
  renew(*t);
  r->left = std::move(t);
  renew(*r);
  t = std::move(r);
}
// The mirror of the above.
void liftLeft(RefLink& t) {
  RefLink l = std::move(t->left);
  t->left = std::move(l->right);
  renew(*t);
  l->right = std::move(t);
  renew(*l);
  t = std::move(l);
}

UNTRACED void insert(RefLink& t, std::int32_t key) {
  if (!t) {
    t = RefLink(new Ref{key, 1, nullptr, nullptr});
    return;
  }
  if (key == t->key) return;
  insert(key < t->key ? t->left : t->right, key);
  renew(*t);
  const std::int32_t skew = heightOf(t->right) - heightOf(t->left);
  if (skew < -1) {
    // The left side is two levels taller: the key went below the left child,
    // on its right side or its left.
    if (key > t->left->key) liftRight(t->left);
    liftLeft(t);
  } else if (skew > 1) {
    if (key < t->right->key) liftLeft(t->right);
    liftRight(t);
  }
}

template <class N> std::int32_t stored(const N* n) {
  if constexpr (tk::HeightRecord<N>)
    return n->height;
  else
    return n->balance;
}
// What a node of the reference says the stored value should be.
template <class N> std::int32_t expectedStored(const Ref& r) {
  if constexpr (tk::HeightRecord<N>)
    return r.height;
  else
    return heightOf(r.right) - heightOf(r.left);
}

// Whether the tree has the reference's shape, keys and stored values.
template <class N> UNTRACED bool same(const N* n, const RefLink& r) {
  if (n == nullptr || !r) return n == nullptr && !r;
  return n->key == r->key && stored(n) == expectedStored<N>(*r) && same(n->left, r->left) &&
         same(n->right, r->right);
}

// What differs, and where ("LR": the right child of the root's left child).
template <class N> std::string difference(const N* n, const RefLink& r) {
  if (n == nullptr && !r) return "";
  if (n == nullptr || !r)
    return std::string(n ? "a node" : "nothing") + " instead of " + (r ? "a node" : "nothing");
  if (n->key != r->key)
    return ": key " + std::to_string(n->key) + " instead of " + std::to_string(r->key);
  if (stored(n) != expectedStored<N>(*r))
    return std::string(tk::HeightRecord<N> ? ": stored height " : ": stored factor ") +
           std::to_string(stored(n)) + " instead of " + std::to_string(expectedStored<N>(*r));
  std::string d = difference(n->left, r->left);
  if (!d.empty()) return "L" + d;
  d = difference(n->right, r->right);
  return d.empty() ? d : "R" + d;
}

UNTRACED bool contains(const RefLink& t, std::int32_t key) {
  if (!t) return false;
  return key == t->key || contains(key < t->key ? t->left : t->right, key);
}

// Builds the tree of `keys` with one wiring; a mismatch names the wiring
// by the name of this function's instance.
template <class Wiring> void check(const std::vector<std::int32_t>& keys) {
  const char* name = __PRETTY_FUNCTION__;
  Wiring wiring;
  RefLink ref;
  std::size_t nodes = 0;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::int32_t before = heightOf(ref);
    const bool isNew = !contains(ref, keys[i]);
    const std::int32_t report = wiring.insert(keys[i]);
    insert(ref, keys[i]);
    nodes += isNew ? 1 : 0;
    if (report != heightOf(ref) - before)
      fuzz::fail("%s, insertion %zu (key %d): growth report %d, the height went from %d to %d",
                 name, i + 1, keys[i], report, before, heightOf(ref));
    if ((nodes <= 128 || (i + 1) % 16 == 0 || i + 1 == keys.size()) && !same(wiring.root, ref))
      fuzz::fail("%s, insertion %zu (key %d), below the root %s", name, i + 1, keys[i],
                 difference(wiring.root, ref).c_str());
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::int32_t> keys = fuzz::keys(data, size);
  [&]<class... Wirings>(std::tuple<Wirings...>*) {
    (check<Wirings>(keys), ...);
  }(static_cast<programs::All<std::tuple>*>(nullptr));
  return 0;
}
