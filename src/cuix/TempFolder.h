// Temporary folders of package reading and writing.
#pragma once

#include <filesystem>
#include <optional>

namespace cuikit {

// "~CUIX-<pid>-<ms>" under the system's temporary folder, created atomically with mode 0700;
// a name that exists is the next attempt. After 100 attempts, "~CUIX-<pid>-r" and a random
// part. The first call of a process removes the user's own such folders of processes that no
// longer run.
std::optional<std::filesystem::path> makeTempFolder();
// Removes the "~CUIX-<pid>-…" folders in `base` of processes that no longer run: only the
// user's own folders, never through a link.
void removeStaleTempFolders(const std::filesystem::path& base);
void removeTempFolder(const std::filesystem::path& folder);

// Removes the folder when it goes out of scope.
class TempFolder {
 public:
  TempFolder() : m_path(makeTempFolder()) {}
  ~TempFolder() {
    if (m_path) removeTempFolder(*m_path);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  explicit operator bool() const { return m_path.has_value(); }
  const std::filesystem::path& path() const { return *m_path; }

 private:
  std::optional<std::filesystem::path> m_path;
};

}  // namespace cuikit
