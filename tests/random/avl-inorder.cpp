// avl-inorder against a sorted list of the distinct measurements.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "../support/measurement_lists.hpp"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  return randomized::compareWithModel(
      argv[1], "avl-inorder", 250, 3000, [](const std::vector<std::int32_t>& xs) {
        std::string out;
        for (std::int32_t x : std::set<std::int32_t>(xs.begin(), xs.end()))
          out += std::to_string(x) + " ";
        return out + "\n";
      });
}
