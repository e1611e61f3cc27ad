// unique-five against a brute-force answer on random lists: the first five
// distinct measurements, in the order of their first occurrence.
#include <algorithm>

#include "measure_lists.hpp"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  return randomized::forRandomLists(
      300, 40, [&](auto seed, const std::vector<std::int32_t>& list, const std::string& input) {
        std::vector<std::int32_t> distinct;
        for (auto v : list)
          if (std::find(distinct.begin(), distinct.end(), v) == distinct.end())
            distinct.push_back(v);
        std::string expected = list.empty() ? "\n" : "";
        for (std::size_t i = 0; i < distinct.size() && i < 5; ++i)
          expected += std::to_string(distinct[i]) + " ";
        return randomized::check(argv[1], "unique-five", seed, input, expected);
      });
}
