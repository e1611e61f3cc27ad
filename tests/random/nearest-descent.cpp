// nearest-descent against a model: every answer is an earlier measurement at
// the smallest distance (brute force), and of two equally near, the one a
// textbook AVL tree of the earlier measurements puts first on the search path.
// Also checks, through pipes kept open, that each answer is written before
// the next measurement is read.
#include <chrono>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/comparison.hpp"
#include "support/random_inputs.hpp"
#include "support/reference_trees.hpp"

namespace {

std::int64_t distance(std::int64_t a, std::int64_t b) { return a < b ? b - a : a - b; }

std::string model(const std::vector<std::int32_t>& list) {
  reference::Avl tree;
  std::vector<std::int32_t> earlier;
  std::string out;
  for (std::int32_t x : list) {
    std::int64_t answer = 0;
    if (!earlier.empty()) {
      std::vector<std::int32_t> path = tree.path(x);
      answer = path.front();
      for (std::int32_t k : path)
        if (distance(k, x) < distance(answer, x)) answer = k;
      std::int64_t nearest = distance(earlier.front(), x);
      for (std::int32_t e : earlier) nearest = std::min(nearest, distance(e, x));
      if (distance(answer, x) != nearest) return "the path misses the nearest measurement";
    }
    out += std::to_string(answer) + "  ";
    tree.insert(x);
    earlier.push_back(x);
  }
  return out + "\n";
}

// Feeds measurements one at a time and waits for each answer with the input
// still open.
bool answersEachMeasurementAtOnce(const std::string& program) {
  int toChild[2], fromChild[2];
  if (pipe(toChild) != 0 || pipe(fromChild) != 0) return false;
  pid_t pid = fork();
  if (pid == 0) {
    dup2(toChild[0], 0);
    dup2(fromChild[1], 1);
    close(toChild[1]);
    close(fromChild[0]);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(toChild[0]);
  close(fromChild[1]);
  auto exchange = [&](const std::string& send, const std::string& expect) {
    if (write(toChild[1], send.data(), send.size()) != static_cast<ssize_t>(send.size()))
      return false;
    std::string got;
    while (got.size() < expect.size()) {
      pollfd p{fromChild[0], POLLIN, 0};
      char buf[64];
      if (poll(&p, 1, 10000) <= 0) break;
      ssize_t r = read(fromChild[0], buf, sizeof buf);
      if (r <= 0) break;
      got.append(buf, static_cast<std::size_t>(r));
    }
    if (got != expect) std::printf("sent \"%s\", got \"%s\"\n", send.c_str(), got.c_str());
    return got == expect;
  };
  bool ok = exchange("10 ", "0  ") && exchange("20\n", "10  ") && exchange("30 ", "20  ") &&
            exchange("25\n", "20  ") && exchange("0\n", "\n");
  close(toChild[1]);
  close(fromChild[0]);
  if (!ok) kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  return ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

int main(int argc, char** argv) {
  random_input::Comparison check(argc, argv, {.full = 300, .sample = 40});
  const std::string program = std::string(argv[1]) + "/nearest-descent";
  if (!answersEachMeasurementAtOnce(program)) {
    std::printf("nearest-descent does not answer each measurement as it arrives\n");
    return 1;
  }
  for (int round = 0; round < check.rounds(); ++round) {
    auto rng = check.generator(5, round);
    auto list = random_input::measurementList(rng, 2000);
    check.expect("nearest-descent", list.input, model(list.values));
  }
  return check.finish();
}
