#include "TempFolder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>

#include "../host/HostServices.h"
#include "../host/Paths.h"

namespace fs = std::filesystem;

namespace cuikit {

namespace {
uint32_t tickCount() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint32_t>(uint64_t(ts.tv_sec) * 1000 + uint64_t(ts.tv_nsec) / 1000000);
}
}  // namespace

std::optional<fs::path> makeTempFolder() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) return std::nullopt;
  uint32_t tick = tickCount();
  for (int attempt = 0; attempt < 10000; ++attempt, ++tick) {
    fs::path folder = base / ("~CUIX-" + std::to_string(getpid()) + "-" + std::to_string(tick));
    if (::mkdir(folder.c_str(), 0700) == 0) return folder;
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

void removeTempFolder(const fs::path& folder) {
  std::error_code ec;
  fs::remove_all(folder, ec);
}

std::optional<fs::path> iconFolder(bool setDefault, bool create) {
  CKvSystem* system = CKvSystem::instance();
  CKvConfigurationStore* config = system ? system->getConfiguration() : nullptr;
  if (!config) return std::nullopt;
  PdString folder;
  if (!config->getStringValue(u"General Configuration", u"IconFilePath", folder, false) ||
      folder.isEmpty()) {
    if (!setDefault) return std::nullopt;
    PdString root;
    if (!config->getRootFolder(root, 0) || root.isEmpty()) return std::nullopt;
    pdutCombinePath(folder, root.constPtr(), u"Support/Icons");
    config->setStringValue(u"General Configuration", u"IconFilePath", folder.constPtr(), false,
                           true);
  }
  fs::path path = toPath(folder);
  if (create && !pdutEnsurePathExist(folder.constPtr())) return std::nullopt;
  return path;
}

}  // namespace cuikit
