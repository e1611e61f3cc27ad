// tree-check: checks another implementation of a program of the suite against
// the suite's own, on the program's example, the inputs of its case files and
// generated lists of its input shape; shrinks the first difference to a
// minimal input. Its usage text, below, tells the rest.
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <mutex>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "check/case_file.hpp"
#include "check/inputs.hpp"
#include "check/sandbox.hpp"
#include "toolkit/cli.hpp"

namespace check {

// The example inputs and case files, embedded by the build.
struct EmbeddedFile {
  // The name is compared whole with a program's name plus .txt or .cases. The text is read as a C
  // string, so it ends at its first zero byte.
  const char* name;
  const char* text;
};
// The arrays are declared without a length, so sizeof cannot be used here and each needs the count
// object beside it. A count larger than its array would make fixedInputs read past the end.
extern const EmbeddedFile kExampleFiles[];
extern const std::size_t kExampleFileCount;
extern const EmbeddedFile kCaseFiles[];
extern const std::size_t kCaseFileCount;

} // namespace check

namespace {

using namespace check;

// Printed with fputs, so a percent sign in it needs no doubling. The defaults it names are set
// elsewhere: the limits in Limits, the seed and the shrink time in Options, and the 300 runs at
// the end of parseOptions. Change both places together.
constexpr const char* kUsage =
    R"(Usage: tree-check PROGRAM [OPTIONS] -- COMMAND [ARGS...] [-- COMMAND...]...
       tree-check PROGRAM [OPTIONS] --each FOLDER [-- COMMAND...]...
       tree-check --help | --version

Checks other implementations of a program of the suite against the suite's own.
Runs each COMMAND and the suite's PROGRAM (the one in tree-check's own folder)
on the same inputs, and compares their standard output, byte for byte, and
their exit status. The inputs come in this order: PROGRAM's example, the
inputs of PROGRAM's test cases (both built into tree-check), then lists made
for PROGRAM's input shape, the same for the same --seed, the families taking
turns and growing from turn to turn: empty, one key, repeats, ascending,
descending and zigzag chains (up to 10^4 keys), random lists (1 to 10^5 keys),
extremes (the edges of 32 bits), cut short (a count above the keys given, or
no terminating 0) and malformed tail (a word that is no number, then more).
The first input on which COMMAND differs is shrunk: numbers are taken out of
it, the count adjusted and the terminating 0 kept, as long as the same kind of
difference remains, until no single number and no two neighbouring ones can
go. The report prints that minimal input, the expected and the actual output
with the first differing byte marked (line and column; a space shows as ·, a
tab as →, a line end as ↵), and the suite's drawing of the tree built from it
(by tree-show or avl-show). Every run has a fresh temporary folder as its
working folder, its input from a file there, and a process group of its own,
which is killed when the run ends; the folder is then removed. A crash, a
limit crossed, or processes left running after the program exited count as
differences, each reported as what it is. The report ends with a Markdown
table: for each COMMAND its verdict, the runs made, the family of the first
failing input, the size of the minimal input and the time taken. Words of a
COMMAND that name existing files are made absolute paths. While standard error
is a terminal, a progress line is kept there.
Example: tree-check split-report -- ./split-report-wrong
  checks a split-report that counts a node in the piece above it, and prints:
  tree-check: split-report, seed 1, comparison: exact bytes
  == ./split-report-wrong
  difference on run 3 (case: ties are all listed in ascending order): the
  output differs
  minimal input, 2 numbers (shrunk from 5 in 6 runs, 1.3 s):
      1·12↵
  expected (the suite's split-report), exit status 0:
      0↵
      12·↵
  actual, exit status 0:
      1↵
      12·↵
  first difference at line 1, column 1 (byte 1): expected '0', got '1'
      expected: 0↵
      actual:   1↵
                ^
  the suite's drawing of the tree (tree-show):
              ~
      12      ~
  and then the table, with its one row:
  | `./split-report-wrong` | differs: output | 3 | case: ties are all listed in
  ascending order | 2 numbers | 1.7 s |
Each input costs two runs, one of COMMAND and one of the suite's PROGRAM; a run
costs about what starting the program from a shell costs, plus the program's
own time. The suite's program is slow by design on some shapes (see its
--help): inputs on which it crosses a limit are skipped and counted.

Options:
  --seed N                  the seed of the generated inputs (default 1)
  --runs N                  at most N inputs per COMMAND (default 300 unless
                            --time is given)
  --time SECONDS            start no new input after SECONDS per COMMAND
  --jobs N                  runs side by side (default: the number of
                            processors)
  --each FOLDER             every executable file in FOLDER is a COMMAND
  --launcher COMMAND        run each COMMAND through this one, e.g. wine
                            (words split at spaces); a launcher that dies
                            with status 127 saying "Inconsistency detected
                            by ld.so" is retried up to 5 times
  --cpu-limit SECONDS       CPU time of a run (default 10)
  --wall-limit SECONDS      wall time of a run (default 20)
  --memory-limit MIB        resident memory of a run (default 1024)
  --output-limit MIB        standard output of a run, and any file it
                            writes (default 64)
  --ignore-trailing-space   spaces and tabs before a line end and at the end
                            of the output do not count
  --crlf                    accept CR LF line ends (as Windows programs
                            write them) as line ends
  --replay FILE             run the one input in FILE (its bytes as they
                            are) instead of the inputs above
  --failing-out FILE        write the first failing input there, as it ran
  --minimal-out FILE        write the minimal input there (with several
                            COMMANDs, FILE.1, FILE.2, ... in their order)
  --csv FILE                write the table as CSV there too
  --shrink-time SECONDS     stop shrinking after SECONDS (default 60)
  --temp-folder FOLDER      make the temporary folder in FOLDER (default:
                            TMPDIR, else /tmp)
  -h, --help                print this text
  --version                 print the suite's version

Exit status:
  0  every COMMAND agreed with PROGRAM on every input
  1  some COMMAND differed (or tree-check was interrupted: it then ends by
     the signal that interrupted it)
  2  a usage or set-up error: PROGRAM unknown, a COMMAND that cannot be
     run, a temporary folder that cannot be made
)";

// The sandbox of the run, which a set-up error found on the way cleans up.
Sandbox* active = nullptr;

// Ends the process with status 2 from wherever a set-up error shows, worker threads included.
// While a sandbox is active its process groups are killed first and its folder is then removed.
// _Exit runs no destructors and flushes no streams, which avoids tearing down objects other
// threads still use; that is why stdout is flushed by hand before it.
[[noreturn]] void fail(const std::string& message) {
  if (active != nullptr) {
    active->stopAll();
    active->finish();
  }
  std::fflush(stdout);
  std::fprintf(stderr, "tree-check: %s\n", message.c_str());
  std::_Exit(2);
}
// For mistakes on the command line, which parseOptions finds before a sandbox exists. There is no
// folder to remove and no worker thread yet, so a plain exit will do.
[[noreturn]] void usageError(const std::string& message) {
  std::fprintf(stderr, "tree-check: %s\nTry 'tree-check --help'.\n", message.c_str());
  std::exit(2);
}

double secondsSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

std::string fixed1(double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", v);
  return buf;
}

// ---------------------------------------------------------------- options

struct Implementation {
  // Kept as typed for the heading and the tables, while argv holds what is really started.
  std::string name;              // as given
  std::vector<std::string> argv; // launcher words first, paths made absolute
};

struct Options {
  const Program* program = nullptr;
  std::uint64_t seed = 1;
  // When neither this nor time is given, parseOptions sets it to 300. With time alone it stays
  // empty and the number of inputs has no bound. With both, whichever is reached first ends the
  // check.
  std::optional<std::uint64_t> runs;
  std::optional<double> time;
  // From 1 to 64 once parsed. Each job uses its own number as its sandbox slot, so this must not
  // exceed detail::kSlots.
  int jobs = 1;
  std::vector<std::string> launcher;
  Limits limits;
  bool ignoreTrailingSpace = false, crlf = false;
  std::string replay, failingOut, minimalOut, csv, tempFolder;
  double shrinkTime = 60;
  std::vector<Implementation> implementations;
};

std::string currentFolder() {
  std::vector<char> buf(4096);
  // getcwd reports ERANGE when the path does not fit, and the buffer then doubles, from 4096 to
  // 8192 bytes and so on. Another error would not go away with more room, so it ends the program.
  while (getcwd(buf.data(), buf.size()) == nullptr) {
    if (errno != ERANGE)
      fail(std::string("cannot tell the current folder: ") + std::strerror(errno));
    buf.resize(buf.size() * 2);
  }
  return buf.data();
}

// Needed because the child changes to its run folder before it starts the program: a relative path
// would then be looked up in the wrong place. An empty path is given back as it is. From /work,
// bin/prog becomes /work/bin/prog.
std::string absolute(const std::string& path) {
  return path.empty() || path[0] == '/' ? path : currentFolder() + "/" + path;
}

// A command word as a path to run: with a slash it is a path, else it is
// looked for along PATH.
std::optional<std::string> findCommand(const std::string& word) {
  // A word with a slash is not looked for along PATH, as in a shell. The result is made absolute
  // in both branches, since execv searches no PATH and runs after the change of folder.
  if (word.find('/') != std::string::npos)
    return access(word.c_str(), X_OK) == 0 ? std::optional(absolute(word)) : std::nullopt;
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path != nullptr ? path : "/usr/bin:/bin");
  std::string dir;
  while (std::getline(dirs, dir, ':')) {
    // An empty entry in PATH stands for the current folder. The check below asks for a regular
    // file too, because a folder may also carry execute permission.
    const std::string candidate = (dir.empty() ? "." : dir) + "/" + word;
    struct stat st {};
    if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        access(candidate.c_str(), X_OK) == 0)
      return absolute(candidate);
  }
  return std::nullopt;
}

bool isFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Turns the words of a COMMAND into what the sandbox can start from another folder. In /work, the
// words python3 prog.py become the full path of python3 and /work/prog.py if that file exists,
// while the name stays python3 prog.py. A word that names no regular file, such as an option, is
// passed on unchanged.
Implementation makeImplementation(const std::vector<std::string>& words,
                                  const std::vector<std::string>& launcher) {
  Implementation impl;
  for (const auto& w : words) impl.name += (impl.name.empty() ? "" : " ") + w;
  if (launcher.empty()) {
    const auto path = findCommand(words[0]);
    if (!path) fail("cannot run COMMAND '" + words[0] + "': not found or not executable");
    impl.argv.push_back(*path);
  } else {
    // The launcher's first word was already resolved by parseOptions. The COMMAND itself need not
    // be executable here, since the launcher opens it: an existing file is enough. A bare name
    // found only along PATH is handed over as typed, for the launcher to look up.
    impl.argv = launcher;
    if (!isFile(words[0]) && !findCommand(words[0]))
      fail("cannot run COMMAND '" + words[0] + "': no such file");
    impl.argv.push_back(isFile(words[0]) ? absolute(words[0]) : words[0]);
  }
  for (std::size_t i = 1; i < words.size(); ++i)
    impl.argv.push_back(isFile(words[i]) ? absolute(words[i]) : words[i]);
  return impl;
}

// Reads a decimal number that fills the whole text. errno is cleared first because strtoull
// reports overflow only by setting it. The minus sign is tested separately because strtoull
// accepts one and wraps the value: -1 would come out as the largest 64-bit number.
std::uint64_t wholeNumber(const std::string& option, const char* text, std::uint64_t least) {
  char* end = nullptr;
  errno = 0;
  const unsigned long long v = std::strtoull(text, &end, 10);
  if (*text == '\0' || *end != '\0' || errno != 0 || text[0] == '-' || v < least)
    usageError(option + " needs a whole number of at least " + std::to_string(least) + ", not '" +
               text + "'");
  return v;
}
double positiveNumber(const std::string& option, const char* text) {
  char* end = nullptr;
  const double v = std::strtod(text, &end);
  // Written as !(v > 0) so that a NaN, for which every comparison is false, is refused as well.
  // The upper bound refuses infinity and keeps the later conversion of seconds to an integer limit
  // in range.
  if (*text == '\0' || *end != '\0' || !(v > 0) || v > 1e7)
    usageError(option + " needs a positive number, not '" + text + "'");
  return v;
}

std::vector<std::string> words(const std::string& text) { return split(text); }

