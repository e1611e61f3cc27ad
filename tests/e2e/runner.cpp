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
// e.g. wine), --hosted (each program is itself a launcher, as the WebAssembly
// build's wasi-run links are: its failures are told apart as a launcher's),
// --crlf (the program ends every line with "\r\n", as a Windows
// console program does: a "\n" without its "\r" fails the case, and each "\r\n"
// becomes "\n" before the output is compared), --keep-open-all (every case runs
// with standard input left open after its input, which proves that a program
// answers without waiting for more input than it needs; cases marked
// eof-needed run with their input closed), --skip-limited (skip cases with an
// address-space limit: sanitizer builds reserve far more address space than
// any such limit allows).
//
// With a launcher (or --hosted), a run the launcher itself failed (see launcherFailed) tells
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

#include "check/case_file.hpp"
#include "support/spawn.hpp"

namespace {

std::vector<cases::Case> parse(const std::string& file) {
  std::ifstream f(file);
  if (!f) {
    std::cerr << file << ": cannot open\n";
    std::exit(2);
  }
  return cases::parse(f, file);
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
// Likewise wasi-run, when the WebAssembly host that was running the program
// goes away: it says so and ends with 127.
std::string firstLine(const std::string& text) {
  return text.substr(0, std::min(text.find('\n'), std::size_t{200}));
}

bool launcherFailed(const e2e::RunResult& r) {
  return r.status == 127 &&
         (r.errors.find("Inconsistency detected by ld.so") != std::string::npos ||
          r.errors.find("the WASI host went away") != std::string::npos);
}
constexpr int launcherRetries = 4;

} // namespace

int main(int argc, char** argv) {
  std::string bin = ".", only, tag, suffix, launcher;
  bool crlf = false, keepOpenAll = false, skipLimited = false, hosted = false;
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
    else if (a == "--hosted")
      hosted = true;
    else if (a == "--crlf")
      crlf = true;
    else if (a == "--keep-open-all")
      keepOpenAll = true;
    else if (a == "--skip-limited")
      skipLimited = true;
    else
      files.push_back(a);
  }
  const bool launched = hosted || !launcher.empty();
  int failures = 0, run = 0, retries = 0;
  for (const auto& file : files) {
    for (const cases::Case& c : parse(file)) {
      if (!only.empty() && c.program != only) continue;
      if (skipLimited && c.limitBytes != 0) continue;
      if (!tag.empty() && std::find(c.tags.begin(), c.tags.end(), tag) == c.tags.end()) continue;
      e2e::RunOptions opt;
      if (!launcher.empty()) opt.argv.push_back(launcher);
      opt.argv.push_back(bin + "/" + c.program + suffix);
      opt.input = c.input;
      opt.keepInputOpen = c.keepOpen || (keepOpenAll && !c.eofNeeded);
      opt.addressLimit = c.limitBytes;
      opt.captureErrors = launched;
      e2e::RunResult r = e2e::runProgram(opt);
      for (int again = 0; launched && launcherFailed(r) && again < launcherRetries; ++again) {
        ++retries;
        std::cout << "RETRY " << file << ":" << c.line << " [" << c.program << "] " << c.title
                  << ": the launcher failed (" << firstLine(r.errors) << ")\n";
        r = e2e::runProgram(opt);
      }
      std::cerr << r.errors;
      ++run;
      std::string why;
      if (launched && launcherFailed(r))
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
  if (launched) std::cout << ", " << retries << " launcher retries";
  std::cout << "\n";
  return failures == 0 && run > 0 ? 0 : 1;
}
