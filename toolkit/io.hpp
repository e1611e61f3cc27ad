// Buffered standard input and output for the console programs.
//
// Reads follow C's "%d", "%d " and "%x" conversions: skip white space, take an
// optional sign and digits, and fail at end of input, on text that is not a
// number and on a number outside signed 32 bits. After one failure every later
// read fails too. A read never asks the system for more bytes than it needs to
// finish, so a program fed through a pipe that stays open answers as soon as
// the input it needs has arrived; input that has not arrived yet is waited
// for, also when standard input does not block, and only the true end of the
// input or a failed read ends it. Before input is requested from the system,
// pending output is written, so everything printed so far is visible while the
// program waits.
#pragma once

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#if defined(_WIN32)
#include <io.h>
#else
#include <poll.h>
#include <unistd.h>
#endif

namespace tk {

namespace sys {
#if defined(TK_IN_MEMORY)
// The in-process build of the program fuzz targets: the run's input and output
// are memory that the target serves and collects, and ending the run returns
// to the target instead of ending the process. The target defines these.
long readSome(void* buf, std::size_t n);
long writeSome(const void* buf, std::size_t n);
inline bool readMayRetry(long) { return false; }
inline bool writeMayRetry(long) { return false; }
[[noreturn]] void endRun(int status);
[[noreturn]] inline void quit(int status) { endRun(status); }
[[noreturn]] inline void leave(int status) { endRun(status); }
#elif defined(_WIN32)
inline long readSome(void* buf, std::size_t n) { return _read(0, buf, static_cast<unsigned>(n)); }
inline long writeSome(const void* buf, std::size_t n) {
  return _write(1, buf, static_cast<unsigned>(n));
}
// Whether a read that gave nothing may be tried again.
inline bool readMayRetry(long result) { return result < 0 && errno == EINTR; }
// Whether a write that wrote nothing may be tried again.
inline bool writeMayRetry(long result) { return result < 0 && errno == EINTR; }
#else
inline long readSome(void* buf, std::size_t n) { return ::read(0, buf, n); }
inline long writeSome(const void* buf, std::size_t n) { return ::write(1, buf, n); }
// Whether a read or write on `fd` that moved nothing may be tried again: after
// a signal, or, when the descriptor does not block, once it is ready for
// `event` (poll's POLLIN or POLLOUT).
inline bool mayRetry(long result, int fd, short event) {
  if (result >= 0) return false;
  if (errno == EINTR) return true;
  if (errno != EAGAIN && errno != EWOULDBLOCK) return false;
  pollfd ready{fd, event, 0};
  return ::poll(&ready, 1, -1) >= 0 || errno == EINTR;
}
// A read that gives 0 bytes (the true end) or fails otherwise ends the input.
inline bool readMayRetry(long result) { return mayRetry(result, 0, POLLIN); }
inline bool writeMayRetry(long result) { return mayRetry(result, 1, POLLOUT); }
#endif
#if !defined(TK_IN_MEMORY)
// Ends the process at once, with no exit handlers run.
[[noreturn]] inline void quit(int status) { std::_Exit(status); }
// Ends the process through the exit handlers.
[[noreturn]] inline void leave(int status) { std::exit(status); }
#endif
} // namespace sys

// Standard output through one buffer. Nothing is lost on a short write. A
// write that fails (the reader went away, the disk is full, anything) ends the
// run at once with status 1: nothing more is written or read, and no message
// is given, since standard output is what failed.
class Output {
public:
  void put(char c) {
    if (len_ == sizeof buf_) flush();
    buf_[len_++] = c;
  }
  void put(const char* s) {
    while (*s) put(*s++);
  }
  void put(std::int64_t v) {
    char digits[24];
    int n = 0;
    // Work on the negated value so that the most negative number needs no special case.
    std::int64_t rest = v < 0 ? v : -v;
    do {
      digits[n++] = static_cast<char>('0' - rest % 10);
      rest /= 10;
    } while (rest != 0);
    if (v < 0) put('-');
    while (n > 0) put(digits[--n]);
  }
  void put(std::int32_t v) { put(static_cast<std::int64_t>(v)); }
  // The character `times` times, filled into the buffer a stretch at a time:
  // a drawing of a deep tree is mostly indentation.
  void repeat(char c, std::int64_t times) {
    while (times > 0) {
      if (len_ == sizeof buf_) flush();
      std::size_t room = sizeof buf_ - len_;
      std::size_t k =
          static_cast<std::uint64_t>(times) < room ? static_cast<std::size_t>(times) : room;
      std::memset(buf_ + len_, c, k);
      len_ += k;
      times -= static_cast<std::int64_t>(k);
    }
  }
  template <class... Items> void print(const Items&... items) { (put(items), ...); }

