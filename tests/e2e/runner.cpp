// End-to-end runner: runs the programs named in a case file on the case's
// input and compares the exact output bytes and the exit status.
//
// Case file syntax: one directive per line; blank lines and lines whose first
// non-blank character is '#' are skipped. TEXT and SEP are double-quoted, with
// the escapes \n \t \r \v \f \0 \\ \" and \xHH (two hex digits). A line the
// runner does not fully understand stops it with the file and line number.
//
//   program NAME          the program for the cases that follow
//   case TITLE            starts a case
//   in "TEXT"             input bytes; several lines add up
//   in-count FIRST COUNT STEP "SEP"
//                         input: COUNT numbers FIRST, FIRST+STEP, ..., each followed by SEP
//   in-random SEED COUNT LO HI "SEP"
//                         input: COUNT pseudo-random numbers in [LO, HI], each followed by SEP
//   keep-open             standard input stays open after the input; the program
//                         must still finish on its own
//   eof-needed            the program reads on to the end of input: with
//                         --keep-open-all the case runs with its input closed
//   limit-as MIB          address-space limit for the program
//   out "TEXT"            exact expected output; several lines add up
//   out-starts "TEXT"     expected beginning of the output; several lines add up
//   out-ends "TEXT"       expected end of the output; several lines add up
//   out-size BYTES        expected output length
//   status N              expected exit status (default 0)
//   tag WORD              a word the case is picked by (--tag); several may be given
//
// Options: --bin DIR (where the programs are), --only NAME (run just the cases of
// that program), --tag WORD (run just the cases tagged WORD), --suffix S
// (appended to program names), --launcher CMD (runs each program through CMD,
// e.g. wine), --crlf (the program ends every line with "\r\n", as a Windows
// console program does: a "\n" without its "\r" fails the case, and each "\r\n"
// becomes "\n" before the output is compared), --keep-open-all (every case runs
// with standard input left open after its input, which proves that a program
// answers without waiting for more input than it needs; cases marked
// eof-needed run with their input closed), --skip-limited (skip cases with an
// address-space limit: sanitizer builds reserve far more address space than
// any such limit allows).
//
// With a launcher, a run the launcher itself failed (see launcherFailed) tells
// nothing about the program: its output is not looked at and the case runs
// again, up to launcherRetries more times. A run in which the program failed
// is never run again. The last line counts the retries.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "support/spawn.hpp"

namespace {

struct Case {
  std::string program, title;
  int line = 0;
  std::string input;
  bool keepOpen = false, eofNeeded = false;
  std::uint64_t limitBytes = 0;
  std::optional<std::string> exact, starts, ends;
  std::optional<std::size_t> size;
  int status = 0;
  std::vector<std::string> tags;
};

// Reads the parts of one line of a case file; any part it cannot read in
// full stops the runner with the file and line number.
class LineReader {
public:
  LineReader(const std::string& text, const std::string& file, int line)
      : text_(text), file_(file), line_(line) {}

  [[noreturn]] void fail(const std::string& why) const {
    std::cerr << file_ << ":" << line_ << ": " << why << "\n";
    std::exit(2);
  }
  bool atEnd() {
    skipBlanks();
    return pos_ == text_.size();
  }
  // The next word: characters up to a blank or the end of the line.
  std::string word(const char* what) {
    if (atEnd()) fail(std::string("missing ") + what);
    std::size_t from = pos_;
    while (pos_ < text_.size() && !blank(text_[pos_])) ++pos_;
    return text_.substr(from, pos_ - from);
  }
  // The next word as a whole number of type T.
  template <class T> T number(const char* what) {
    std::string w = word(what);
    T value{};
    auto [end, error] = std::from_chars(w.data(), w.data() + w.size(), value);
    if (error != std::errc() || end != w.data() + w.size())
      fail(std::string("not a number for ") + what + ": " + w);
    return value;
  }
  // Everything left on the line, which must not be empty.
  std::string rest(const char* what) {
    if (atEnd()) fail(std::string("missing ") + what);
    std::string r = text_.substr(pos_);
    pos_ = text_.size();
    return r;
  }
  // A double-quoted string with C escapes.
  std::string quoted() {
    if (atEnd() || text_[pos_] != '"') fail("expected a quoted string");
    std::string s;
    for (++pos_; pos_ < text_.size() && text_[pos_] != '"'; ++pos_) {
      if (text_[pos_] != '\\') {
        s += text_[pos_];
        continue;
      }
      if (++pos_ == text_.size()) break;
      switch (text_[pos_]) {
      case 'n':
        s += '\n';
        break;
      case 't':
        s += '\t';
        break;
      case 'r':
        s += '\r';
        break;
      case 'v':
        s += '\v';
        break;
      case 'f':
        s += '\f';
        break;
      case '0':
        s += '\0';
        break;
      case '\\':
        s += '\\';
        break;
      case '"':
        s += '"';
        break;
      case 'x':
        s += static_cast<char>(16 * hexDigit(pos_ + 1) + hexDigit(pos_ + 2));
        pos_ += 2;
        break;
      default:
        fail(std::string("unknown escape \\") + text_[pos_]);
      }
    }
    if (pos_ >= text_.size()) fail("unterminated string");
    ++pos_;
    return s;
  }
  // Nothing but blanks may follow.
  void end() {
    if (!atEnd()) fail("unexpected text after the directive: " + text_.substr(pos_));
  }

private:
  static bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
  void skipBlanks() {
    while (pos_ < text_.size() && blank(text_[pos_])) ++pos_;
  }
  int hexDigit(std::size_t at) const {
    char c = at < text_.size() ? text_[at] : '\0';
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    fail("\\x needs two hex digits");
  }

