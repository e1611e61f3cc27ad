// Start-up of a program and the common reaction to memory exhaustion.
#pragma once

#include "io.hpp"

#if !defined(_WIN32) && !defined(__wasi__)
#include <csignal>
#endif

namespace tk {

// Every program calls this first. Output that cannot be written ends the run
// with status 1 (see Output): a reader that goes away, or a file that reaches
// the size limit of the process, must show up as a failed write, not as death
// by SIGPIPE or SIGXFSZ. Windows and WebAssembly (WASI) have no such signals.
inline void prepareProcess() {
#if !defined(_WIN32) && !defined(__wasi__)
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

// The common reaction to a failed allocation.
[[noreturn]] inline void outOfMemory() {
  out.put("Greska pri alociranju memorije\n");
  exitWith(1);
}

} // namespace tk
