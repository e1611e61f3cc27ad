// Fuzz target: the plain search tree (toolkit/bst.hpp), its walks
// (walks.hpp) and its drawings (display.hpp) against recursive references.
//
// The keys go into a tree by one insertion: an equal-key policy in either
// calling form, or the filling insertion; some makes may fail, which leaves
// the key out. The tree must have the shape of the reference tree built
// recursively beside it. Then every walk must meet the nodes the recursive
// walk meets, in the same order: counts, sums, pre-, in- and post-order, the
// bottom-up fold, the count that stops at a key, the search, the drawing order
// and both drawings. The drawings borrow links of the tree and must give
// every one back, and the release must hand over every node, in post-order,
// with both links empty.
//
// Input: the first byte picks the insertion, which makes fail and the depth
// the drawing starts at; the second gives a key to stop at and the margin of
// the spaced drawing; the rest are keys (fuzz::keys in harness.hpp).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "harness.hpp"
#include "toolkit/bst.hpp"
#include "toolkit/display.hpp"
#include "toolkit/walks.hpp"

namespace {

// A record with its fields in an order of its own and one field the tree
// does not use.
struct Node {
  Node* right;
  std::int64_t spare;
  std::int32_t key;
  Node* left;
};

enum class Insertion { IgnoredLink, IgnoredRoot, RightLink, RightRoot, LeftLink, LeftRoot, Fill };

// The reference tree, built by recursion.
struct Ref {
  std::int32_t key;
  std::unique_ptr<Ref> left, right;
};
using RefLink = std::unique_ptr<Ref>;

RefLink leaf(std::int32_t key) { return RefLink(new Ref{key, nullptr, nullptr}); }

// Inserts under an equal-key policy ('i'gnored, 'r'ight, 'l'eft); false when
// the key is turned away.
bool insertRef(RefLink& t, std::int32_t key, char policy, bool made) {
  if (!t) {
    if (made) t = leaf(key);
    return true;
  }
  if (key < t->key) return insertRef(t->left, key, policy, made);
  if (key > t->key) return insertRef(t->right, key, policy, made);
  if (policy == 'i') return false;
  return insertRef(policy == 'r' ? t->right : t->left, key, policy, made);
}

// Braun insertion: swap the children, go on into the new left one.
void braun(RefLink& t, std::int32_t key, bool made) {
  if (!t) {
    if (made) t = leaf(key);
    return;
  }
  std::swap(t->left, t->right);
  braun(t->left, key, made);
}

// The filling insertion: the root, its left child, its right child, then in
// Braun order below the root.
void fillRef(RefLink& root, std::int32_t key, bool made) {
  if (!root)
    braun(root, key, made);
  else if (!root->left)
    braun(root->left, key, made);
  else if (!root->right)
    braun(root->right, key, made);
  else
    braun(root, key, made);
}

// Empty when the tree has the shape and keys of the reference; otherwise
// what differs, and where ("LR": the right child of the root's left child).
std::string shapeDifference(const Node* n, const Ref* r) {
  if (n == nullptr && r == nullptr) return "";
  if (n == nullptr || r == nullptr)
    return std::string(n ? "a node" : "nothing") + " instead of " + (r ? "a node" : "nothing");
  if (n->key != r->key)
    return "key " + std::to_string(n->key) + " instead of " + std::to_string(r->key);
  if (n->spare != 0) return "the field the tree does not use was changed";
  std::string d = shapeDifference(n->left, r->left.get());
  if (!d.empty()) return "L" + d;
  d = shapeDifference(n->right, r->right.get());
  return d.empty() ? d : "R" + d;
}

void sameShape(const Node* n, const RefLink& r, const char* when) {
  const std::string d = shapeDifference(n, r.get());
  if (!d.empty()) fuzz::fail("%s, below the root: %s", when, d.c_str());
}

// Recursive walks of the tree itself.
void pre(Node* n, std::vector<Node*>& v) {
  if (!n) return;
  v.push_back(n);
  pre(n->left, v);
  pre(n->right, v);
}
void in(Node* n, std::vector<Node*>& v) {
  if (!n) return;
  in(n->left, v);
  v.push_back(n);
  in(n->right, v);
}
void post(Node* n, std::vector<Node*>& v) {
  if (!n) return;
  post(n->left, v);
  post(n->right, v);
  v.push_back(n);
}
std::int64_t count(const Node* n) { return n ? 1 + count(n->left) + count(n->right) : 0; }
std::int64_t sum(const Node* n) { return n ? n->key + sum(n->left) + sum(n->right) : 0; }
std::int64_t countAvoidingRef(const Node* n, std::int32_t stop) {
  if (!n || n->key == stop) return 0;
  return 1 + countAvoidingRef(n->left, stop) + countAvoidingRef(n->right, stop);
}
const Node* findRef(const Node* n, std::int32_t key) {
  if (!n || n->key == key) return n;
  return findRef(key < n->key ? n->left : n->right, key);
}

// Size and height of each subtree, as the fold gives them: one word, as the
// fold's values must be.
struct Measure {
  std::int32_t size;
  std::int32_t height;
  bool operator==(const Measure&) const = default;
};
Measure measureRef(const Node* n, std::unordered_map<const Node*, Measure>& all) {
  if (!n) return {0, -1};
  const Measure l = measureRef(n->left, all), r = measureRef(n->right, all);
  return all[n] = {l.size + r.size + 1, 1 + std::max(l.height, r.height)};
}

// One step of the drawing order: a node, or an empty link (nullptr), and its level.
using Event = std::pair<const Node*, std::int32_t>;
void drawingRef(const Node* n, std::int32_t level, std::vector<Event>& v) {
  if (!n) {
    v.emplace_back(nullptr, level);
    return;
  }
  drawingRef(n->right, level + 1, v);
  v.emplace_back(n, level);
  drawingRef(n->left, level + 1, v);
}

void sameNodes(const std::vector<Node*>& got, const std::vector<Node*>& expected,
               const char* walk) {
  if (got.size() != expected.size())
    fuzz::fail("%s met %zu nodes instead of %zu", walk, got.size(), expected.size());
  for (std::size_t i = 0; i < got.size(); ++i)
    if (got[i] != expected[i])
      fuzz::fail("%s: node %zu is key %d instead of key %d", walk, i, got[i]->key,
                 expected[i]->key);
}

std::string captured(fuzz::Capture& capture) {
  tk::out.flush();
  fuzz::capture = nullptr;
  return std::move(capture.text);
}

void checkWalks(Node*& root, const RefLink& ref, std::int32_t stop, std::int32_t depth,
                std::int32_t margin) {
  std::vector<Node*> preorder, inorder, postorder;
  pre(root, preorder);
  in(root, inorder);
  post(root, postorder);
  const std::size_t n = preorder.size();

  std::vector<Node*> got;
  tk::inOrder(root, [&](Node* x) { got.push_back(x); });
  sameNodes(got, inorder, "inOrder");
  got.clear();
  tk::preOrder(root, [&](Node* x) { got.push_back(x); });
  sameNodes(got, preorder, "preOrder");
  got.clear();
  tk::postOrder(root, [&](Node* x) { got.push_back(x); });
  sameNodes(got, postorder, "postOrder");

  // Counts and sums of the whole tree and of up to 64 subtrees, with the
  // count that stops at a key, the search and the fold.
  std::vector<std::int32_t> keys = {stop};
  const std::size_t stride = std::max<std::size_t>(1, n / 64);
  for (std::size_t i = 0; i < n; i += stride) {
    const Node* x = preorder[i];
    keys.push_back(x->key);
    if (tk::countNodes(x) != count(x)) fuzz::fail("countNodes wrong below key %d", x->key);
    if (tk::sumKeys(x) != sum(x)) fuzz::fail("sumKeys wrong below key %d", x->key);
  }
  if (tk::countNodes(root) != count(root) || tk::sumKeys(root) != sum(root))
    fuzz::fail("countNodes or sumKeys wrong for the whole tree");
  for (std::int32_t key : keys) {
    if (tk::countAvoiding(root, key) != countAvoidingRef(root, key))
      fuzz::fail("countAvoiding(root, %d) is %lld instead of %lld", key,
                 (long long)tk::countAvoiding(root, key), (long long)countAvoidingRef(root, key));
    if (tk::findKey(root, key) != findRef(root, key)) fuzz::fail("findKey(%d) wrong", key);
  }
  std::unordered_map<const Node*, Measure> measures;
  const Measure whole = measureRef(root, measures);
  got.clear();
  const Measure folded =
      tk::foldPostOrder(root, Measure{0, -1}, [&](Node* x, Measure l, Measure r) {
        got.push_back(x);
        if (!(l == (x->left ? measures[x->left] : Measure{0, -1})) ||
            !(r == (x->right ? measures[x->right] : Measure{0, -1})))
          fuzz::fail("foldPostOrder gave key %d the wrong values of its subtrees", x->key);
        return Measure{l.size + r.size + 1, 1 + std::max(l.height, r.height)};
      });
  sameNodes(got, postorder, "foldPostOrder");
  if (!(folded == whole)) fuzz::fail("foldPostOrder's result is wrong");

  // The drawing order, and the tree as it was afterwards.
  std::vector<Event> events, expected;
  drawingRef(root, 0, expected);
  tk::drawingOrder(
      root, [&](std::int32_t level) { events.emplace_back(nullptr, level); },
      [&](const Node* x, std::int32_t level) { events.emplace_back(x, level); });
  if (events != expected) fuzz::fail("drawingOrder: the steps differ");
  sameShape(root, ref, "after drawingOrder");

  // The drawings print one line per step, as long as its level: a deep tree
  // is left to the walks above.
  std::int64_t width = 0;
  for (const Event& e : expected) width += e.second + 1;
  if (width <= (std::int64_t{1} << 18)) {
    std::string tabs, spaced;
    for (const Event& e : expected) {
      tabs.append(static_cast<std::size_t>(depth + e.second), '\t');
      tabs += e.first ? std::to_string(e.first->key) + " " : "~\n";
      spaced += "\n" + std::string(static_cast<std::size_t>(margin + 5 * e.second), ' ');
      spaced += e.first ? std::to_string(e.first->key) + " " : "~";
    }
    fuzz::Capture capture;
    tk::out.flush();
    fuzz::capture = &capture;
    tk::drawSideways(
        root, depth, [](std::int32_t d) { tk::out.repeat('\t', d); },
        [](std::int32_t key) { tk::out.print(key, ' '); });
    fuzz::expectText(captured(capture), tabs, "drawSideways");
    sameShape(root, ref, "after drawSideways");
    fuzz::capture = &capture;
    tk::drawSidewaysSpaced(root, margin);
    fuzz::expectText(captured(capture), spaced, "drawSidewaysSpaced");
    sameShape(root, ref, "after drawSidewaysSpaced");
  }

  // The release: every node, in post-order, with both links empty.
  got.clear();
  tk::releaseTree(&root, [&](Node* x) {
    if (x->left != nullptr || x->right != nullptr)
      fuzz::fail("releaseTree handed over key %d with a link", x->key);
    got.push_back(x);
  });
  sameNodes(got, postorder, "releaseTree");
  if (root != nullptr) fuzz::fail("releaseTree left the root link set");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const auto insertion = static_cast<Insertion>(std::min(data[0] & 7, 6));
  // Make number k fails when k is a multiple of `fails`, or when it is the
  // first and only the first is to fail; failing gives nullptr, and the key
  // is left out.
  static constexpr unsigned failEvery[] = {0, 0, 2, 3, 5, 7, 0, 1};
  const unsigned fails = failEvery[data[0] >> 3 & 7];
  const bool firstFails = (data[0] >> 3 & 7) == 6;
  const std::int32_t depth = data[0] >> 6;
  const std::int32_t stop = static_cast<std::int8_t>(data[1]);
  const std::int32_t margin = data[1] % 11;

  const std::vector<std::int32_t> keys = fuzz::keys(data + 2, size - 2);

  std::vector<Node> pool(keys.size());
  std::size_t makes = 0, expectedMakes = 0;
  auto made = [&](std::size_t k) {
    return !(firstFails && k == 1) && (fails == 0 || k % fails != 0);
  };
  auto make = [&](std::int32_t key) -> Node* {
    ++makes;
    if (!made(makes)) return nullptr;
    Node* n = tk::initLeaf(&pool[makes - 1], key);
    if (n != &pool[makes - 1] || n->key != key || n->left || n->right || n->spare)
      fuzz::fail("initLeaf did not make a leaf of key %d", key);
    return n;
  };

  Node* root = nullptr;
  RefLink ref;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::int32_t key = keys[i];
    const bool willBeMade = made(expectedMakes + 1);
    bool attempted = true;
    switch (insertion) {
    case Insertion::IgnoredLink:
      tk::insertAt<tk::Equal::Ignored>(&root, key, make);
      attempted = insertRef(ref, key, 'i', willBeMade);
      break;
    case Insertion::IgnoredRoot:
      root = tk::insertInto<tk::Equal::Ignored>(root, key, make);
      attempted = insertRef(ref, key, 'i', willBeMade);
      break;
    case Insertion::RightLink:
      tk::insertAt<tk::Equal::Right>(&root, key, make);
      insertRef(ref, key, 'r', willBeMade);
      break;
    case Insertion::RightRoot:
      root = tk::insertInto<tk::Equal::Right>(root, key, make);
      insertRef(ref, key, 'r', willBeMade);
      break;
    case Insertion::LeftLink:
      tk::insertAt<tk::Equal::Left>(&root, key, make);
      insertRef(ref, key, 'l', willBeMade);
      break;
    case Insertion::LeftRoot:
      root = tk::insertInto<tk::Equal::Left>(root, key, make);
      insertRef(ref, key, 'l', willBeMade);
      break;
    case Insertion::Fill:
      tk::fillAt(&root, key, make);
      fillRef(ref, key, willBeMade);
      break;
    }
    if (attempted) ++expectedMakes;
    if (makes != expectedMakes)
      fuzz::fail("key %zu (%d): %zu nodes made where %zu were asked for", i, key, makes,
                 expectedMakes);
  }
  sameShape(root, ref, "after the insertions");
  checkWalks(root, ref, stop, depth, margin);
  return 0;
}
