// avl-show, avl-show-extremes and avl-silent against the reference AVL tree
// on random lists: the drawing of the reference tree, and for
// avl-show-extremes the reference root after every measurement with the
// nearest earlier root key by brute force.
#include <cstdlib>

#include "measure_lists.hpp"

namespace {

void draw(const measure::ShapeNode* n, int depth, const char* keyEnd, std::string& out) {
  if (n == nullptr) {
    out += std::string(static_cast<std::size_t>(depth), '\t') + "~\n";
    return;
  }
  draw(n->right.get(), depth + 1, keyEnd, out);
  out += std::string(static_cast<std::size_t>(depth), '\t') + std::to_string(n->key) + keyEnd;
  draw(n->left.get(), depth + 1, keyEnd, out);
}

} // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  return randomized::forRandomLists(
      300, 60, [&](auto seed, const std::vector<std::int32_t>& list, const std::string& input) {
        reference::Avl tree;
        std::vector<std::int32_t> roots;
        for (auto x : list) {
          tree.insert(x);
          roots.push_back(measure::referenceTree(tree)->key);
        }
        auto finished = measure::referenceTree(tree);
        std::string shown, extremes;
        draw(finished.get(), 0, "", shown);
        draw(finished.get(), 0, " ", extremes);
        for (std::size_t i = 0; i < roots.size(); ++i) {
          std::int32_t answer = i == 0 ? 0 : roots[0];
          for (std::size_t j = 0; j < i; ++j)
            if (std::llabs(std::int64_t{roots[j]} - roots[i]) <
                std::llabs(std::int64_t{answer} - roots[i]))
              answer = roots[j];
          extremes += std::to_string(answer) + " ";
        }
        return randomized::check(argv[1], "avl-show", seed, input, shown) &&
               randomized::check(argv[1], "avl-show-extremes", seed, input, extremes) &&
               randomized::check(argv[1], "avl-silent", seed, input, "");
      });
}