  void flush() {
    std::size_t done = 0;
    while (done < len_) {
      long w = sys::writeSome(buf_ + done, len_ - done);
      if (w > 0)
        done += static_cast<std::size_t>(w);
      else if (!sys::writeMayRetry(w))
        sys::quit(1);
    }
    len_ = 0;
  }
  ~Output() { flush(); }

private:
  char buf_[1 << 16];
  std::size_t len_ = 0;
};

inline Output out;

// Standard input through one buffer, with scanf-like integer conversions.
class Input {
public:
  // "%d": a signed decimal integer after optional white space.
  bool readInt(std::int32_t& v) { return number(v, 10); }
  // "%d ": as "%d", then any white space that follows is consumed as well.
  bool readIntWs(std::int32_t& v) {
    if (!number(v, 10)) return false;
    skipSpace();
    return true;
  }
  // "%x": a hexadecimal integer, with an optional sign and an optional 0x or
  // 0X prefix. Any magnitude that fits 32 bits unsigned is read, negated when
  // signed so, and its 32-bit pattern taken as two's complement: ffffffff is
  // -1, 80000000 is -2147483648. A larger magnitude fails.
  bool readHex(std::int32_t& v) { return number(v, 16); }

  bool failed() const { return failed_; }

private:
  static bool isSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
  }
  static int digitValue(int c, int base) {
    int d = 99;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    return d < base ? d : -1;
  }

  // The byte `ahead` places past the cursor, without consuming it; -1 when
  // input ends before it.
  int peek(std::size_t ahead = 0) {
    while (pos_ + ahead >= len_)
      if (!fetch()) return -1;
    return buf_[pos_ + ahead];
  }
  // Keeps the unconsumed bytes and appends whatever the system has ready.
  bool fetch() {
    if (atEnd_) return false;
    if (pos_ > 0) {
      std::memmove(buf_, buf_ + pos_, len_ - pos_);
      len_ -= pos_;
      pos_ = 0;
    }
    out.flush();
    for (;;) {
      long r = sys::readSome(buf_ + len_, sizeof buf_ - len_);
      if (r > 0) {
        len_ += static_cast<std::size_t>(r);
        return true;
      }
      if (sys::readMayRetry(r)) continue;
      atEnd_ = true;
      return false;
    }
  }
  void skipSpace() {
    while (isSpace(peek())) ++pos_;
  }

  bool number(std::int32_t& v, int base) {
    if (failed_) return false;
    skipSpace();
    bool negative = false;
    int c = peek();
    if (c == '+' || c == '-') {
      negative = c == '-';
      ++pos_;
      c = peek();
    }
    bool sawDigit = false;
    if (base == 16 && c == '0') {
      // "0x" introduces the digits; a lone "0" is the number zero.
      ++pos_;
      sawDigit = true;
      c = peek();
      if ((c == 'x' || c == 'X') && digitValue(peek(1), 16) >= 0) {
        ++pos_;
        c = peek();
      }
    }
    // The magnitude is capped just above the largest one allowed, so that any
    // number of digits can be read without overflow.
    const std::int64_t limit = base == 16 ? 4294967295LL : negative ? 2147483648LL : 2147483647LL;
    std::int64_t magnitude = 0;
    for (int d; (d = digitValue(c, base)) >= 0; c = peek()) {
      sawDigit = true;
      magnitude = magnitude * base + d;
      if (magnitude > limit) magnitude = limit + 1;
      ++pos_;
    }
    if (!sawDigit || magnitude > limit) {
      failed_ = true;
      return false;
    }
    // Modulo 2^32: the identity within signed 32 bits, two's complement beyond.
    v = static_cast<std::int32_t>(static_cast<std::uint32_t>(negative ? -magnitude : magnitude));
    return true;
  }
  // 16 KiB: a few hundred reads for a list of a million numbers, and a
  // buffer that costs little beside a small list's tree.
  unsigned char buf_[1 << 14];
  std::size_t pos_ = 0;
  std::size_t len_ = 0;
  bool atEnd_ = false;
  bool failed_ = false;
};

inline Input in;

// Ends the process with `status` after writing out everything printed so far.
[[noreturn]] inline void exitWith(int status) {
  out.flush();
  sys::leave(status);
}

} // namespace tk
