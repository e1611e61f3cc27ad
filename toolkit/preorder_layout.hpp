// Lays a plain search tree out in memory in pre-order: the records trade
// places so that a pre-order walk meets them at ascending addresses, each
// node's left child (or, without one, its right child) right after it. The
// tree keeps its shape, its keys and its root link; every node keeps its
// record, only moved. A program whose walks go over the whole tree again and
// again then makes each of those visits with the next record in memory, which
// the processor has fetched before it is asked for, in place of a record
// anywhere in the heap.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>

#include "bst.hpp"
#include "memory.hpp"
#include "walk_stack.hpp"
#include "walks.hpp"

namespace tk {

// `policy` is the one the tree was built under: a node is found again by the
// comparisons that inserted it. The walk keeps the places the records hold,
// one pointer per node, until it ends.
template <Equal policy, TreeRecord N> void layOutPreOrder(N** root) {
  Table<N*> places;
  if (!places.reserve(static_cast<std::size_t>(countNodes(*root)))) outOfMemory();
  preOrder(*root, [&](N* n) { places.push(n); });
  std::sort(places.begin(), places.end(), std::less<N*>{});

  // The link by which the tree reaches `y`: the way down that inserted it.
  auto linkTo = [root](const N* y) {
    N** link = root;
    while (*link != y) {
      const N* n = *link;
      const bool left = policy == Equal::Left ? y->key <= n->key : y->key < n->key;
      link = left ? &(*link)->left : &(*link)->right;
    }
    return link;
  };

  // Pre-order over links: the k-th node met moves to the k-th place, trading
  // with the node there, which the walk has not met yet. Links of nodes
  // already placed wait for their right subtrees; those records do not move
  // again.
  typename WalkStack<N**>::Local local;
  WalkStack<N**> rightLinks(local);
  std::size_t k = 0;
  N** link = root;
  for (;;) {
    while (N* x = *link) {
      N* place = places[k++];
      if (x != place) {
        N** toOther = linkTo(place);
        // The node in the place may be x's own child: its link moves with x.
        if (toOther == &x->left)
          toOther = &place->left;
        else if (toOther == &x->right)
          toOther = &place->right;
        const N moved = *x;
        *x = *place;
        *place = moved;
        *link = place;
        *toOther = x;
      }
      if (place->right != nullptr) rightLinks.push(&place->right);
      link = &place->left;
    }
    if (rightLinks.empty()) return;
    link = rightLinks.pop();
  }
}

} // namespace tk
