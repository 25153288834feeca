#include "TempFolder.h"

#include <string>

#include "../host/FileSystem.h"

namespace fs = std::filesystem;

namespace cuikit {

std::optional<fs::path> makeTempFolder() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) return std::nullopt;
  uint32_t tick = tickCount();
  const std::string prefix = "~CUIX-" + std::to_string(processId()) + "-";
  for (int attempt = 0; attempt < 10000; ++attempt, ++tick) {
    fs::path folder = base / (prefix + std::to_string(tick));
    ec = makeFolder(folder, 0700);
    if (!ec) return folder;
    if (ec != std::errc::file_exists) return std::nullopt;
  }
  return std::nullopt;
}

void removeTempFolder(const fs::path& folder) {
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace cuikit
