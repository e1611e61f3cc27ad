// nearest-traverse against a brute-force scan of the earlier measurements.
#include <cstdint>
#include <string>
#include <vector>

#include "../support/measurement_lists.hpp"

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  return randomized::compareWithModel(
      argv[1], "nearest-traverse", 250, 400, [](const std::vector<std::int32_t>& xs) {
        std::string out;
        for (std::size_t i = 0; i < xs.size(); ++i) {
          // The nearest earlier value; of two equally near, the smaller.
          bool found = false;
          std::int64_t best = 0, bestDistance = 0;
          for (std::size_t j = 0; j < i; ++j) {
            std::int64_t d = std::int64_t{xs[j]} - xs[i];
            if (d < 0) d = -d;
            if (!found || d < bestDistance || (d == bestDistance && xs[j] < best)) {
              found = true;
              best = xs[j];
              bestDistance = d;
            }
          }
          out += std::to_string(best) + " ";
        }
        return out + "\n";
      });
}
