// Runs a program with a given standard input and collects its standard output
// and exit status, for the end-to-end runner and the randomised comparisons.
#pragma once

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace e2e {

struct RunOptions {
  std::vector<std::string> argv;  // program and its arguments (argv[0] is the path)
  std::string input;              // bytes written to standard input
  bool keepInputOpen = false;     // do not close standard input after the bytes
  std::uint64_t addressLimit = 0; // RLIMIT_AS in bytes, 0 for none
  double timeoutSeconds = 120;
  bool captureErrors = false; // collect standard error too (else it is inherited)
};

struct RunResult {
  std::string output;
  std::string errors; // standard error, when captureErrors was set
  int status = -1;    // exit status, or -1 when the program did not exit normally
  int signal = 0;     // the signal that ended it, if one did
  bool timedOut = false;
  double seconds = 0;
};

// Starts `argv` with its standard input and output on pipes, under an
// address-space limit when `addressLimit` is not 0, with a standard input that
// does not block when `nonBlockingInput` is set, and with its standard error on
// a pipe of its own when `err` is given. Gives the process, or -1 when no pipe
// or no process could be made (nothing is then left open); `in`, `out` and
// `*err` are the parent's ends.
inline pid_t startWithPipes(const std::vector<std::string>& argv, std::uint64_t addressLimit,
                            int& in, int& out, bool nonBlockingInput = false, int* err = nullptr) {
  int toChild[2], fromChild[2], errFromChild[2] = {-1, -1};
  // The parent's ends are closed on exec, so that a program started later does
  // not hold them open.
  if (pipe2(toChild, O_CLOEXEC) != 0) return -1;
  if (pipe2(fromChild, O_CLOEXEC) != 0) {
    const int error = errno;
    close(toChild[0]);
    close(toChild[1]);
    errno = error;
    return -1;
  }
  if (err != nullptr && pipe2(errFromChild, O_CLOEXEC) != 0) {
    const int error = errno;
    for (int fd : {toChild[0], toChild[1], fromChild[0], fromChild[1]}) close(fd);
    errno = error;
    return -1;
  }
#ifdef F_SETPIPE_SZ
  // Large pipes let a long input or output pass in a few exchanges instead of
  // one per 64 KiB, each a wait for the other process to be scheduled.
  for (int fd : {toChild[1], fromChild[1]}) fcntl(fd, F_SETPIPE_SZ, 1 << 20);
#endif
  std::vector<char*> args;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  // vfork: the child borrows this process's memory until it runs the program,
  // and does nothing but set up its descriptors and limit first. (A copy of
  // this process for every program started, with every page of it made
  // copy-on-write again, was most of what a run of many small programs cost.)
  pid_t pid = vfork();
  if (pid < 0) {
    const int error = errno;
    for (int fd :
         {toChild[0], toChild[1], fromChild[0], fromChild[1], errFromChild[0], errFromChild[1]})
      if (fd >= 0) close(fd);
    errno = error;
    return -1;
  }
  if (pid == 0) {
    dup2(toChild[0], 0);
    dup2(fromChild[1], 1);
    if (err != nullptr) dup2(errFromChild[1], 2);
    // Every pipe end is closed on exec; the three duplicates are not.
    if (nonBlockingInput) fcntl(0, F_SETFL, fcntl(0, F_GETFL) | O_NONBLOCK);
    if (addressLimit != 0) {
      rlimit lim{addressLimit, addressLimit};
      setrlimit(RLIMIT_AS, &lim);
    }
    execvp(args[0], args.data());
    _exit(127);
  }
  close(toChild[0]);
  close(fromChild[1]);
  in = toChild[1];
  out = fromChild[0];
  if (err != nullptr) {
    close(errFromChild[1]);
    *err = errFromChild[0];
  }
  return pid;
}

inline RunResult runProgram(const RunOptions& opt) {
  RunResult result;
  auto start = std::chrono::steady_clock::now();
  int in = -1, out = -1, err = -1;
  pid_t pid = startWithPipes(opt.argv, opt.addressLimit, in, out, false,
                             opt.captureErrors ? &err : nullptr);
  if (pid < 0) {
    result.output = std::string("could not start ") + opt.argv[0] + ": " + std::strerror(errno);
    return result;
  }
  fcntl(in, F_SETFL, O_NONBLOCK);
  std::signal(SIGPIPE, SIG_IGN);

  std::size_t written = 0;
  bool inputOpen = true;
  if (opt.input.empty() && !opt.keepInputOpen) {
    close(in);
    inputOpen = false;
  }
  static char buf[1 << 20]; // as large as the pipe
  // Reads what one of the program's pipes holds into `into`; false at its end.
  auto drain = [](int fd, std::string& into) {
    ssize_t r = read(fd, buf, sizeof buf);
    if (r > 0) into.append(buf, static_cast<std::size_t>(r));
    return r != 0;
  };
  // The run ends when the program's standard output ends; its standard error
  // is read to its end too.
  bool errorsOpen = err >= 0;
  for (;;) {
    double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (elapsed > opt.timeoutSeconds) {
      result.timedOut = true;
      kill(pid, SIGKILL);
      break;
    }
    pollfd fds[3];
    nfds_t nfds = 0;
    fds[nfds++] = {out, POLLIN, 0};
    const nfds_t errorSlot = errorsOpen ? nfds : 0;
    if (errorsOpen) fds[nfds++] = {err, POLLIN, 0};
    const nfds_t inputSlot = nfds;
    bool wantWrite = inputOpen && written < opt.input.size();
    if (wantWrite) fds[nfds++] = {in, POLLOUT, 0};
    int ready = poll(fds, nfds, 100);
    if (ready < 0 && errno != EINTR) break;
    if (wantWrite && (fds[inputSlot].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t w = write(in, opt.input.data() + written, opt.input.size() - written);
      if (w > 0)
        written += static_cast<std::size_t>(w);
      else if (w < 0 && errno != EAGAIN && errno != EINTR)
        written = opt.input.size();
      if (written == opt.input.size() && !opt.keepInputOpen) {
        close(in);
        inputOpen = false;
      }
    }
    if (errorsOpen && (fds[errorSlot].revents & (POLLIN | POLLHUP | POLLERR)))
      errorsOpen = drain(err, result.errors);
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) && !drain(out, result.output)) {
      // Standard output has ended; what standard error still holds follows
      // within a moment, when the process ends.
      while (errorsOpen) {
        pollfd e{err, POLLIN, 0};
        if (poll(&e, 1, 1000) <= 0) break;
        errorsOpen = drain(err, result.errors);
      }
      break;
    }
  }
  if (inputOpen) close(in);
  close(out);
  if (err >= 0) close(err);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (WIFEXITED(wstatus)) result.status = WEXITSTATUS(wstatus);
  if (WIFSIGNALED(wstatus)) result.signal = WTERMSIG(wstatus);
  return result;
}

