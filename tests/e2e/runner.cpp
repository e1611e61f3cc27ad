// End-to-end runner: runs the programs named in a case file on the case's
// input and compares the exact output bytes and the exit status.
//
// Case file syntax, one directive per line ('#' starts a comment line):
//   program NAME            program for the cases that follow
//   case TITLE              starts a case
//   in "TEXT"               input bytes (C escapes: \n \t \r \\ \" \xHH); lines add up
//   in-count FIRST COUNT STEP "SEP"
//                           COUNT numbers FIRST, FIRST+STEP, ... each followed by SEP
//   in-random SEED COUNT LO HI "SEP"
//                           COUNT pseudo-random numbers in [LO, HI], each followed by SEP
//   keep-open               standard input stays open after the input; the program
//                           must still finish on its own
//   limit-as MIB            address-space limit for the program
//   out "TEXT"              exact expected output; lines add up
//   out-starts "TEXT"       expected beginning of the output (instead of an exact match); lines add
//   up out-ends "TEXT"         expected end of the output (instead of an exact match); lines add up
//   out-size BYTES          expected output length (instead of an exact match)
//   status N                expected exit status (default 0)
//
// Options: --bin DIR (where the programs are), --only NAME (run just the cases of
// that program), --suffix S (appended to program names), --launcher CMD (runs
// each program through CMD, e.g. wine), --crlf (the program ends lines with
// "\r\n": expected line ends are translated), --keep-open-all (run every
// case with standard input left open; cases whose programs wait for more input
// after their last number are marked "eof-needed" and skipped), --skip-limited
// (skip cases with an address-space limit: sanitizer builds reserve far more
// address space than any such limit allows).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "../support/spawn.hpp"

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
};

[[noreturn]] void syntaxError(const std::string& file, int line, const std::string& why) {
  std::cerr << file << ":" << line << ": " << why << "\n";
  std::exit(2);
}

// Parses one quoted string with C escapes starting at `pos`; advances `pos`.
std::string quoted(const std::string& text, std::size_t& pos, const std::string& file, int line) {
  while (pos < text.size() && text[pos] == ' ') ++pos;
  if (pos >= text.size() || text[pos] != '"') syntaxError(file, line, "expected a quoted string");
  std::string s;
  for (++pos; pos < text.size() && text[pos] != '"'; ++pos) {
    char c = text[pos];
    if (c != '\\') {
      s += c;
      continue;
    }
    if (++pos >= text.size()) break;
    switch (text[pos]) {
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
    case 'x': {
      std::string hex = text.substr(pos + 1, 2);
      s += static_cast<char>(std::stoi(hex, nullptr, 16));
      pos += 2;
      break;
    }
    default:
      syntaxError(file, line, "unknown escape");
    }
  }
  if (pos >= text.size()) syntaxError(file, line, "unterminated string");
  ++pos;
  return s;
}

std::vector<Case> parse(const std::string& file) {
  std::ifstream f(file);
  if (!f) syntaxError(file, 0, "cannot open");
  std::vector<Case> cases;
  std::string program, text;
  int line = 0;
  while (std::getline(f, text)) {
    ++line;
    std::istringstream words(text);
    std::string word;
    if (!(words >> word) || word[0] == '#') continue;
    std::size_t pos = text.find(word) + word.size();
    if (word == "program") {
      words >> program;
      continue;
    }
    if (word == "case") {
      Case c;
      c.program = program;
      c.title = text.substr(pos + 1);
      c.line = line;
      if (program.empty()) syntaxError(file, line, "case before any program line");
      cases.push_back(c);
      continue;
    }
    if (cases.empty()) syntaxError(file, line, "directive outside a case");
    Case& c = cases.back();
    if (word == "in")
      c.input += quoted(text, pos, file, line);
    else if (word == "in-count") {
      long long first, count, step;
      words >> first >> count >> step;
      pos = text.find('"');
      std::string sep = quoted(text, pos, file, line);
      for (long long i = 0; i < count; ++i) c.input += std::to_string(first + i * step) + sep;
    } else if (word == "in-random") {
      unsigned long long seed;
      long long count, lo, hi;
      words >> seed >> count >> lo >> hi;
      pos = text.find('"');
      std::string sep = quoted(text, pos, file, line);
      std::mt19937_64 rng(seed);
      std::uniform_int_distribution<long long> dist(lo, hi);
      for (long long i = 0; i < count; ++i) c.input += std::to_string(dist(rng)) + sep;
    } else if (word == "keep-open")
      c.keepOpen = true;
    else if (word == "eof-needed")
      c.eofNeeded = true;
    else if (word == "limit-as") {
      std::uint64_t mib;
      words >> mib;
      c.limitBytes = mib << 20;
    } else if (word == "out")
      c.exact = c.exact.value_or("") + quoted(text, pos, file, line);
    else if (word == "out-starts")
      c.starts = c.starts.value_or("") + quoted(text, pos, file, line);
    else if (word == "out-ends")
      c.ends = c.ends.value_or("") + quoted(text, pos, file, line);
    else if (word == "out-size") {
      std::size_t n;
      words >> n;
      c.size = n;
    } else if (word == "status")
      words >> c.status;
    else
      syntaxError(file, line, "unknown directive " + word);
  }
  return cases;
}

std::string toCrlf(const std::string& s) {
  std::string r;
  for (char c : s) {
    if (c == '\n') r += '\r';
    r += c;
  }
  return r;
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

} // namespace

int main(int argc, char** argv) {
  std::string bin = ".", only, suffix, launcher;
  bool crlf = false, keepOpenAll = false, skipLimited = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--bin" && i + 1 < argc)
      bin = argv[++i];
    else if (a == "--only" && i + 1 < argc)
      only = argv[++i];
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
  int failures = 0, run = 0;
  for (const auto& file : files) {
    for (const Case& c : parse(file)) {
      if (!only.empty() && c.program != only) continue;
      if (keepOpenAll && c.eofNeeded) continue;
      if (skipLimited && c.limitBytes != 0) continue;
      e2e::RunOptions opt;
      if (!launcher.empty()) opt.argv.push_back(launcher);
      opt.argv.push_back(bin + "/" + c.program + suffix);
      opt.input = c.input;
      opt.keepInputOpen = c.keepOpen || keepOpenAll;
      opt.addressLimit = c.limitBytes;
      e2e::RunResult r = e2e::runProgram(opt);
      ++run;
      std::string why;
      auto expect = [&](const std::string& s) { return crlf ? toCrlf(s) : s; };
      if (r.timedOut)
        why = "timed out";
      else if (r.signal != 0)
        why = "killed by signal " + std::to_string(r.signal);
      else if (r.status != c.status)
        why = "exit status " + std::to_string(r.status) + ", expected " + std::to_string(c.status);
      else if (c.exact && r.output != expect(*c.exact))
        why = "output differs\n--- expected\n" + visible(expect(*c.exact)) + "\n--- got\n" +
              visible(r.output);
      else if (c.starts && r.output.compare(0, expect(*c.starts).size(), expect(*c.starts)) != 0)
        why = "output does not start with\n" + visible(expect(*c.starts)) + "\n--- got\n" +
              visible(r.output);
      else if (c.ends && (r.output.size() < expect(*c.ends).size() ||
                          r.output.compare(r.output.size() - expect(*c.ends).size(),
                                           std::string::npos, expect(*c.ends)) != 0))
        why = "output does not end with\n" + visible(expect(*c.ends)) + "\n--- got\n" +
              visible(r.output);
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
  std::cout << run << " cases, " << failures << " failed\n";
  return failures == 0 && run > 0 ? 0 : 1;
}
