#include <gtest/gtest.h>

#include "toolkit/process.hpp"

int main(int argc, char** argv) {
  // Deep-chain tests recurse once per node, as the programs do.
  tk::prepareProcess(argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