  const std::string& text_;
  const std::string& file_;
  int line_;
  std::size_t pos_ = 0;
};

std::vector<Case> parse(const std::string& file) {
  std::ifstream f(file);
  if (!f) {
    std::cerr << file << ": cannot open\n";
    std::exit(2);
  }
  std::vector<Case> cases;
  std::string program, text;
  for (int line = 1; std::getline(f, text); ++line) {
    LineReader r(text, file, line);
    if (r.atEnd()) continue;
    const std::string word = r.word("directive");
    if (word[0] == '#') continue;
    if (word == "program") {
      program = r.word("program name");
      r.end();
      continue;
    }
    if (word == "case") {
      if (program.empty()) r.fail("case before any program line");
      Case c;
      c.program = program;
      c.title = r.rest("case title");
      c.line = line;
      cases.push_back(c);
      continue;
    }
    if (cases.empty()) r.fail("directive outside a case: " + word);
    Case& c = cases.back();
    if (word == "in") {
      c.input += r.quoted();
    } else if (word == "in-count") {
      auto first = r.number<long long>("FIRST");
      auto count = r.number<long long>("COUNT");
      auto step = r.number<long long>("STEP");
      std::string sep = r.quoted();
      for (long long i = 0; i < count; ++i) c.input += std::to_string(first + i * step) + sep;
    } else if (word == "in-random") {
      auto seed = r.number<unsigned long long>("SEED");
      auto count = r.number<long long>("COUNT");
      auto lo = r.number<long long>("LO");
      auto hi = r.number<long long>("HI");
      if (lo > hi) r.fail("LO above HI");
      std::string sep = r.quoted();
      std::mt19937_64 rng(seed);
      std::uniform_int_distribution<long long> dist(lo, hi);
      for (long long i = 0; i < count; ++i) c.input += std::to_string(dist(rng)) + sep;
    } else if (word == "keep-open") {
      c.keepOpen = true;
    } else if (word == "eof-needed") {
      c.eofNeeded = true;
    } else if (word == "limit-as") {
      c.limitBytes = r.number<std::uint64_t>("MIB") << 20;
    } else if (word == "out") {
      c.exact = c.exact.value_or("") + r.quoted();
    } else if (word == "out-starts") {
      c.starts = c.starts.value_or("") + r.quoted();
    } else if (word == "out-ends") {
      c.ends = c.ends.value_or("") + r.quoted();
    } else if (word == "out-size") {
      c.size = r.number<std::size_t>("BYTES");
    } else if (word == "status") {
      c.status = r.number<int>("N");
    } else if (word == "tag") {
      c.tags.push_back(r.word("WORD"));
    } else {
      r.fail("unknown directive " + word);
    }
    r.end();
  }
  return cases;
}

// The output of a program that ends its lines with "\r\n", with each "\r\n"
// made "\n"; false when some "\n" has no "\r" before it.
bool fromCrlf(std::string& s) {
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\n' && (r.empty() || r.back() != '\r')) return false;
    if (s[i] == '\n') r.pop_back();
    r += s[i];
  }
  s = r;
  return true;
}

std::string visible(const std::string& s) {
  std::string r;
  for (unsigned char c : s) {
    if (c == '\n')
      r += "\\n\n";
    else if (c == '\t')
      r += "\\t";
    else if (c == '\r')
      r += "\\r";
    else if (c < 32 || c >= 127) {
      char b[8];
      std::snprintf(b, sizeof b, "\\x%02x", c);
      r += b;
    } else
      r += static_cast<char>(c);
  }
  if (r.size() > 2000) r = r.substr(0, 1000) + "\n[...]\n" + r.substr(r.size() - 1000);
  return r;
}

