// nearest-list against a brute-force answer on random lists: for each
// measurement, the nearest earlier one, the smaller of two equally near.
#include <cstdlib>

#include "measure_lists.hpp"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  return randomized::forRandomLists(
      300, 60, [&](auto seed, const std::vector<std::int32_t>& list, const std::string& input) {
        std::string expected;
        for (std::size_t i = 0; i < list.size(); ++i) {
          std::int64_t best = -1, answer = 0;
          for (std::size_t j = 0; j < i; ++j) {
            std::int64_t d = std::llabs(std::int64_t{list[i]} - list[j]);
            if (best < 0 || d < best || (d == best && list[j] < answer)) {
              best = d;
              answer = list[j];
            }
          }
          expected += std::to_string(answer) + " ";
        }
        return randomized::check(argv[1], "nearest-list", seed, input, expected);
      });
}
