// Running a program that is not trusted: each run in a fresh folder of its own
// under one temporary folder, its standard input from a file there, in a
// process group of its own, under limits on CPU time, wall time, memory and
// output size. When the run ends, for whatever reason, the whole group is
// killed, every process of it that was handed to this process is reaped, and
// the folder is removed. An interruption (SIGINT, SIGTERM, SIGHUP) kills the
// groups of the runs under way at once; the caller then winds down and calls
// Sandbox::finish, which removes the temporary folder.
//
// What it cannot contain: a process that leaves the group (setsid, setpgid)
// and files written outside the run's folder.
#pragma once

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <poll.h>
#include <pthread.h>
#include <string>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace check {

struct Limits {
  double cpuSeconds = 10;
  double wallSeconds = 20;
  std::uint64_t memoryBytes = std::uint64_t{1024} << 20;
  std::uint64_t outputBytes = std::uint64_t{64} << 20;
};

// How a run ended.
enum class Ending {
  Exited,      // the program exited on its own, within every limit
  Signalled,   // a signal other than the CPU limit's ended it
  CpuLimit,    // it used more CPU time than allowed
  WallLimit,   // it ran longer than allowed and was killed
  MemoryLimit, // its resident memory went over the limit
  OutputLimit, // it wrote more than allowed and was killed
  LeftRunning, // it exited, but processes of its group were still running
  NotStarted,  // it could not be started (the reason is in `error`)
  Interrupted, // this process was interrupted during the run
};

struct Run {
  Ending ending = Ending::NotStarted;
  std::string output;
  std::string errors; // the start of its standard error
  int status = -1;    // exit status, when it exited
  int signal = 0;     // the signal that ended it, when one did
  double seconds = 0;
  std::uint64_t peakMemory = 0; // bytes
  std::string error;            // why it could not be started
};

namespace detail {
// The process groups of the runs under way, one slot per job, for the signal
// handler to kill.
inline constexpr int kSlots = 64;
inline std::atomic<pid_t> groups[kSlots];
inline volatile std::sig_atomic_t interruption = 0;

inline void onSignal(int signo) {
  interruption = signo;
  for (auto& g : groups) {
    const pid_t pid = g.load();
    if (pid > 0) kill(-pid, SIGKILL);
  }
}

inline int removeEntry(const char* path, const struct stat*, int, struct FTW*) {
  remove(path);
  return 0;
}
inline int openUp(const char* path, const struct stat* st, int type, struct FTW*) {
  if (type == FTW_D || type == FTW_DNR) chmod(path, (st->st_mode & 07777) | S_IRWXU);
  return 0;
}
} // namespace detail