// Works in passes: help, version, the options and PROGRAM up to the first --, then the launcher,
// the --each folders and the COMMANDs. The launcher and the folders are resolved only after the
// option loop, so --launcher applies to --each in whichever order they stand. COMMANDs from
// folders come before those after --, and this order gives the positions used in the report and in
// output file names.
Options parseOptions(int argc, char** argv) {
  // Looked for ahead of everything else, so that help is printed even when another option is wrong
  // or PROGRAM is missing. The search stops at --, so a COMMAND may have a --help of its own.
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
      std::fputs(kUsage, stdout);
      std::exit(std::fflush(stdout) == 0 ? 0 : 1);
    }
  }
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("tree-check (tree suite) %s\n", tk::suiteVersion);
      std::exit(std::fflush(stdout) == 0 ? 0 : 1);
    }
  }
  Options o;
  // hardware_concurrency gives 0 when it cannot tell, which the clamp turns into 1. The upper
  // bound matches the number of sandbox slots.
  o.jobs = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 64u));
  std::vector<std::string> eachFolders;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    const std::string a = argv[i];
    // Takes the next argument and moves the shared index onto it, so the loop's own step then goes
    // past the value. Call it once for each option that has a value.
    auto value = [&]() -> const char* {
      if (i + 1 >= argc) usageError(a + " needs a value");
      return argv[++i];
    };
    if (a == "--seed")
      o.seed = wholeNumber(a, value(), 0);
    else if (a == "--runs")
      o.runs = wholeNumber(a, value(), 1);
    else if (a == "--time")
      o.time = positiveNumber(a, value());
    else if (a == "--jobs")
      o.jobs = static_cast<int>(std::min<std::uint64_t>(wholeNumber(a, value(), 1), 64));
    else if (a == "--each")
      eachFolders.push_back(value());
    else if (a == "--launcher")
      o.launcher = words(value());
    else if (a == "--cpu-limit")
      o.limits.cpuSeconds = positiveNumber(a, value());
    else if (a == "--wall-limit")
      o.limits.wallSeconds = positiveNumber(a, value());
    else if (a == "--memory-limit")
      o.limits.memoryBytes = wholeNumber(a, value(), 1) << 20;
    else if (a == "--output-limit")
      o.limits.outputBytes = wholeNumber(a, value(), 1) << 20;
    else if (a == "--ignore-trailing-space")
      o.ignoreTrailingSpace = true;
    else if (a == "--crlf")
      o.crlf = true;
    else if (a == "--replay")
      o.replay = value();
    else if (a == "--failing-out")
      o.failingOut = value();
    else if (a == "--minimal-out")
      o.minimalOut = value();
    else if (a == "--csv")
      o.csv = value();
    else if (a == "--temp-folder")
      o.tempFolder = value();
    else if (a == "--shrink-time")
      o.shrinkTime = positiveNumber(a, value());
    else if (a.size() > 1 && a[0] == '-')
      usageError("unknown option '" + a + "'");
    else if (o.program == nullptr) {
      o.program = findProgram(a);
      if (o.program == nullptr) {
        std::string names;
        for (const Program& p : kPrograms) names += std::string(names.empty() ? "" : ", ") + p.name;
        usageError("unknown PROGRAM '" + a + "'; the suite's programs are " + names);
      }
    } else {
      usageError("unexpected '" + a + "' (a COMMAND comes after --)");
    }
  }
  if (o.program == nullptr) usageError("no PROGRAM given");
  // Done once here, so that makeImplementation can copy the launcher words as they are. Only the
  // first word is resolved; the others reach the launcher as typed.
  if (!o.launcher.empty()) {
    const auto path = findCommand(o.launcher[0]);
    if (!path) fail("cannot run the launcher '" + o.launcher[0] + "': not found or not executable");
    o.launcher[0] = *path;
  }
  for (const auto& folder : eachFolders) {
    DIR* d = opendir(folder.c_str());
    if (d == nullptr) fail("cannot read the folder '" + folder + "': " + std::strerror(errno));
    std::vector<std::string> names;
    while (const dirent* e = readdir(d)) {
      const std::string path = folder + "/" + e->d_name;
      // Hidden entries and anything but regular files are passed over. With a launcher the execute
      // permission is not asked for, since the launcher is what gets executed.
      if (e->d_name[0] != '.' && isFile(path) &&
          (access(path.c_str(), X_OK) == 0 || !o.launcher.empty()))
        names.push_back(path);
    }
    closedir(d);
    // readdir gives names in no particular order. Sorting keeps the order of the checks, the table
    // rows and the numbered output files the same from one call to the next.
    std::sort(names.begin(), names.end());
    if (names.empty()) fail("the folder '" + folder + "' holds no executable file");
    for (const auto& n : names) o.implementations.push_back(makeImplementation({n}, o.launcher));
  }
  // Every "--" starts a COMMAND; its words run up to the next "--".
  while (i < argc) {
    std::vector<std::string> command;
    // The index stands on a -- here, and the first ++i steps over it. The arguments -- a b -- c
    // give the COMMANDs a b and c; two -- in a row give an empty one, which is refused. A COMMAND
    // therefore cannot have -- among its own words.
    for (++i; i < argc && std::strcmp(argv[i], "--") != 0; ++i) command.push_back(argv[i]);
    if (command.empty()) usageError("an empty COMMAND after --");
    o.implementations.push_back(makeImplementation(command, o.launcher));
  }
  if (o.implementations.empty()) usageError("no COMMAND given (after --, or with --each)");
  if (!o.runs && !o.time) o.runs = 300;
  return o;
}

// ---------------------------------------------------------------- inputs

struct TestInput {
  std::string family; // "example", "case: TITLE", "replay", or a generated family
  std::string text;
};

std::string readFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) fail("cannot read '" + path + "'");
  std::stringstream s;
  // An empty file inserts nothing and merely sets the fail flag of s, which nobody reads, so it
  // comes back as an empty text rather than as an error.
  s << f.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
  // Closed before the test because the last bytes may still sit in the stream's buffer: a full
  // disk can show only when they are flushed.
  f.close();
  if (!f) fail("cannot write '" + path + "'");
}

// The example and the case inputs of the program. Cases of memory exhaustion
// (an address-space limit) are left out, and so are inputs of more than 10^5
// numbers.
std::vector<TestInput> fixedInputs(const Program& p) {
  std::vector<TestInput> inputs;
  const std::string name = p.name;
  for (std::size_t i = 0; i < kExampleFileCount; ++i)
    if (name + ".txt" == kExampleFiles[i].name)
      inputs.push_back({"example", kExampleFiles[i].text});
  for (std::size_t i = 0; i < kCaseFileCount; ++i) {
    // The file name must match whole, so a program whose name merely begins like another's does
    // not get its cases. The order in which inputs are added here is the order in which they are
    // numbered, and it decides which difference counts as the first.
    if (name + ".cases" != kCaseFiles[i].name) continue;
    std::istringstream text(kCaseFiles[i].text);
    for (const cases::Case& c : cases::parse(text, kCaseFiles[i].name)) {
      if (c.program != name || c.limitBytes != 0 || split(c.input).size() > 10000) continue;
      inputs.push_back({"case: " + c.title, c.input});
    }
  }
  return inputs;
}

// ---------------------------------------------------------------- verdicts

enum class Kind {
  None,
  Output,
  Status,
  Crash,
  CpuTime,
  WallTime,
  Memory,
  OutputSize,
  LeftRunning,
  Launcher
};

// A skipped input keeps Kind::None, so it neither ends the check nor counts as a difference; it is
// only tallied.
struct Verdict {
  Kind kind = Kind::None;
  bool skipped = false; // the suite's program crossed a limit: the input does not count
};

struct Mode {
  bool ignoreTrailingSpace = false, crlf = false;
  std::string describe() const {
    if (!ignoreTrailingSpace && !crlf) return "exact bytes";
    std::string d;
    if (ignoreTrailingSpace) d = "trailing spaces and tabs ignored";
    if (crlf) d += std::string(d.empty() ? "" : ", ") + "CR LF accepted as a line end";
    return d;
  }
  // The output as it is compared.
  std::string normal(const std::string& s) const {
    // Both outputs go through this before they are compared. With both options on, 12, a space, CR
    // and LF become 12 and LF: the CR is dropped first, so the space is the last byte when the LF
    // arrives and is removed too. Without crlf the CR stays in the way and the space is kept. A CR
    // with no LF after it is kept. Removal stops at an earlier line end, so empty lines survive.
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
      if (crlf && s[i] == '\r' && i + 1 < s.size() && s[i + 1] == '\n') continue;
      if (ignoreTrailingSpace && s[i] == '\n')
        while (!r.empty() && (r.back() == ' ' || r.back() == '\t')) r.pop_back();
      r += s[i];
    }
    // The loop above trims only when it meets a line end. This handles a last line that has none.
    if (ignoreTrailingSpace)
      while (!r.empty() && (r.back() == ' ' || r.back() == '\t')) r.pop_back();
    return r;
  }
};

