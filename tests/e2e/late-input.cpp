// Standard input that does not block, with the numbers arriving late and in
// pieces cut through numbers and the space between them: a read that finds
// nothing there yet must wait, not take it for the end of the input. Each
// program runs on a pipe whose read end is set O_NONBLOCK before it starts;
// the first piece comes after 0.3 s, the others 0.1 s apart, and the input is
// closed after the last. Before the last piece every program must still be
// running; in the end its output and status must be those of a run fed the
// same input at once. One program of each family for every read form.
//   late-input BIN
#include <chrono>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "support/spawn.hpp"

namespace {

struct LateRun {
  const char* program;
  const char* form; // how the program reads
  std::vector<std::string> pieces;
  pid_t pid = -1;
  int in = -1, out = -1;
};

std::string concatenated(const std::vector<std::string>& pieces) {
  std::string all;
  for (const std::string& p : pieces) all += p;
  return all;
}

std::string readAll(int fd) {
  std::string text;
  char buf[4096];
  for (ssize_t r; (r = read(fd, buf, sizeof buf)) != 0;)
    if (r > 0)
      text.append(buf, static_cast<std::size_t>(r));
    else if (errno != EINTR)
      break;
  return text;
}

} // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: late-input BIN\n";
    return 2;
  }
  const std::string bin = argv[1];
  std::vector<LateRun> runs = {
      {"split-report", "%d", {"7 4", "0 20 6", "0 10 30 50 7", "0"}},
      {"nearest-descent", "%d", {"1", "0 20 3", "0 25 15 20 -", "4 0"}},
      {"tree-show-short", "%d ", {"6 4", "0 20 6", "0 10 ", "30 50"}},
      {"avl-show-extremes", "%d ", {"10 2", "0 30 ", "25 15 20 -4", " 0"}},
      {"tree-fill", "%x first", {"0", "xf", "f 3 8", " 0"}},
  };
  std::signal(SIGPIPE, SIG_IGN);
  for (LateRun& run : runs)
    run.pid = e2e::startWithPipes({bin + "/" + run.program}, 0, run.in, run.out, true);

  int failures = 0;
  auto fail = [&](const LateRun& run, const std::string& why) {
    std::cout << "FAIL " << run.program << " (" << run.form << "): " << why << "\n";
    ++failures;
  };
  for (std::size_t piece = 0; piece < runs[0].pieces.size(); ++piece) {
    std::this_thread::sleep_for(std::chrono::milliseconds(piece == 0 ? 300 : 100));
    for (LateRun& run : runs) {
      int status = 0;
      if (run.pid > 0 && waitpid(run.pid, &status, WNOHANG) != 0) {
        fail(run, "ended before piece " + std::to_string(piece + 1) + " of its input came");
        run.pid = -1;
      }
      const std::string& text = run.pieces[piece];
      if (run.pid > 0) (void)!write(run.in, text.data(), text.size());
    }
  }
  for (LateRun& run : runs) {
    close(run.in);
    std::string output = readAll(run.out);
    close(run.out);
    int status = -1;
    if (run.pid > 0) waitpid(run.pid, &status, 0);
    e2e::RunResult whole =
        e2e::runProgram({.argv = {bin + "/" + run.program}, .input = concatenated(run.pieces)});
    if (run.pid > 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == whole.status))
      fail(run, "ended with wait status " + std::to_string(status));
    if (output != whole.output)
      fail(run,
           "printed \"" + output + "\" where input given at once prints \"" + whole.output + "\"");
  }
  std::cout << failures << " failures\n";
  return failures == 0 ? 0 : 1;
}