// Removes a folder and everything in it, also folders a program made
// unreadable.
inline void removeTree(const std::string& path) {
  nftw(path.c_str(), detail::openUp, 16, FTW_PHYS);
  nftw(path.c_str(), detail::removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// The signal that interrupted this process, or 0.
inline int interruption() { return detail::interruption; }

class Sandbox {
public:
  // Makes the temporary folder in `parent` (when empty: TMPDIR, or /tmp)
  // and installs the signal handlers; false, with the reason in `error`, when
  // the folder cannot be made.
  bool start(std::string parent, std::string& error) {
    const char* tmp = std::getenv("TMPDIR");
    if (parent.empty()) parent = tmp != nullptr && *tmp != '\0' ? tmp : "/tmp";
    const std::string pattern = parent + "/tree-check.XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data()) == nullptr) {
      error = "cannot make a temporary folder from " + pattern + ": " + std::strerror(errno);
      return false;
    }
    root_ = buf.data();
    // Processes a run leaves behind, whose parent has gone, are handed to this
    // process, which can then reap them.
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    struct sigaction sa {};
    sa.sa_handler = detail::onSignal;
    sigemptyset(&sa.sa_mask);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaction(s, &sa, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    return true;
  }

  // Kills the groups of the runs under way.
  void stopAll() {
    for (auto& g : detail::groups) {
      const pid_t pid = g.load();
      if (pid > 0) kill(-pid, SIGKILL);
    }
  }

  // Removes the temporary folder.
  void finish() {
    if (!root_.empty()) removeTree(root_);
    root_.clear();
  }

  // Runs argv (argv[0] a path) with `input` as its standard input, in job
  // slot `slot` (0 to kSlots - 1; one run at a time per slot).
  Run run(const std::vector<std::string>& argv, const std::string& input, const Limits& limits,
          int slot) {
    Run r;
    const auto begin = std::chrono::steady_clock::now();
    const std::string dir = root_ + "/run" + std::to_string(counter_.fetch_add(1));
    if (mkdir(dir.c_str(), 0700) != 0) {
      r.error = "cannot make " + dir + ": " + std::strerror(errno);
      return r;
    }
    RunFiles files;
    if (!files.open(dir, input, r.error)) {
      removeTree(dir);
      return r;
    }
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    // No signal reaches the child before its own handlers are the default
    // ones: they are blocked here around the start.
    sigset_t all, before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    const Start start{args.data(),
                      dir.c_str(),
                      files.input,
                      files.outWrite,
                      files.errors,
                      files.execReport,
                      static_cast<rlim_t>(limits.cpuSeconds + 0.999),
                      static_cast<rlim_t>(limits.outputBytes)};
    const pid_t pid = startInGroup(start);
    const int startError = errno;
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    if (pid < 0) {
      r.error = std::string("cannot start a process: ") + std::strerror(startError);
      files.close();
      removeTree(dir);
      return r;
    }
    detail::groups[slot].store(pid);
    if (interruption() != 0) kill(-pid, SIGKILL);
    files.closeChildEnds();
    int startErrno = 0;
    if (read(files.execRead, &startErrno, sizeof startErrno) == sizeof startErrno) {
      r.error = args[0] + std::string(": ") + std::strerror(startErrno);
    }

    Ending killedFor =
        r.error.empty() ? watch(pid, files.outRead, limits, begin, r.output) : Ending::NotStarted;
    // The leader has exited or is being killed. Once it is reaped, its number
    // names the group only while other processes of the group remain.
    int wstatus = 0;
    rusage usage{};
    while (wait4(pid, &wstatus, 0, &usage) < 0 && errno == EINTR) {
    }
    const bool othersLeft = kill(-pid, 0) == 0;
    kill(-pid, SIGKILL);
    // The rest of the group: processes whose parent has gone are ours now.
    while (waitpid(-pid, nullptr, 0) > 0 || errno == EINTR) {
    }
    detail::groups[slot].store(0);
    drain(files.outRead, limits, r.output);
    files.close();
    r.errors = readHead(dir + "/errors", 4096);
    removeTree(dir);

    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    r.peakMemory = static_cast<std::uint64_t>(usage.ru_maxrss) * 1024;
    const double cpuUsed =
        static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
        1e-6 * static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec);
    if (WIFEXITED(wstatus)) r.status = WEXITSTATUS(wstatus);
    if (WIFSIGNALED(wstatus)) r.signal = WTERMSIG(wstatus);
    if (!r.error.empty())
      r.ending = Ending::NotStarted;
    else if (killedFor != Ending::Exited)
      r.ending = killedFor;
    else if (r.signal == SIGXCPU ||
             (r.signal == SIGKILL && cpuUsed >= static_cast<double>(start.cpuSeconds)))
      r.ending = Ending::CpuLimit;
    else if (r.peakMemory > limits.memoryBytes)
      r.ending = Ending::MemoryLimit;
    else if (r.signal != 0)
      r.ending = Ending::Signalled;
    else if (othersLeft)
      r.ending = Ending::LeftRunning;
    else
      r.ending = Ending::Exited;
    return r;
  }

private:
  // The files of one run, all closed on exec in every other process.
  struct RunFiles {
    int input = -1, errors = -1, outRead = -1, outWrite = -1, execRead = -1, execReport = -1;

    bool open(const std::string& dir, const std::string& text, std::string& error) {
      const std::string inputPath = dir + "/input";
      int w = ::open(inputPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
      bool ok = w >= 0;
      for (std::size_t done = 0; ok && done < text.size();) {
        const ssize_t n = write(w, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += static_cast<std::size_t>(n);
      }
      if (w >= 0) ::close(w);
      int out[2] = {-1, -1}, report[2] = {-1, -1};
      ok = ok && (input = ::open(inputPath.c_str(), O_RDONLY | O_CLOEXEC)) >= 0;
      ok = ok && (errors = ::open((dir + "/errors").c_str(),
                                  O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)) >= 0;
      ok = ok && pipe2(out, O_CLOEXEC) == 0;
      outRead = out[0];
      outWrite = out[1];
      ok = ok && pipe2(report, O_CLOEXEC) == 0;
      execRead = report[0];
      execReport = report[1];
      if (!ok) {
        error = "cannot prepare the run in " + dir + ": " + std::strerror(errno);
        close();
      }
      return ok;
    }
    void closeChildEnds() {
      for (int* fd : {&input, &errors, &outWrite, &execReport}) closeOne(*fd);
    }
    void close() {
      closeChildEnds();
      for (int* fd : {&outRead, &execRead}) closeOne(*fd);
    }
    static void closeOne(int& fd) {
      if (fd >= 0) ::close(fd);
      fd = -1;
    }
  };

  // Starts of a run whose process number still names another group.
  static constexpr int kGroupAttempts = 16;

  // What the child of a run needs, made before it is started.
  struct Start {
    char* const* args;
    const char* dir;
    int input, output, errors, report;
    rlim_t cpuSeconds, outputBytes;
  };

  // Starts the run in a process group it leads, which is what is killed. The
  // group takes the run's process number, and that number may still name a
  // group of another session whose leader is gone (numbers are reused): then
  // the group cannot be made, and the run is started again under another
  // number rather than signal that other group. Gives the child, or -1 with
  // errno set.
  //
  // vfork: the child borrows this process's memory until it runs the program
  // (a copy of this process, threads' pages and all, for every run was most
  // of what a run cost) and makes only system calls on what it was given.
  static pid_t startInGroup(const Start& start) {
    for (int attempt = 0; attempt < kGroupAttempts; ++attempt) {
      const pid_t pid = vfork();
      if (pid == 0) {
        if (setpgid(0, 0) != 0) _exit(127);
        runChild(start);
      }
      if (pid < 0) return -1;
      if (setpgid(pid, pid) == 0 || getpgid(pid) == pid) return pid;
      // The child has ended without its group (a child that has its group has
      // either passed setpgid or been given it here).
      while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }
    errno = EPERM;
    return -1;
  }

  [[noreturn]] static void runChild(const Start& start) {
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    for (int s : {SIGPIPE, SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) sigaction(s, &defaults, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    rlimit cpuLimit{start.cpuSeconds, start.cpuSeconds + 1};
    setrlimit(RLIMIT_CPU, &cpuLimit);
    rlimit fileLimit{start.outputBytes, start.outputBytes};
    setrlimit(RLIMIT_FSIZE, &fileLimit);
    if (chdir(start.dir) != 0 || dup2(start.input, 0) < 0 || dup2(start.output, 1) < 0 ||
        dup2(start.errors, 2) < 0)
      reportAndExit(start.report);
    execv(start.args[0], start.args);
    reportAndExit(start.report);
  }

  [[noreturn]] static void reportAndExit(int fd) {
    const int e = errno;
    if (write(fd, &e, sizeof e) < 0) _exit(127);
    _exit(127);
  }

  // Reads the program's output until the leader exits, a limit is crossed or
  // this process is interrupted; gives Ending::Exited in the first case, or
  // what the group was killed for.
  static Ending watch(pid_t pid, int out, const Limits& limits,
                      std::chrono::steady_clock::time_point begin, std::string& output) {
    static const long pageSize = sysconf(_SC_PAGESIZE);
    bool outOpen = true;
    char buf[1 << 16];
    const std::string statm = "/proc/" + std::to_string(pid) + "/statm";
    double checked = 0;
    for (;;) {
      const double elapsed =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
      if (outOpen) {
        pollfd p{out, POLLIN, 0};
        if (poll(&p, 1, 10) > 0) {
          const ssize_t n = read(out, buf, sizeof buf);
          if (n == 0) outOpen = false;
          if (n > 0) output.append(buf, static_cast<std::size_t>(n));
          if (output.size() > limits.outputBytes) return killGroup(pid, Ending::OutputLimit);
          // The limits are checked every few milliseconds while output flows.
          if (n > 0 && elapsed - checked < 0.005) continue;
        }
      } else {
        usleep(elapsed < 0.01 ? 100 : 2000);
      }
      siginfo_t info{};
      info.si_pid = 0;
      if (waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
          info.si_pid == pid)
        return Ending::Exited;
      checked = elapsed;
      if (interruption() != 0) return killGroup(pid, Ending::Interrupted);
      if (elapsed > limits.wallSeconds) return killGroup(pid, Ending::WallLimit);
      const std::string pages = readHead(statm, 64);
      const std::size_t space = pages.find(' ');
      if (space != std::string::npos && std::strtoull(pages.c_str() + space + 1, nullptr, 10) *
                                                static_cast<std::uint64_t>(pageSize) >
                                            limits.memoryBytes)
        return killGroup(pid, Ending::MemoryLimit);
    }
  }

  static Ending killGroup(pid_t pid, Ending why) {
    kill(-pid, SIGKILL);
    return why;
  }

  // What is left in the pipe once every writer has gone or been killed.
  static void drain(int out, const Limits& limits, std::string& output) {
    char buf[1 << 16];
    for (;;) {
      pollfd p{out, POLLIN, 0};
      if (poll(&p, 1, 0) <= 0) return;
      const ssize_t n = read(out, buf, sizeof buf);
      if (n <= 0) return;
      if (output.size() <= limits.outputBytes) output.append(buf, static_cast<std::size_t>(n));
    }
  }

  static std::string readHead(const std::string& path, std::size_t most) {
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return text;
    text.resize(most);
    const ssize_t n = read(fd, text.data(), most);
    ::close(fd);
    text.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return text;
  }

  std::string root_;
  std::atomic<unsigned long> counter_{0};
};

} // namespace check