// A program started with its standard input and output on pipes, for a test
// that writes some input, waits for the answer, and only then writes more.
class Conversation {
public:
  explicit Conversation(const std::string& program) {
    pid_ = startWithPipes({program}, 0, in_, out_);
    std::signal(SIGPIPE, SIG_IGN);
  }
  Conversation(const Conversation&) = delete;
  Conversation& operator=(const Conversation&) = delete;
  ~Conversation() { finish(); }

  // Writes `text` and gives what the program then writes, read until there
  // are as many bytes as `expected` has or nothing more comes for a while.
  std::string exchange(const std::string& text, const std::string& expected) {
    std::string got;
    if (in_ < 0 || write(in_, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
      return got;
    while (got.size() < expected.size()) {
      pollfd p{out_, POLLIN, 0};
      char buf[64];
      if (poll(&p, 1, 10000) <= 0) break;
      ssize_t r = read(out_, buf, sizeof buf);
      if (r <= 0) break;
      got.append(buf, static_cast<std::size_t>(r));
    }
    return got;
  }
  // Closes the pipes and waits for the program (killing it when `kill` is set);
  // gives whether it exited with status 0.
  bool finish(bool kill = false) {
    if (pid_ <= 0) return false;
    if (in_ >= 0) close(in_);
    if (out_ >= 0) close(out_);
    in_ = out_ = -1;
    if (kill) ::kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

private:
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1;
};

} // namespace e2e