Kind kindOf(const Run& candidate) {
  switch (candidate.ending) {
  case Ending::Signalled:
    return Kind::Crash;
  case Ending::CpuLimit:
    return Kind::CpuTime;
  case Ending::WallLimit:
    return Kind::WallTime;
  case Ending::MemoryLimit:
    return Kind::Memory;
  case Ending::OutputLimit:
    return Kind::OutputSize;
  case Ending::LeftRunning:
    return Kind::LeftRunning;
  // Exited is no failure in itself; judge goes on to compare status and output. Interrupted says
  // nothing about the program, and NotStarted has already ended the process in Checker::checked.
  default:
    return Kind::None;
  }
}

bool launcherFailed(const Run& r) {
  return r.ending == Ending::Exited && r.status == 127 &&
         r.errors.find("Inconsistency detected by ld.so") != std::string::npos;
}

// The order of the tests matters. The suite's own run is looked at first, since without its
// complete answer there is nothing to compare with; a non-zero exit status still counts as an
// answer. A failed launcher comes next, because it exits with status 127 and would otherwise be
// reported as a difference in exit status. Output is compared only when the statuses agree, so one
// input yields a single kind.
Verdict judge(const Run& expected, const Run& actual, const Mode& mode) {
  Verdict v;
  if (expected.ending != Ending::Exited) {
    v.skipped = true;
    return v;
  }
  if (launcherFailed(actual))
    v.kind = Kind::Launcher;
  else if (actual.ending != Ending::Exited)
    v.kind = kindOf(actual);
  else if (actual.status != expected.status)
    v.kind = Kind::Status;
  else if (mode.normal(actual.output) != mode.normal(expected.output))
    v.kind = Kind::Output;
  return v;
}

std::string signalName(int s) {
  const char* name = strsignal(s);
  return "signal " + std::to_string(s) + (name != nullptr ? std::string(" (") + name + ")" : "");
}

std::string numbers(std::size_t n) { return std::to_string(n) + (n == 1 ? " number" : " numbers"); }

std::string mib(std::uint64_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

// The kind of a difference, for the table.
std::string shortKind(Kind k, const Run& actual) {
  switch (k) {
  case Kind::Output:
    return "output";
  case Kind::Status:
    return "exit status";
  case Kind::Crash:
    return "crash (" + signalName(actual.signal) + ")";
  case Kind::CpuTime:
    return "CPU time limit";
  case Kind::WallTime:
    return "wall time limit";
  case Kind::Memory:
    return "memory limit";
  case Kind::OutputSize:
    return "output limit";
  case Kind::LeftRunning:
    return "left processes running";
  case Kind::Launcher:
    return "launcher failed";
  case Kind::None:
    break;
  }
  return "agrees";
}

// The difference in a sentence, for the report.
std::string describe(Kind k, const Run& expected, const Run& actual, const Limits& limits) {
  switch (k) {
  case Kind::Output:
    return "the output differs";
  case Kind::Status:
    return "the exit status differs: expected " + std::to_string(expected.status) + ", got " +
           std::to_string(actual.status);
  case Kind::Crash:
    return "it crashed: killed by " + signalName(actual.signal);
  case Kind::CpuTime:
    return "it went over the CPU time limit (" + fixed1(limits.cpuSeconds) + " s) and was killed";
  case Kind::WallTime:
    return "it went over the wall time limit (" + fixed1(limits.wallSeconds) + " s) and was killed";
  case Kind::Memory:
    return "it went over the memory limit (" + mib(limits.memoryBytes) + ")";
  case Kind::OutputSize:
    return "it wrote more than the output limit (" + mib(limits.outputBytes) + ") and was killed";
  case Kind::LeftRunning:
    return "it exited but left processes of its own running (they were killed)";
  case Kind::Launcher:
    return "the launcher failed (status 127, \"Inconsistency detected by ld.so\"), also when "
           "tried again";
  case Kind::None:
    break;
  }
  return "no difference";
}

// ---------------------------------------------------------------- showing outputs

// One byte as the report shows it: a space as ·, a tab as →, a line end as ↵,
// a CR as ␍, other control bytes as \xHH. Gives the text and its width.
std::string visibleByte(unsigned char c, int& width) {
  // The width counts columns on the screen, not bytes: the signs for space, tab and line end take
  // several bytes in UTF-8 but one column. A control byte such as 0x1b shows as four characters.
  // The caret in firstDifference is placed by these widths.
  width = 1;
  if (c == ' ') return "·";
  if (c == '\t') return "→";
  if (c == '\n') return "↵";
  if (c == '\r') return "␍";
  if (c < 0x20 || c == 0x7f) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\x%02x", c);
    width = 4;
    return buf;
  }
  return std::string(1, static_cast<char>(c));
}

// Each piece keeps its line end, so joining the pieces gives the text back, and a missing last
// line end stays visible in the report. The text a, LF, b gives two pieces, of which only the
// first ends in LF.
std::vector<std::string> lines(const std::string& s) {
  std::vector<std::string> r;
  std::size_t from = 0;
  while (from < s.size()) {
    const std::size_t nl = s.find('\n', from);
    const std::size_t to = nl == std::string::npos ? s.size() : nl + 1;
    r.push_back(s.substr(from, to - from));
    from = to;
  }
  return r;
}

std::string visibleLine(const std::string& line, std::size_t caretAt = std::string::npos,
                        std::size_t* caretColumn = nullptr) {
  std::string r;
  std::size_t column = 0;
  const std::size_t most = 200;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (i == caretAt && caretColumn != nullptr) *caretColumn = column;
    // Long lines are cut after 200 bytes, unless the marked byte lies further on: with the mark at
    // 500, bytes up to 540 are shown. The test for npos comes first because adding 40 to npos
    // would wrap round to a small number.
    if (i >= most && (caretAt == std::string::npos || i > caretAt + 40)) {
      r += "[...]";
      break;
    }
    int w = 0;
    r += visibleByte(static_cast<unsigned char>(line[i]), w);
    column += static_cast<std::size_t>(w);
  }
  // The marked byte may lie just past the end, when one output stops where the other goes on. The
  // mark then goes in the column after the last character.
  if (caretAt >= line.size() && caretColumn != nullptr) *caretColumn = column;
  return r;
}

