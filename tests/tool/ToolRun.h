// The tool run as a program with a host root of the test's own, its output captured in files.
#pragma once

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <cstdlib>
#include <string>

#include "support/TestHost.h"

namespace cuikit::test {

struct ToolRun {
  int status = -1;
  std::string out, err;
};

// `cuikit --root ROOT ARGS`, its standard output and error written into the folder.
inline ToolRun runTool(const fs::path& root, const fs::path& folder, const std::string& args) {
  ToolRun r;
  const fs::path out = folder / "stdout", err = folder / "stderr";
  std::string command = std::string(CUIKIT_TOOL) + " --root '" + root.string() + "' " + args +
                        " >'" + out.string() + "' 2>'" + err.string() + "'";
  int raw = std::system(command.c_str());
#ifdef _WIN32
  r.status = raw;
#else
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
  r.out = readFile(out);
  r.err = readFile(err);
  return r;
}

}  // namespace cuikit::test