// Wine's loader sometimes dies as the process ends, after or before the
// program has run: glibc's dynamic loader stops on an assertion in its own
// clean-up ("Inconsistency detected by ld.so: dl-fini.c: ...") and the process
// ends with status 127. No program of the suite writes that line or ends with
// 127, so the two together are the launcher's failure, not the program's.
std::string firstLine(const std::string& text) {
  return text.substr(0, std::min(text.find('\n'), std::size_t{200}));
}

bool launcherFailed(const e2e::RunResult& r) {
  return r.status == 127 && r.errors.find("Inconsistency detected by ld.so") != std::string::npos;
}
constexpr int launcherRetries = 4;

} // namespace

int main(int argc, char** argv) {
  std::string bin = ".", only, tag, suffix, launcher;
  bool crlf = false, keepOpenAll = false, skipLimited = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--bin" && i + 1 < argc)
      bin = argv[++i];
    else if (a == "--only" && i + 1 < argc)
      only = argv[++i];
    else if (a == "--tag" && i + 1 < argc)
      tag = argv[++i];
    else if (a == "--suffix" && i + 1 < argc)
      suffix = argv[++i];
    else if (a == "--launcher" && i + 1 < argc)
      launcher = argv[++i];
    else if (a == "--crlf")
      crlf = true;
    else if (a == "--keep-open-all")
      keepOpenAll = true;
    else if (a == "--skip-limited")
      skipLimited = true;
    else
      files.push_back(a);
  }
  int failures = 0, run = 0, retries = 0;
  for (const auto& file : files) {
    for (const Case& c : parse(file)) {
      if (!only.empty() && c.program != only) continue;
      if (skipLimited && c.limitBytes != 0) continue;
      if (!tag.empty() && std::find(c.tags.begin(), c.tags.end(), tag) == c.tags.end()) continue;
      e2e::RunOptions opt;
      if (!launcher.empty()) opt.argv.push_back(launcher);
      opt.argv.push_back(bin + "/" + c.program + suffix);
      opt.input = c.input;
      opt.keepInputOpen = c.keepOpen || (keepOpenAll && !c.eofNeeded);
      opt.addressLimit = c.limitBytes;
      opt.captureErrors = !launcher.empty();
      e2e::RunResult r = e2e::runProgram(opt);
      for (int again = 0; !launcher.empty() && launcherFailed(r) && again < launcherRetries;
           ++again) {
        ++retries;
        std::cout << "RETRY " << file << ":" << c.line << " [" << c.program << "] " << c.title
                  << ": the launcher failed (" << firstLine(r.errors) << ")\n";
        r = e2e::runProgram(opt);
      }
      std::cerr << r.errors;
      ++run;
      std::string why;
      if (!launcher.empty() && launcherFailed(r))
        why = "the launcher failed " + std::to_string(launcherRetries + 1) + " times in a row (" +
              firstLine(r.errors) + ")";
      else if (r.timedOut)
        why = "timed out";
      else if (r.signal != 0)
        why = "killed by signal " + std::to_string(r.signal);
      else if (crlf && !fromCrlf(r.output))
        why = "a line end without \\r before it\n--- got\n" + visible(r.output);
      else if (r.status != c.status)
        why = "exit status " + std::to_string(r.status) + ", expected " + std::to_string(c.status);
      else if (c.exact && r.output != *c.exact)
        why = "output differs\n--- expected\n" + visible(*c.exact) + "\n--- got\n" +
              visible(r.output);
      else if (c.starts && r.output.compare(0, c.starts->size(), *c.starts) != 0)
        why =
            "output does not start with\n" + visible(*c.starts) + "\n--- got\n" + visible(r.output);
      else if (c.ends && (r.output.size() < c.ends->size() ||
                          r.output.compare(r.output.size() - c.ends->size(), std::string::npos,
                                           *c.ends) != 0))
        why = "output does not end with\n" + visible(*c.ends) + "\n--- got\n" + visible(r.output);
      else if (c.size && r.output.size() != *c.size)
        why = "output has " + std::to_string(r.output.size()) + " bytes, expected " +
              std::to_string(*c.size);
      if (!why.empty()) {
        ++failures;
        std::cout << "FAIL " << file << ":" << c.line << " [" << c.program << "] " << c.title
                  << ": " << why << "\n";
      }
    }
  }
  std::cout << run << " cases, " << failures << " failed";
  if (!launcher.empty()) std::cout << ", " << retries << " launcher retries";
  std::cout << "\n";
  return failures == 0 && run > 0 ? 0 : 1;
}
