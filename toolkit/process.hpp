// Start-up and shutdown of a program: room for deep recursion, no death by
// SIGPIPE, and the common reaction to memory exhaustion.
#pragma once

#include "io.hpp"

#if !defined(_WIN32)
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace tk {

// Unbalanced trees built from sorted input are as deep as they are large, and
// the tree routines recurse once per level. Every program calls this first:
// it raises the stack limit to 4 GiB (or to the hard limit, if lower) and, if
// that changed the limit, starts the same program image again, since the
// stack's room is laid out when a program starts. Pages are only taken as the
// recursion reaches them. Windows builds get their stack reserve at link time.
inline void prepareProcess([[maybe_unused]] char** argv = nullptr) {
#if !defined(_WIN32)
  std::signal(SIGPIPE, SIG_IGN);
  constexpr rlim_t wanted = rlim_t{4} << 30;
  rlimit lim{};
  if (getrlimit(RLIMIT_STACK, &lim) != 0) return;
  if (lim.rlim_cur == RLIM_INFINITY || lim.rlim_cur >= wanted) return;
  rlim_t target = wanted;
  if (lim.rlim_max != RLIM_INFINITY && lim.rlim_max < target) target = lim.rlim_max;
  if (target <= lim.rlim_cur) return;
  lim.rlim_cur = target;
  if (setrlimit(RLIMIT_STACK, &lim) != 0) return;
  static char self[] = "/proc/self/exe";
  char* fallback[] = {self, nullptr};
  execv(self, argv != nullptr ? argv : fallback);
  // The image could not be started again: go on with the stack we have.
#endif
}

// The common reaction to a failed allocation.
[[noreturn]] inline void outOfMemory() {
  out.put("Greska pri alociranju memorije\n");
  exitWith(1);
}

} // namespace tk
