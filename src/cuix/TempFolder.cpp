#include "TempFolder.h"

#include <mutex>
#include <string>
#include <string_view>

#include "../host/FileSystem.h"

namespace fs = std::filesystem;

namespace cuikit {

namespace {
constexpr std::string_view kPrefix = "~CUIX-";
// Names of the sequence tried before a random one: enough for this process's own folders made
// in the same millisecond, few enough that names planted in advance cost little.
constexpr int kSequenceAttempts = 100;
}  // namespace

// Folders "~CUIX-<pid>-…" of processes that no longer run are what a crash or a kill left
// behind. Only folders of this user's own are removed, never one reached through a link (the
// removal itself does not follow links inside).
void removeStaleTempFolders(const fs::path& base) {
  std::error_code ec;
  for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.compare(0, kPrefix.size(), kPrefix) != 0) continue;
    size_t dash = name.find('-', kPrefix.size());
    if (dash == std::string::npos || dash == kPrefix.size()) continue;
    std::string digits = name.substr(kPrefix.size(), dash - kPrefix.size());
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) continue;
    int32_t owner = std::stoi(digits);
    if (owner == processId() || processRuns(owner) || !isOwnFolder(it->path())) continue;
    std::error_code removed;
    fs::remove_all(it->path(), removed);
  }
}

std::optional<fs::path> makeTempFolder() {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) return std::nullopt;
  static std::once_flag tidied;
  std::call_once(tidied, [&] { removeStaleTempFolders(base); });
  uint32_t tick = tickCount();
  const std::string prefix = std::string(kPrefix) + std::to_string(processId()) + "-";
  for (int attempt = 0; attempt < kSequenceAttempts; ++attempt, ++tick) {
    fs::path folder = base / (prefix + std::to_string(tick));
    ec = makeFolder(folder, 0700);
    if (!ec) return folder;
    if (ec != std::errc::file_exists) return std::nullopt;
  }
  // Every name of the sequence is taken (names can be planted in advance): a random part
  // nobody can guess.
  return makePrivateFolder(base, prefix + "r");
}

void removeTempFolder(const fs::path& folder) {
  std::error_code ec;
  fs::remove_all(folder, ec);
}

}  // namespace cuikit
