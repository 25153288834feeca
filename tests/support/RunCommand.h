// Runs a program through the platform's shell and reads back what it printed, and sets the
// temporary folder: the tests' one place for the process environment.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace cuikit::test {

struct CommandRun {
  int status = -1;  // the exit code; -1 when the program did not exit by itself
  std::string out, err;
};

// `program` with `args`, written as for a POSIX shell with single-quoted words; on Windows the
// quotes become double quotes for cmd.exe (the tests' words hold neither kind). The output goes
// to files in `scratch`; `folder`, when given, is the working folder.
CommandRun runCommand(const std::filesystem::path& program, const std::string& args,
                      const std::filesystem::path& scratch,
                      const std::filesystem::path& folder = {});

// The tool the build made, run with `--root ROOT` before the arguments.
CommandRun runTool(const std::filesystem::path& root, const std::string& args,
                   const std::filesystem::path& scratch, const std::filesystem::path& folder = {});

// The process's temporary folder is `folder` (TMPDIR; on Windows TMP, which GetTempPathW reads
// first) until the end of the scope.
class ScopedTemporaryFolder {
 public:
  explicit ScopedTemporaryFolder(const std::filesystem::path& folder);
  ~ScopedTemporaryFolder();
  ScopedTemporaryFolder(const ScopedTemporaryFolder&) = delete;
  ScopedTemporaryFolder& operator=(const ScopedTemporaryFolder&) = delete;

 private:
  std::optional<std::string> m_previous;
};

}  // namespace cuikit::test
