// What the fuzz targets share: reporting a mismatch, and standard input and
// output served and captured in the process itself.
//
// The targets are linked with -Wl,--wrap=read,--wrap=write,--wrap=poll, so the
// toolkit's system calls on descriptors 0 and 1 come here while a target has a
// Feed or a Capture open, and go to the system otherwise. The fuzzer's own
// input and output never pass through them: it uses its own runtime, linked
// apart.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/types.h>
#include <vector>

extern "C" ssize_t __real_read(int fd, void* buf, std::size_t n);
extern "C" ssize_t __real_write(int fd, const void* buf, std::size_t n);
extern "C" int __real_poll(pollfd* fds, nfds_t n, int timeout);

namespace fuzz {

// Describes a mismatch on the error stream and stops the run: the fuzzer keeps
// the input as a finding.
[[noreturn, gnu::format(printf, 1, 2)]] inline void fail(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::fputs("\nMISMATCH: ", stderr);
  std::vfprintf(stderr, format, args);
  std::fputs("\n", stderr);
  va_end(args);
  std::abort();
}

inline void expectText(const std::string& got, const std::string& expected, const char* what) {
  if (got == expected) return;
  std::size_t at = 0;
  while (at < got.size() && at < expected.size() && got[at] == expected[at]) ++at;
  fail("%s: %zu bytes where %zu were expected, first difference at byte %zu", what, got.size(),
       expected.size(), at);
}

// Keys made of fuzz input: one byte each, a small signed number, so that
// repeats and sorted runs are common, or after the byte 0x80 the four bytes of
// any 32-bit key.
inline std::vector<std::int32_t> keys(const std::uint8_t* data, std::size_t size) {
  std::vector<std::int32_t> keys;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0x80 && i + 4 < size) {
      std::uint32_t k;
      std::memcpy(&k, data + i + 1, sizeof k);
      keys.push_back(static_cast<std::int32_t>(k));
      i += 4;
    } else {
      keys.push_back(static_cast<std::int8_t>(data[i]));
    }
  }
  return keys;
}

// Every other call on a descriptor failing first, with `error` as errno:
// EINTR (a signal came) or EAGAIN (the descriptor does not block and is not
// ready yet; a poll for it then finds it ready, and must come before the
// descriptor is used again).
struct Disturbance {
  int error = 0;
  bool flip = false;
  bool mustWait = false;

  // Whether this call fails first, setting errno.
  bool now(int fd) {
    if (mustWait) fail("descriptor %d was used again before a poll found it ready", fd);
    if (error == 0) return false;
    flip = !flip;
    if (!flip) return false;
    errno = error;
    mustWait = error == EAGAIN;
    return true;
  }
};

// Standard input served from memory, no further than `limit` allows: the
// bytes before it are handed out at most `chunk` at a time, the end of input
// only when `limit` is past the last byte. A read that asks for anything
// beyond the limit means that the reader wants more than it needs, which in a
// pipe that stays open would wait for ever: that is reported at once.
struct Feed {
  const std::uint8_t* text = nullptr;
  std::size_t size = 0;
  std::size_t limit = 0;  // bytes that may be handed out; size + 1 allows the end
  std::size_t served = 0; // bytes handed out so far
  bool endSeen = false;
  std::size_t chunk = 1;
  Disturbance disturb;

  // How far the reader has looked: the bytes handed out, and one more for
  // the end of input once that has been seen.
  std::size_t lookedAt() const { return served + (endSeen ? 1 : 0); }
};

// Standard output collected in memory: every other write takes at most
// `chunk` bytes.
struct Capture {
  std::string text;
  std::size_t chunk = static_cast<std::size_t>(-1);
  bool cut = false;
  Disturbance disturb;
};

inline Feed* feed = nullptr;
inline Capture* capture = nullptr;

} // namespace fuzz

extern "C" ssize_t __wrap_read(int fd, void* buf, std::size_t n) {
  fuzz::Feed* f = fuzz::feed;
  if (fd != 0 || f == nullptr) return __real_read(fd, buf, n);
  if (n == 0) fuzz::fail("the reader asked for no bytes, which reads as the end of input");
  if (f->disturb.now(fd)) return -1;
  const std::size_t ready = std::min(f->limit, f->size);
  if (f->served < ready) {
    const std::size_t k = std::min({n, ready - f->served, f->chunk});
    std::memcpy(buf, f->text + f->served, k);
    f->served += k;
    return static_cast<ssize_t>(k);
  }
  if (f->limit > f->size) {
    f->endSeen = true;
    return 0;
  }
  fuzz::fail("the reader asked for byte %zu, which the read in progress does not need", f->served);
}

extern "C" ssize_t __wrap_write(int fd, const void* buf, std::size_t n) {
  fuzz::Capture* c = fuzz::capture;
  if (fd != 1 || c == nullptr) return __real_write(fd, buf, n);
  if (c->disturb.now(fd)) return -1;
  c->cut = !c->cut;
  const std::size_t k = c->cut ? std::min(n, c->chunk) : n;
  c->text.append(static_cast<const char*>(buf), k);
  return static_cast<ssize_t>(k);
}

extern "C" int __wrap_poll(pollfd* fds, nfds_t n, int timeout) {
  const bool served = n == 1 && ((fds->fd == 0 && fuzz::feed != nullptr) ||
                                 (fds->fd == 1 && fuzz::capture != nullptr));
  if (!served) return __real_poll(fds, n, timeout);
  const short wanted = fds->fd == 0 ? POLLIN : POLLOUT;
  if ((fds->events & wanted) == 0)
    fuzz::fail("a poll of descriptor %d for the wrong event", fds->fd);
  (fds->fd == 0 ? fuzz::feed->disturb : fuzz::capture->disturb).mustWait = false;
  fds->revents = wanted;
  return 1;
}
