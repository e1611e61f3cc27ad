// Reading the two input shapes: a count-prefixed list and a zero-terminated
// list. A list ends early at the first read that fails, and the program then
// goes on as if the list had been written that short.
#pragma once

#include <cstdint>

#include "io.hpp"

namespace tk {

// Reads a count-prefixed list with "%d", handing each key to `take`. Gives the
// count the list turned out to have: the count read (zero or negative counts
// included), or the number of keys read when input ended before the count was
// reached, or 0 when there was no count at all.
template <class Take> std::int32_t readCountedList(Take&& take) {
  std::int32_t count = 0;
  if (!in.readInt(count)) return 0;
  for (std::int32_t read = 0; read < count; ++read) {
    std::int32_t key;
    if (!in.readInt(key)) return read;
    take(key);
  }
  return count;
}

// Reads a zero-terminated list with "%d", handing each number before the
// first 0 to `take`; a failed read ends the list as a 0 would.
template <class Take> void readZeroTerminatedList(Take&& take) {
  std::int32_t value;
  while (in.readInt(value) && value != 0) take(value);
}

} // namespace tk
