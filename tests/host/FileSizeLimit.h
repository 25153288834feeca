// Runs a write in a forked child whose files may not grow past a limit, so a test can make a
// write fail half-way.
#pragma once

// Windows has no such limit; the tests that need one are left out there.
#ifndef _WIN32

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace cuikit::test {

// Writes past `limit` bytes fail with EFBIG instead of killing the child; answers f's result.
inline bool underFileSizeLimit(rlim_t limit, const std::function<bool()>& f) {
  pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit rl{limit, limit};
    setrlimit(RLIMIT_FSIZE, &rl);
    _exit(f() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status));
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace cuikit::test

#endif
