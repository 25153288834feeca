#include "RunCommand.h"

#ifndef _WIN32
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

#ifdef _WIN32
#include "host/PdTypes.h"
#endif

namespace fs = std::filesystem;

namespace cuikit::test {

namespace {

// The words are UTF-8, as the tool's own are; a path's string() would be the ANSI code page's.
std::string quoted(const fs::path& path) {
  const std::u8string text = path.u8string();
  return "'" + std::string(text.begin(), text.end()) + "'";
}

std::string readBack(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

CommandRun runCommand(const fs::path& program, const std::string& args, const fs::path& scratch,
                      const fs::path& folder) {
  const fs::path out = scratch / "stdout", err = scratch / "stderr";
  std::string command;
#ifdef _WIN32
  // A path from the build machine (/work/...) names the same file on the current drive.
  if (!folder.empty()) command = "cd /d " + quoted(fs::absolute(folder).make_preferred()) + " && ";
  command += quoted(fs::absolute(program).make_preferred());
#else
  if (!folder.empty()) command = "cd " + quoted(folder) + " && ";
  command += quoted(program);
#endif
  command += " " + args + " >" + quoted(out) + " 2>" + quoted(err);
#ifdef _WIN32
  std::replace(command.begin(), command.end(), '\'', '"');
  // cmd.exe drops the first and the last quote of a line that starts with one.
  command = "\"" + command + "\"";
#endif
  CommandRun run;
#ifdef _WIN32
  // The narrow form would go through the ANSI code page; a name in any script needs the wide one.
  const std::u16string wide = PdString::fromUtf8(command).str();
  // 9009 is cmd.exe's "not recognized as a command": under Wine, with several test processes
  // starting the same program at once, it now and then fails to start one that is there. The
  // command runs again (its output files are written anew); a program that is missing gives
  // 9009 every time.
  for (int attempt = 0; attempt < 3; ++attempt) {
    run.status = _wsystem(std::wstring(wide.begin(), wide.end()).c_str());
    if (run.status != 9009 || !fs::exists(program)) break;
  }
#else
  int raw = std::system(command.c_str());
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
#endif
  run.out = readBack(out);
  run.err = readBack(err);
  return run;
}

CommandRun runTool(const fs::path& root, const std::string& args, const fs::path& scratch,
                   const fs::path& folder) {
  return runCommand(CUIKIT_TOOL, "--root " + quoted(root) + " " + args, scratch, folder);
}

namespace {

#ifdef _WIN32
const char* const kTemporaryVariable = "TMP";
void setVariable(const char* name, const std::optional<std::string>& value) {
  _putenv_s(name, value ? value->c_str() : "");
}
#else
const char* const kTemporaryVariable = "TMPDIR";
void setVariable(const char* name, const std::optional<std::string>& value) {
  value ? setenv(name, value->c_str(), 1) : unsetenv(name);
}
#endif

}  // namespace

ScopedTemporaryFolder::ScopedTemporaryFolder(const fs::path& folder) {
  if (const char* was = std::getenv(kTemporaryVariable)) m_previous = was;
  setVariable(kTemporaryVariable, folder.string());
}

ScopedTemporaryFolder::~ScopedTemporaryFolder() { setVariable(kTemporaryVariable, m_previous); }

}  // namespace cuikit::test
