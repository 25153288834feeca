// Checks run in a child process whose address space is limited, so that memory running out
// is tried without exhausting the machine's.
#pragma once
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>

namespace cuikit::test {

// The process's address space now, in bytes (the first field of /proc/self/statm, in pages).
inline uint64_t addressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  uint64_t pages = 0;
  statm >> pages;
  return pages * uint64_t(sysconf(_SC_PAGESIZE));
}

// Runs the check in a child whose address space may grow only by `extra` bytes: its answer, or
// -1 when the child died (an exception thrown out of the library ends it).
inline int withinAddressSpace(uint64_t extra, const std::function<bool()>& check) {
  pid_t child = fork();
  if (child == 0) {
    rlim_t limit = rlim_t(addressSpaceInUse() + extra);
    rlimit rl{limit, limit};
    setrlimit(RLIMIT_AS, &rl);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace cuikit::test
#endif
