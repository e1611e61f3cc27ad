// The test harness's process start (support/spawn.hpp): a start that fails
// leaves no descriptor open, and a process that starts is run to its end.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include "support/spawn.hpp"

namespace {

// The lowest descriptor not in use.
int lowestFree() {
  const int fd = dup(0);
  close(fd);
  return fd;
}

TEST(Spawn, APipeThatCannotBeMadeLeavesNothingOpen) {
  const int next = lowestFree();
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &old), 0);
  // Room for the first pipe and at most one end of the second.
  const rlimit tight{static_cast<rlim_t>(next) + 3, old.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &tight), 0);
  int in = -1, out = -1;
  const pid_t pid = e2e::startWithPipes({"true"}, 0, in, out);
  setrlimit(RLIMIT_NOFILE, &old);
  EXPECT_EQ(pid, -1);
  EXPECT_EQ(lowestFree(), next);

  e2e::RunResult r = e2e::runProgram({.argv = {"cat"}, .input = "echo"});
  EXPECT_EQ(r.output, "echo");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(lowestFree(), next);
}

} // namespace
