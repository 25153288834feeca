// Temporary folders of package reading and writing, and the host's icon folder.
#pragma once

#include <filesystem>
#include <optional>

#include "../host/PdTypes.h"

namespace cuikit {

// "~CUIX-<pid>-<ms>" under the system's temporary folder, created atomically with mode 0700;
// a name that exists is the next attempt. None after 10 000 attempts.
std::optional<std::filesystem::path> makeTempFolder();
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

// The icon folder: the "IconFilePath" setting, else the host root followed by Support/Icons
// (stored back as the setting). None without a host or a root. With `create`, a missing
// folder is created; none when that fails.
std::optional<std::filesystem::path> iconFolder(bool setDefault, bool create);

}  // namespace cuikit