// An output with its whitespace visible, each line indented; long outputs
// show the lines around `focus` (a line number counted from 0).
std::string showOutput(const std::string& s, std::size_t focus = 0) {
  if (s.empty()) return "    (nothing)\n";
  const auto ls = lines(s);
  const std::size_t shown = 12;
  std::size_t from = 0, to = ls.size();
  if (ls.size() > shown) {
    from = focus > shown / 2 ? focus - shown / 2 : 0;
    to = std::min(ls.size(), from + shown);
  }
  std::string r;
  if (from > 0) r += "    [" + std::to_string(from) + " lines before]\n";
  for (std::size_t i = from; i < to; ++i) r += "    " + visibleLine(ls[i]) + "\n";
  if (to < ls.size()) r += "    [" + std::to_string(ls.size() - to) + " lines more]\n";
  return r;
}

// Where two outputs first differ, with both lines and a mark under the byte.
std::string firstDifference(const std::string& expected, const std::string& actual,
                            std::size_t& line) {
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  const std::size_t lineStart = expected.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t from = lineStart == std::string::npos || at == 0 ? 0 : lineStart + 1;
  line = static_cast<std::size_t>(std::count(expected.begin(), expected.begin() + from, '\n'));
  auto byteAt = [](const std::string& s, std::size_t i) {
    if (i >= s.size()) return std::string("the end of the output");
    int w = 0;
    return "'" + visibleByte(static_cast<unsigned char>(s[i]), w) + "'";
  };
  // The texts are equal up to the difference, so the line start found in the expected text holds
  // for the actual one as well.
  auto lineOf = [&](const std::string& s) {
    const std::size_t nl = s.find('\n', from);
    return s.substr(std::min(from, s.size()),
                    nl == std::string::npos ? std::string::npos : nl + 1 - from);
  };
  std::string r = "first difference at line " + std::to_string(line + 1) + ", column " +
                  std::to_string(at - from + 1) + " (byte " + std::to_string(at + 1) +
                  "): expected " + byteAt(expected, at) + ", got " + byteAt(actual, at) + "\n";
  std::size_t caretE = 0, caretA = 0;
  const std::string e = visibleLine(lineOf(expected), at - from, &caretE);
  const std::string a = visibleLine(lineOf(actual), at - from, &caretA);
  r += "    expected: " + e + "\n    actual:   " + a + "\n";
  // One mark serves both lines: the bytes before the difference are the same, so it falls in the
  // same column in each. The padding is as wide as the two labels above and must change with them.
  r += "              " + std::string(caretE, ' ') + "^\n";
  return r;
}

// ---------------------------------------------------------------- running

std::string here() {
  std::vector<char> buf(4096);
  // readlink writes no terminating zero, so the path is built from the length it returns.
  const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) fail("cannot tell where tree-check is (/proc/self/exe)");
  std::string path(buf.data(), static_cast<std::size_t>(n));
  return path.substr(0, path.rfind('/'));
}

// Runs `test(i, slot)` for i = 0, 1, ... below `count` on `jobs` threads, while
// `more()` allows, and gives the smallest i for which it returned true; no i
// above one found is started, so the answer does not depend on the jobs.
std::optional<std::uint64_t> firstTrue(std::uint64_t count, int jobs,
                                       const std::function<bool()>& more,
                                       const std::function<bool(std::uint64_t, int)>& test) {
  // Numbers are handed out in rising order, so when one is found, all smaller ones are already
  // with some thread. Say three threads hold 0, 1 and 2, and 2 is true first: found becomes 2 and
  // number 3 is refused, but 1 is still finished and, if true, lowers found to 1. Only a stop
  // through `more` or an interruption can leave a smaller number untested.
  std::atomic<std::uint64_t> next{0}, found{std::numeric_limits<std::uint64_t>::max()};
  std::atomic<bool> failed{false};
  auto work = [&](int slot) {
    try {
      for (;;) {
        const std::uint64_t i = next.fetch_add(1);
        if (i >= count || i > found.load() || interruption() != 0 || !more()) return;
        if (!test(i, slot)) continue;
        // Lowers found to i unless a smaller number is there already. When another thread gets in
        // between, the exchange fails and reloads f, and the comparison is made again; a plain
        // store could put a larger number over a smaller one.
        std::uint64_t f = found.load();
        while (i < f && !found.compare_exchange_weak(f, i)) {
        }
      }
    } catch (const std::bad_alloc&) {
      // An exception that leaves a thread's function ends the whole process. It is noted here and
      // thrown again in the calling thread, after all threads have been joined.
      failed = true;
    }
  };
  std::vector<std::thread> threads;
  // The calling thread works too, as slot 0, so only jobs - 1 threads are added and each slot has
  // one user at a time, as Sandbox::run demands.
  for (int s = 1; s < jobs; ++s) threads.emplace_back(work, s);
  work(0);
  for (auto& t : threads) t.join();
  if (failed) throw std::bad_alloc();
  if (found.load() == std::numeric_limits<std::uint64_t>::max()) return std::nullopt;
  return found.load();
}

// The progress line on standard error, kept only when it is a terminal.
class Progress {
public:
  Progress() : on_(isatty(2) != 0) {}
  void show(const std::string& text) {
    if (!on_) return;
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard<std::mutex> lock(mutex_);
    // Called after each run by several threads, so it writes at most about ten times a second and
    // drops the texts in between. The lock covers both the time and the writing, which keeps two
    // lines from mixing.
    if (now - last_ < std::chrono::milliseconds(100)) return;
    last_ = now;
    std::fprintf(stderr, "\r\033[K%s", text.substr(0, 150).c_str());
  }
  void clear() {
    // Takes no lock: it is called only after firstTrue has joined its threads.
    if (on_) std::fputs("\r\033[K", stderr);
  }

private:
  bool on_;
  std::mutex mutex_;
  std::chrono::steady_clock::time_point last_{};
};

struct Difference {
  std::uint64_t index = 0;
  TestInput input;
  Verdict verdict;
  Run expected, actual;
};

struct Outcome {
  std::string verdict = "agrees";
  std::uint64_t runs = 0, skipped = 0;
  std::string family = "-";
  std::string minimal = "-";
  double seconds = 0;
  bool differs = false;
};

// Checks the COMMANDs one after another against one suite program. It numbers the inputs, first
// the fixed ones and then the generated ones, runs both programs on each, and passes the first
// difference to report, which shrinks and prints it. The numbering is the same for every COMMAND,
// which is what lets the suite's results be kept and used again. The options and the sandbox are
// held by reference and must outlive it.
class Checker {
public:
  Checker(const Options& o, Sandbox& sandbox)
      : o_(o), sandbox_(sandbox),
        generator_(*o.program, o.seed), mode_{o.ignoreTrailingSpace, o.crlf} {
    const std::string dir = here();
    reference_ = {dir + "/" + o.program->name};
    if (access(reference_[0].c_str(), X_OK) != 0)
      fail(std::string("the suite's ") + o.program->name +
           " is not beside tree-check (looked for " + reference_[0] + ")");
    if (o.program->drawer != nullptr) {
      const std::string drawer = dir + "/" + o.program->drawer;
      if (access(drawer.c_str(), X_OK) == 0) drawer_ = {drawer};
    }
    if (!o.replay.empty())
      fixed_.push_back({"replay", readFile(o.replay)});
    else
      fixed_ = fixedInputs(*o.program);
  }

