// The command line of a program. Every program reads standard input only; on
// its command line it understands --help (or -h), which prints the program's
// usage on standard output, and --version. Any other argument is named on
// standard error as ignored, one line each (with what a terminal could act on
// escaped), and the program then runs exactly as if it had not been given.
// Without arguments nothing is printed here.
#pragma once

#include <cstring>

#include "io.hpp"
#include "process.hpp"

namespace tk {

// The version of the suite: the one place it is written. The build reads it
// from this line for the project and its packages.
inline constexpr char suiteVersion[] = "1.0.0";

// What a program tells about itself: its name as typed in the shell, and its
// usage text (what it reads, what it prints, an example, where it is slow by
// design), each line ending with a line end.
struct Usage {
  const char* name;
  const char* text;
};

namespace detail {
// Standard error is unbuffered: each piece is written at once, and a piece
// that cannot be written is dropped.
inline void writeError(const char* s) {
  std::size_t left = std::strlen(s);
  while (left > 0) {
#if defined(_WIN32)
    long w = _write(2, s, static_cast<unsigned>(left));
#else
    long w = ::write(2, s, left);
#endif
    if (w > 0) {
      s += w;
      left -= static_cast<std::size_t>(w);
    } else if (!(w < 0 && errno == EINTR)) {
      return;
    }
  }
}

inline bool isContinuation(unsigned char c) { return (c & 0xc0) == 0x80; }

// The length of the character that starts at `p` when it is shown as it is:
// a printable ASCII character, or a well-formed UTF-8 sequence (no overlong
// form, no surrogate, nothing above U+10FFFF) that is not one of the C1
// control characters U+0080 to U+009F. 0 for a byte that must be escaped: an
// ASCII control character or DEL, the first byte of a C1 character, and any
// byte that does not start a well-formed sequence (a lone 0x9b, which some
// terminals read as the start of an escape sequence, among them).
inline std::size_t shownLength(const unsigned char* p) {
  unsigned char c = p[0];
  if (c < 0x80) return c < 0x20 || c == 0x7f ? 0 : 1;
  // The range of the second byte, which rules out overlong forms, surrogates
  // and code points past U+10FFFF; the bytes after it are any continuation.
  unsigned char low = 0x80, high = 0xbf;
  std::size_t length;
  if (c >= 0xc2 && c <= 0xdf) {
    length = 2;
    if (c == 0xc2) low = 0xa0; // U+0080 to U+009F are C1 control characters
  } else if (c >= 0xe0 && c <= 0xef) {
    length = 3;
    if (c == 0xe0) low = 0xa0;
    if (c == 0xed) high = 0x9f;
  } else if (c >= 0xf0 && c <= 0xf4) {
    length = 4;
    if (c == 0xf0) low = 0x90;
    if (c == 0xf4) high = 0x8f;
  } else {
    return 0;
  }
  if (p[1] < low || p[1] > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (!isContinuation(p[i])) return 0;
  return length;
}

// An argument as the note on standard error shows it. Printable text, UTF-8
// included, is shown as it is. An argument holding anything a terminal could
// act on, a control character (C1 ones included) or bytes that are not
// well-formed UTF-8, is shown with C's escapes, so that the note stays on one
// line, moves no cursor and reads back unambiguously: \t, \n and \r, \xHH
// for every other byte of such a character, and \\ for a backslash (only
// then: a path such as C:\data stays as typed).
inline void writeArgument(const char* arg) {
  const unsigned char* text = reinterpret_cast<const unsigned char*>(arg);
  bool escaped = false;
  for (const unsigned char* p = text; *p != 0 && !escaped;) {
    std::size_t length = shownLength(p);
    escaped = length == 0;
    p += length;
  }
  if (!escaped) {
    writeError(arg);
    return;
  }
  char piece[256];
  std::size_t len = 0;
  for (const unsigned char* p = text; *p != 0;) {
    if (len + 5 > sizeof piece) {
      piece[len] = 0;
      writeError(piece);
      len = 0;
    }
    unsigned char c = *p;
    const char* named = c == '\\'   ? "\\\\"
                        : c == '\t' ? "\\t"
                        : c == '\n' ? "\\n"
                        : c == '\r' ? "\\r"
                                    : nullptr;
    std::size_t length = shownLength(p);
    if (named != nullptr) {
      piece[len++] = named[0];
      piece[len++] = named[1];
      ++p;
    } else if (length == 0) {
      piece[len++] = '\\';
      piece[len++] = 'x';
      piece[len++] = "0123456789abcdef"[c >> 4];
      piece[len++] = "0123456789abcdef"[c & 15];
      ++p;
    } else {
      for (; length > 0; --length) piece[len++] = static_cast<char>(*p++);
    }
  }
  piece[len] = 0;
  writeError(piece);
}

inline bool isArgument(const char* arg, const char* a, const char* b = nullptr) {
  return std::strcmp(arg, a) == 0 || (b != nullptr && std::strcmp(arg, b) == 0);
}
} // namespace detail

// Handles the arguments of `main`: --help or -h anywhere prints the usage and
// ends the run with status 0, otherwise --version anywhere prints the version
// and does the same; every other argument gets its line on standard error.
inline void commandLine(int argc, char** argv, const Usage& usage) {
  for (int i = 1; i < argc; ++i) {
    if (!detail::isArgument(argv[i], "--help", "-h")) continue;
    out.print("Usage: ", usage.name, " < INPUT-FILE\n       ", usage.name, " --help | --version\n",
              usage.text,
              "\nNumbers are separated by white space. A list ends early at the end of the input\n"
              "or at anything that cannot be read as a number: a signed 32-bit decimal one, or\n"
              "a 32-bit hexadecimal one where the text above says so.\n"
              "Options: -h, --help  print this text; --version  print the suite's version.\n"
              "Any other argument is ignored: the input comes from standard input only.\n");
    exitWith(0);
  }
  for (int i = 1; i < argc; ++i) {
    if (!detail::isArgument(argv[i], "--version")) continue;
    out.print(usage.name, " (tree suite) ", suiteVersion, "\n");
    exitWith(0);
  }
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    detail::writeError(usage.name);
    detail::writeError(": ignoring '");
    detail::writeArgument(arg);
    if (arg[0] == '-' && arg[1] != '\0') {
      detail::writeError("': not an option of this program (see ");
      detail::writeError(usage.name);
      detail::writeError(" --help)\n");
    } else {
      detail::writeError("': this program reads standard input, e.g. ");
      detail::writeError(usage.name);
      detail::writeError(" < ");
      detail::writeArgument(arg);
      detail::writeError("\n");
    }
  }
}

// What every program's `main` does first: prepares the process (process.hpp)
// and handles the command line as above.
inline void start(int argc, char** argv, const Usage& usage) {
  prepareProcess();
  commandLine(argc, argv, usage);
}

} // namespace tk
