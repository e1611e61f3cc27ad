// Start-up of a program and the common reaction to memory exhaustion.
#pragma once

#include "io.hpp"

#if !defined(_WIN32) && !defined(__wasi__)
#include <csignal>
#endif

namespace tk {

// Every program calls this first. Output that cannot be written ends the run
// with status 1 (see Output): a reader that goes away must show up as a failed
// write, not as death by SIGPIPE. Windows and WebAssembly (WASI) have no such
// signal.
inline void prepareProcess() {
#if !defined(_WIN32) && !defined(__wasi__)
  std::signal(SIGPIPE, SIG_IGN);
#endif
}

// The common reaction to a failed allocation.
[[noreturn]] inline void outOfMemory() {
  out.put("Greska pri alociranju memorije\n");
  exitWith(1);
}

} // namespace tk