  const Mode& mode() const { return mode_; }

  Outcome check(const Implementation& impl, std::size_t position, std::size_t total) {
    const auto begin = std::chrono::steady_clock::now();
    Outcome out;
    std::printf("== %s\n", impl.name.c_str());
    std::fflush(stdout);
    // A replay has just its one input, so the generator is not reached. With --time alone the
    // count is the largest 64-bit number, and `more` ends the loop.
    const std::uint64_t count = !o_.replay.empty() ? 1 : o_.runs.value_or(~std::uint64_t{0});
    std::atomic<std::uint64_t> done{0}, skipped{0};
    std::mutex mutex;
    std::map<std::uint64_t, Difference> differences;
    const std::string who = "[" + std::to_string(position) + "/" + std::to_string(total) + "] ";
    auto more = [&] { return !o_.time || secondsSince(begin) < *o_.time; };
    const auto first = firstTrue(count, o_.jobs, more, [&](std::uint64_t i, int slot) {
      const TestInput input = inputAt(i);
      const Run expected = reference(i, input.text, slot);
      const Run actual = runCandidate(impl, input.text, slot);
      const Verdict v = judge(expected, actual, mode_);
      if (v.skipped) ++skipped;
      ++done;
      progress_.show(who + impl.name + ": run " + std::to_string(done.load()) + ", " +
                     fixed1(secondsSince(begin)) + " s");
      if (v.kind == Kind::None) return false;
      std::lock_guard<std::mutex> lock(mutex);
      // Several threads may each find a difference before the others stop, so they are kept by
      // input number. Only the one with the smallest number is used afterwards.
      differences[i] = Difference{i, input, v, expected, actual};
      return true;
    });
    // Must come before the results are used: a program killed by the signal handler can look like
    // one that crashed. The outcome is not shown, since the caller then ends without a table.
    if (interruption() != 0) return out;
    out.skipped = skipped.load();
    if (!first) {
      out.runs = done.load();
      progress_.clear();
      std::printf("agrees on %llu inputs", static_cast<unsigned long long>(out.runs));
      if (out.skipped > 0)
        std::printf(" (%llu of them skipped: the suite's %s crossed a limit on them)",
                    static_cast<unsigned long long>(out.skipped), o_.program->name);
      std::printf("\n\n");
      out.seconds = secondsSince(begin);
      return out;
    }
    const Difference& d = differences.at(*first);
    // Counts the inputs up to the first difference and not those really run, as other threads may
    // have gone further. The number in the table thus does not depend on the jobs.
    out.runs = *first + 1;
    out.differs = true;
    out.family = d.input.family;
    out.verdict = "differs: " + shortKind(d.verdict.kind, d.actual);
    report(impl, d, position, total, who, out);
    out.seconds = secondsSince(begin);
    return out;
  }

private:
  TestInput inputAt(std::uint64_t i) const {
    if (i < fixed_.size()) return fixed_[i];
    const Generated g = generator_.make(i - fixed_.size());
    return {g.family, render(g.words)};
  }

  // The suite's run on input i, kept for the next COMMAND while the outputs
  // kept are small.
  Run reference(std::uint64_t i, const std::string& text, int slot) {
    {
      // The lock is let go during the run itself, or the jobs would wait for one another. An entry
      // is found by the input's number alone, so only texts from inputAt may come through here;
      // shrinking makes texts of its own and calls runReference directly.
      std::lock_guard<std::mutex> lock(cacheMutex_);
      const auto it = cache_.find(i);
      if (it != cache_.end()) return it->second;
    }
    Run r = runReference(text, slot);
    std::lock_guard<std::mutex> lock(cacheMutex_);
    // An output of more than 1 MiB is not kept, nor one that would take the total over 256 MiB;
    // such inputs are simply run again for the next COMMAND.
    if (r.output.size() <= (1u << 20) && cached_ + r.output.size() <= (256u << 20) &&
        r.ending != Ending::Interrupted) {
      cached_ += r.output.size();
      cache_[i] = r;
    }
    return r;
  }

  Run runReference(const std::string& text, int slot) {
    return checked(sandbox_.run(reference_, text, o_.limits, slot));
  }

  Run runCandidate(const Implementation& impl, const std::string& text, int slot) {
    Run r = checked(sandbox_.run(impl.argv, text, o_.limits, slot));
    // wine's loader now and then dies as it starts or ends: that run tells
    // nothing about the program, and is made again.
    for (int again = 0; again < 5 && !o_.launcher.empty() && launcherFailed(r); ++again)
      r = checked(sandbox_.run(impl.argv, text, o_.limits, slot));
    return r;
  }

  static Run checked(Run r) {
    // A program that cannot be started is a set-up error and not a difference, so it ends the
    // whole check with status 2, even from a worker thread.
    if (r.ending == Ending::NotStarted) fail("cannot run: " + r.error);
    return r;
  }

  // ------------------------------------------------------------ shrinking

  struct Shrunk {
    Words words;
    std::string text;
    Run expected, actual;
    std::uint64_t tests = 0;
    double seconds = 0;
    std::string stopped; // why shrinking stopped before its end, if it did
  };

