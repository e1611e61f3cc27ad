// The case files of tests/cases: their syntax is described in
// tests/e2e/runner.cpp, which runs them. tree-check reads the inputs of the
// same files, which the build embeds in it.
#pragma once

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace cases {

// Turns the text of a case file into a list of records, each holding one program run's input,
// limits and expected results. The parser takes the stream line by line and gives each line to a
// fresh reader, whose cursor moves forward over words, numbers and quoted strings. A program line
// applies to the cases after it, a case line opens a record, and other directives fill in the
// newest record. Errors are not returned: the first one ends the process.
struct Case {
  std::string program, title;
  int line = 0;
  std::string input;
  bool keepOpen = false, eofNeeded = false;
  std::uint64_t limitBytes = 0;
  // An expectation stays disengaged until its directive appears, which keeps "not stated" apart
  // from "stated as empty".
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

  // Never returns, so callers such as number() and hexDigit() need no fallback value after calling
  // it.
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
    // from_chars skips no blanks and takes no leading plus, and reports a value too large for T as
    // an error. It stops quietly at the first foreign character, so 12abc is caught only by
    // comparing end with the end of the word.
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
      // A backslash as the last character leaves the loop here with pos_ at the end, so it is
      // reported as an unterminated string.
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
        // \x41 gives 16 * 4 + 1 = 65. The cursor then moves to the second digit, and the loop's
        // own increment steps past it.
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
  // Carriage return counts as a blank so that lines ending in CR LF parse like the others.
  static bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
  void skipBlanks() {
    while (pos_ < text_.size() && blank(text_[pos_])) ++pos_;
  }
  int hexDigit(std::size_t at) const {
    // Past the end of the line a NUL stands in, which matches no digit range and so reaches
    // fail().
    char c = at < text_.size() ? text_[at] : '\0';
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    fail("\\x needs two hex digits");
  }

  // Held by reference: the line and the file name must outlive the reader.
  const std::string& text_;
  const std::string& file_;
  int line_;
  std::size_t pos_ = 0;
};

inline std::vector<Case> parse(std::istream& f, const std::string& file) {
  std::vector<Case> cases;
  std::string program, text;
  for (int line = 1; std::getline(f, text); ++line) {
    LineReader r(text, file, line);
    if (r.atEnd()) continue;
    const std::string word = r.word("directive");
    // Only a line whose first word starts with # is a comment; after a directive, # is unexpected
    // text.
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
    // Fetched anew for each line, because push_back may move the records.
    Case& c = cases.back();
    if (word == "in") {
      c.input += r.quoted();
    } else if (word == "in-count") {
      auto first = r.number<long long>("FIRST");
      auto count = r.number<long long>("COUNT");
      auto step = r.number<long long>("STEP");
      std::string sep = r.quoted();
      // The separator follows the last number too: 5 3 -2 with a space gives "5 3 1 ". A count of
      // zero or less adds nothing.
      for (long long i = 0; i < count; ++i) c.input += std::to_string(first + i * step) + sep;
    } else if (word == "in-random") {
      auto seed = r.number<unsigned long long>("SEED");
      auto count = r.number<long long>("COUNT");
      auto lo = r.number<long long>("LO");
      auto hi = r.number<long long>("HI");
      // The distribution requires lo <= hi.
      if (lo > hi) r.fail("LO above HI");
      std::string sep = r.quoted();
      std::mt19937_64 rng(seed);
      // The standard fixes the engine's sequence for a seed but not how the distribution maps it,
      // so the numbers can differ between standard libraries.
      std::uniform_int_distribution<long long> dist(lo, hi);
      for (long long i = 0; i < count; ++i) c.input += std::to_string(dist(rng)) + sep;
    } else if (word == "keep-open") {
      c.keepOpen = true;
    } else if (word == "eof-needed") {
      c.eofNeeded = true;
    } else if (word == "limit-as") {
      // Mebibytes to bytes: 64 becomes 67108864.
      c.limitBytes = r.number<std::uint64_t>("MIB") << 20;
    } else if (word == "out") {
      // Repeated lines append, so a long expected output can be split over several directives.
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

} // namespace cases
