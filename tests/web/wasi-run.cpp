// Runs a program of the WebAssembly build in place of the native program, for
// the tests: started under the program's name (bin/NAME, a link to this
// program), it asks the WASI host (wasi-host.mjs) to run the module NAME.wasm
// on this process's own standard input, output and error, with the same
// arguments, and ends with the program's exit status. A module that traps
// ends this process with SIGABRT, as a native program that crashed would end.
//
// The first run starts the host, which then serves every later run; it ends
// by itself once idle. Built with WASM_MODULES (the folder of the modules),
// WASI_HOST (the host's script), WASI_HOST_SOCKET (the host's abstract socket
// name), WASI_HOST_LOG and NODE (the node executable).
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// A connection to the host, or -1 when none listens. The socket has an
// abstract name (a leading NUL, no file); node binds it either with the
// name's own length or with the whole address, padded with NULs, depending on
// its version, and a name matches only at the same length: both are tried.
int connectToHost() {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string name = WASI_HOST_SOCKET;
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  for (socklen_t length :
       {static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size()),
        static_cast<socklen_t>(sizeof address)}) {
    int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return -1;
    if (connect(s, reinterpret_cast<sockaddr*>(&address), length) == 0) return s;
    close(s);
  }
  return -1;
}

// Starts the host detached from this process: in its own session, reading
// nothing, writing only to its log, none of this process's descriptors kept.
// The host leads its session and its process group itself, so that the
// group's number is the host's own for as long as it runs: a group whose
// leader had gone would keep a number that a new process may be given,
// and whoever signals that process's group would reach the host.
void startHost() {
  pid_t child = fork();
  if (child != 0) {
    if (child > 0) waitpid(child, nullptr, 0);
    return;
  }
  if (fork() != 0) _exit(0);
  setsid();
  int null = open("/dev/null", O_RDWR);
  int log = open(WASI_HOST_LOG, O_WRONLY | O_CREAT | O_APPEND, 0644);
  dup2(null, 0);
  dup2(log >= 0 ? log : null, 1);
  dup2(log >= 0 ? log : null, 2);
  for (int fd = 3; fd < 1024; ++fd) close(fd);
  execlp(NODE, NODE, "--no-warnings", "--expose-gc", WASI_HOST, WASI_HOST_SOCKET, WASI_HOST_LOG,
         static_cast<char*>(nullptr));
  _exit(127);
}

// A connection to the host, starting it when none listens; -1 when it cannot
// be reached within a few seconds.
int reachHost() {
  int s = connectToHost();
  if (s >= 0) return s;
  startHost();
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if ((s = connectToHost()) >= 0) return s;
  }
  return -1;
}

// The text as a JSON string.
std::string quoted(const char* text) {
  std::string q = "\"";
  for (const char* c = text; *c != '\0'; ++c) {
    unsigned char u = static_cast<unsigned char>(*c);
    if (u == '"' || u == '\\') {
      q += '\\';
      q += *c;
    } else if (u < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", u);
      q += escape;
    } else {
      q += *c;
    }
  }
  return q + "\"";
}

bool sendAll(int s, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    ssize_t w = send(s, text.data() + done, text.size() - done, MSG_NOSIGNAL);
    if (w < 0 && errno == EINTR) continue;
    if (w <= 0) return false;
    done += static_cast<std::size_t>(w);
  }
  return true;
}

} // namespace

int main(int argc, char** argv) {
  const char* slash = std::strrchr(argv[0], '/');
  const std::string name = slash != nullptr ? slash + 1 : argv[0];
  const std::string module = std::string(WASM_MODULES) + "/" + name + ".wasm";
  std::string request = "{\"pid\":" + std::to_string(getpid()) +
                        ",\"module\":" + quoted(module.c_str()) + ",\"args\":[" +
                        quoted(name.c_str());
  for (int i = 1; i < argc; ++i) {
    request += ',';
    request += quoted(argv[i]);
  }
  request += "]}\n";

  int host = reachHost();
  if (host < 0 || !sendAll(host, request)) {
    std::fprintf(stderr, "%s: the WASI host (%s) cannot be reached\n", name.c_str(), WASI_HOST);
    return 125;
  }
  std::string reply;
  char buf[256];
  int error = 0;
  for (ssize_t r; (r = read(host, buf, sizeof buf)) != 0;) {
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) {
      error = errno;
      break;
    }
    reply.append(buf, static_cast<std::size_t>(r));
  }
  if (reply.rfind("exit ", 0) == 0) return std::atoi(reply.c_str() + 5);
  if (reply.empty()) {
    // The host, not the program, failed: the case runner (--hosted) runs the
    // program again on this line and status, as it does when wine's loader
    // fails.
    std::fprintf(stderr, "%s: the WASI host went away: %s\n", name.c_str(),
                 error ? std::strerror(error) : "no answer");
    return 127;
  }
  std::fprintf(stderr, "%s: %s", name.c_str(), reply.c_str());
  std::signal(SIGABRT, SIG_DFL);
  std::raise(SIGABRT);
  return 134;
}