  // Starts from the failing words and replaces them only by a shorter list that was run and still
  // fails the same way, so stopping at any moment leaves a valid result. Large parts are tried
  // first, then neighbouring pairs and single words. The two runs of the accepted list are kept
  // with it, so the report shows outputs that belong to the minimal input. Worker threads read
  // s.words while testing; it is changed only between calls of firstTrue.
  Shrunk shrink(const Difference& d, const std::string& who) {
    const auto begin = std::chrono::steady_clock::now();
    Shrunk s;
    s.text = d.input.text;
    s.words = split(d.input.text);
    s.expected = d.expected;
    s.actual = d.actual;
    const Shape shape = o_.program->shape;
    std::atomic<std::uint64_t> tests{0};
    auto more = [&] { return secondsSince(begin) < o_.shrinkTime; };
    std::vector<Run> slotsExpected(static_cast<std::size_t>(o_.jobs)),
        slotsActual(static_cast<std::size_t>(o_.jobs));
    std::mutex keep;
    std::map<std::uint64_t, std::pair<Run, Run>> found;
    // Whether `words` still shows the difference, of the same kind.
    auto fails = [&](const Words& w, std::uint64_t candidate, int slot) {
      ++tests;
      const std::string text = render(w);
      const Run expected = runReference(text, slot);
      const Run actual = runCandidate(*current_, text, slot);
      progress_.show(who + "shrinking: " + std::to_string(s.words.size()) + " numbers, " +
                     std::to_string(tests.load()) + " runs");
      // The kind must stay the same: a list that crashes instead of giving a wrong output would
      // lead to the report of another difference than the one found. A list on which the suite's
      // program crosses a limit has Kind::None and is refused here too.
      if (judge(expected, actual, mode_).kind != d.verdict.kind) return false;
      std::lock_guard<std::mutex> lock(keep);
      found[candidate] = {expected, actual};
      return true;
    };
    // The words as written out must still fail, if the input was written
    // differently (a case's own spacing).
    if (render(s.words) != s.text) {
      // No worker threads run yet, so slot 0 is free. If the rewritten text does not fail, the
      // original text is kept with the runs already made for it, since each later candidate would
      // be written in this same way.
      if (!fails(s.words, 0, 0)) {
        s.stopped = "; not shrunk: written with one space between numbers it does not fail";
        s.tests = tests;
        s.seconds = secondsSince(begin);
        return s;
      }
      s.text = render(s.words);
      s.expected = found[0].first;
      s.actual = found[0].second;
    }
    // Applies `remove` (positions in the list of removable words) to s.words.
    auto removable = [&] {
      const auto fixedWord = fixedWords(shape, s.words);
      std::vector<std::size_t> r;
      for (std::size_t i = 0; i < s.words.size(); ++i)
        if (!fixedWord[i]) r.push_back(i);
      return r;
    };
    auto apply = [&](const std::vector<std::size_t>& positions, std::size_t from, std::size_t to,
                     bool keepOnly) {
      std::vector<bool> keepWord(s.words.size(), true);
      for (std::size_t k = 0; k < positions.size(); ++k) {
        // With keepOnly false the words inside the range go; with keepOnly true those outside it
        // go. With four positions and the range 1 to 2, that is position 1 in the first case and
        // 0, 2 and 3 in the second. Words that are not in the list of positions are left to
        // `without`.
        const bool inside = k >= from && k < to;
        if (inside != keepOnly) keepWord[positions[k]] = false;
      }
      return without(shape, s.words, keepWord);
    };
    // Tries the candidates (from, to, keepOnly) in order and takes the first
    // that still fails; gives it.
    using Candidate = std::tuple<std::size_t, std::size_t, bool>;
    auto takeFirst = [&](const std::vector<std::size_t>& positions,
                         const std::vector<Candidate>& candidates) -> std::optional<Candidate> {
      // Candidates are numbered from 0 in every round, so results of an earlier round would be
      // taken for those of this one.
      found.clear();
      const auto first =
          firstTrue(candidates.size(), o_.jobs, more, [&](std::uint64_t c, int slot) {
            const auto [from, to, keepOnly] = candidates[c];
            const auto w = apply(positions, from, to, keepOnly);
            return w && fails(*w, c, slot);
          });
      if (!first) return std::nullopt;
      const auto [from, to, keepOnly] = candidates[*first];
      // Built again from the same positions and the same s.words as in the test, so this is the
      // list that was run. All threads have been joined by now, so s.words can be replaced.
      s.words = *apply(positions, from, to, keepOnly);
      s.expected = found[*first].first;
      s.actual = found[*first].second;
      return candidates[*first];
    };
    // Delta debugging: the removable words in parts; each part alone, then
    // the rest without each part, in ever finer parts.
    for (std::size_t parts = 2; interruption() == 0 && more();) {
      const auto positions = removable();
      const std::size_t n = positions.size();
      if (n == 0) break;
      // No more parts than words, so no part is empty. The bounds are rounded down: 10 words in 4
      // parts are cut at 0, 2, 5, 7 and 10. With two parts only removal is tried, because keeping
      // one half is the same as removing the other.
      parts = std::min(parts, n);
      std::vector<Candidate> candidates;
      if (parts > 2)
        for (std::size_t k = 0; k < parts; ++k)
          candidates.emplace_back(n * k / parts, n * (k + 1) / parts, true);
      for (std::size_t k = 0; k < parts; ++k)
        candidates.emplace_back(n * k / parts, n * (k + 1) / parts, false);
      if (const auto taken = takeFirst(positions, candidates)) {
        // When a single part was enough, the list is much shorter and the search begins again with
        // halves. When one part could go, the others remain, so the count drops by one and the
        // parts keep about their size.
        parts = std::get<2>(*taken) ? 2 : std::max<std::size_t>(parts - 1, 2);
        continue;
      }
      // Each part was a single word, so a finer division is not possible.
      if (parts >= n) break;
      parts = std::min(parts * 2, n);
    }
    // Then until no two neighbouring removable words and no single one can
    // go: the single words were all tried last above, so pairs come first,
    // and single words again only after a pair went.
    for (bool changed = true; changed && interruption() == 0 && more();) {
      changed = false;
      for (std::size_t group : {std::size_t{2}, std::size_t{1}}) {
        if (group == 1 && !changed) break;
        for (std::size_t start = 0; interruption() == 0 && more();) {
          const auto positions = removable();
          if (positions.size() < start + group) break;
          std::vector<Candidate> candidates;
          for (std::size_t k = start; k + group <= positions.size(); ++k)
            candidates.emplace_back(k, k + group, false);
          const auto taken = takeFirst(positions, candidates);
          if (!taken) break;
          changed = true;
          // Goes on from where the removal happened, since the candidates before it were refused a
          // moment ago. They were refused with the removed words still present, so the next round
          // begins at 0 again.
          start = std::get<0>(*taken);
        }
      }
    }
    if (!more()) s.stopped = "; stopped after --shrink-time";
    s.text = render(s.words);
    s.tests = tests;
    s.seconds = secondsSince(begin);
    return s;
  }

  // ------------------------------------------------------------ the report

  std::string drawing(const Words& w) {
    if (drawer_.empty()) return "";
    Words input = w;
    if (o_.program->shape == Shape::CountedShort && !input.empty()) {
      bool whole = false;
      // For this shape the drawing program is given a count one lower: a count of 5 becomes 4. The
      // subtraction is made in 64 bits. A first word that is not wholly a number is left as it is.
      const auto count = readNumber(input[0], 10, &whole);
      if (count && whole) input[0] = std::to_string(std::int64_t{*count} - 1);
    }
    if (o_.program->shape == Shape::FirstAlways && !input.empty() && readNumber(input[0], 10) == 0)
      input.erase(input.begin());
    const Run r = sandbox_.run(drawer_, render(input), o_.limits, 0);
    // The drawing is an extra: when it cannot be made the report goes on without it, and the
    // verdict is not affected.
    if (r.ending != Ending::Exited) return "";
    const auto ls = lines(r.output);
    std::string text;
    for (std::size_t i = 0; i < ls.size() && i < 40; ++i) {
      std::string l = ls[i];
      if (!l.empty() && l.back() == '\n') l.pop_back();
      text += "    " + l + "\n";
    }
    if (ls.size() > 40) text += "    [" + std::to_string(ls.size() - 40) + " lines more]\n";
    return text;
  }

  std::string outFile(const std::string& base, std::size_t position, std::size_t total) const {
    return total == 1 ? base : base + "." + std::to_string(position);
  }

