// The input and output floor of nearest-descent: reads the same zero-terminated
// list through the same input and output layer and prints each number in the
// same format, with no tree.
#include <cstdint>

#include "toolkit/lists.hpp"
#include "toolkit/process.hpp"

int main() {
  tk::prepareProcess();
  tk::readZeroTerminatedList([](std::int32_t x) { tk::out.print(x, "  "); });
  tk::out.put('\n');
  return 0;
}