  void report(const Implementation& impl, const Difference& d, std::size_t position,
              std::size_t total, const std::string& who, Outcome& out) {
    // Must be set before shrink is called, which runs the COMMAND through this pointer.
    current_ = &impl;
    std::printf("difference on run %llu (%s): %s\n", static_cast<unsigned long long>(d.index + 1),
                d.input.family.c_str(),
                describe(d.verdict.kind, d.expected, d.actual, o_.limits).c_str());
    // Written before shrinking, which may take up to the shrink time or be interrupted, so the
    // failing input is on disk in either case.
    if (!o_.failingOut.empty()) {
      const std::string file = outFile(o_.failingOut, position, total);
      writeFile(file, d.input.text);
      std::printf("failing input saved to %s\n", file.c_str());
    }
    std::fflush(stdout);
    const Shrunk s = shrink(d, who);
    progress_.clear();
    if (interruption() != 0) return;
    const std::size_t before = split(d.input.text).size();
    out.minimal = numbers(s.words.size());
    std::printf("minimal input, %s (shrunk from %zu in %llu runs, %s s%s):\n", out.minimal.c_str(),
                before, static_cast<unsigned long long>(s.tests), fixed1(s.seconds).c_str(),
                s.stopped.c_str());
    std::fputs(showOutput(s.text).c_str(), stdout);
    if (!o_.minimalOut.empty()) {
      const std::string file = outFile(o_.minimalOut, position, total);
      writeFile(file, s.text);
      std::printf("saved to %s (tree-check %s --replay %s -- ...)\n", file.c_str(),
                  o_.program->name, file.c_str());
    }
    // The outputs are shown as they were compared. With --crlf the report therefore has no CR
    // before a line end, and byte positions refer to the normalized text.
    const std::string expected = mode_.normal(s.expected.output);
    const std::string actual = mode_.normal(s.actual.output);
    std::size_t line = 0;
    std::string where;
    // The outputs may be equal when only the status or the ending differs. The line then stays 0
    // and both are shown from their start; otherwise both are shown around the same line, so they
    // can be read side by side.
    if (expected != actual) where = firstDifference(expected, actual, line);
    std::printf("expected (the suite's %s), exit status %d:\n", o_.program->name,
                s.expected.status);
    std::fputs(showOutput(expected, line).c_str(), stdout);
    // The strings made in the conditional live until the call is over, so their c_str pointers can
    // be passed, but not kept for later.
    std::printf("actual, %s:\n",
                s.actual.ending == Ending::Exited
                    ? ("exit status " + std::to_string(s.actual.status)).c_str()
                    : describe(d.verdict.kind, s.expected, s.actual, o_.limits).c_str());
    std::fputs(showOutput(actual, line).c_str(), stdout);
    std::fputs(where.c_str(), stdout);
    if (!s.actual.errors.empty()) {
      std::printf("its standard error began with:\n");
      std::fputs(showOutput(s.actual.errors.substr(0, 600)).c_str(), stdout);
    }
    const std::string drawn = drawing(s.words);
    if (!drawn.empty())
      std::printf("the suite's drawing of the tree (%s):\n%s", o_.program->drawer, drawn.c_str());
    else if (o_.program->drawer == nullptr)
      std::printf("(%s fills its tree without comparing keys: no drawing)\n", o_.program->name);
    std::printf("\n");
    std::fflush(stdout);
  }

  const Options& o_;
  Sandbox& sandbox_;
  Generator generator_;
  Mode mode_;
  std::vector<std::string> reference_, drawer_;
  std::vector<TestInput> fixed_;
  std::mutex cacheMutex_;
  std::map<std::uint64_t, Run> cache_;
  // The sum of the output sizes in cache_, guarded by the same mutex.
  std::size_t cached_ = 0;
  Progress progress_;
  const Implementation* current_ = nullptr;
};

std::string csvField(const std::string& s) {
  if (s.find_first_of(",\"\n") == std::string::npos) return s;
  // A field with a comma, a quote or a line end is put in quotes, and its own quotes are doubled:
  // say "hi", you becomes "say ""hi"", you".
  std::string r = "\"";
  for (char c : s) r += c == '"' ? std::string("\"\"") : std::string(1, c);
  return r + "\"";
}

std::string markdownField(const std::string& s) {
  std::string r;
  // A bare bar would end the table cell, for instance in a COMMAND that has one among its words.
  for (char c : s) r += c == '|' ? std::string("\\|") : std::string(1, c);
  return r;
}

int run(int argc, char** argv) {
  // Before the sandbox is started, so a wrong command line leaves no folder behind.
  const Options o = parseOptions(argc, argv);
  Sandbox sandbox;
  std::string error;
  if (!sandbox.start(o.tempFolder, error)) fail(error);
  // Set before the Checker is made, because its constructor can call fail, which removes the
  // folder only through this pointer.
  active = &sandbox;
  Checker checker(o, sandbox);
  std::printf("tree-check: %s, seed %llu, comparison: %s\n\n", o.program->name,
              static_cast<unsigned long long>(o.seed), checker.mode().describe().c_str());
  std::vector<Outcome> outcomes;
  bool differs = false;
  for (std::size_t i = 0; i < o.implementations.size() && interruption() == 0; ++i) {
    outcomes.push_back(checker.check(o.implementations[i], i + 1, o.implementations.size()));
    differs = differs || outcomes.back().differs;
  }
  sandbox.finish();
  // The folder is gone by now. Without this, a later fail, such as for a CSV file that cannot be
  // written, would go through the finished sandbox again.
  active = nullptr;
  if (const int s = interruption(); s != 0) {
    std::fflush(stdout);
    std::fprintf(stderr, "\ntree-check: interrupted; every run was ended and its folder removed\n");
    // With the default action back in place the signal ends this process, so the calling shell
    // sees an interruption and not an ordinary exit status. The folder must be removed before this
    // point, as nothing after raise normally runs.
    std::signal(s, SIG_DFL);
    std::raise(s);
    return 1;
  }
  std::string table = "| Implementation | Verdict | Runs | First failing family | Minimal input | "
                      "Time |\n|---|---|---|---|---|---|\n";
  std::string csv = "implementation,verdict,runs,first failing family,minimal numbers,seconds\n";
  for (std::size_t i = 0; i < outcomes.size(); ++i) {
    const Outcome& r = outcomes[i];
    const std::string name = o.implementations[i].name;
    table += "| `" + markdownField(name) + "` | " + r.verdict + " | " + std::to_string(r.runs) +
             " | " + markdownField(r.family) + " | " + r.minimal + " | " + fixed1(r.seconds) +
             " s |\n";
    csv += csvField(name) + "," + csvField(r.verdict) + "," + std::to_string(r.runs) + "," +
           csvField(r.differs ? r.family : "") + "," +
           (r.differs ? r.minimal.substr(0, r.minimal.find(' ')) : "") + "," + fixed1(r.seconds) +
           "\n";
  }
  std::fputs(table.c_str(), stdout);
  if (!o.csv.empty()) writeFile(o.csv, csv);
  // Output that could not be written, for example to a full disk, must not pass for a successful
  // check.
  if (std::fflush(stdout) != 0) return 2;
  return differs ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::bad_alloc&) {
    fail("out of memory");
  }
}
