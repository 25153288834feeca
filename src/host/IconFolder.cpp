/*
 * Finds the host's icon folder and remembers which load wrote which file in it. A load takes a
 * number from newIconLoad and passes it to recordIconWritten after each file it writes;
 * iconWrittenBy later gives that number back while the file's size and time still match. The
 * records live in one process-wide map behind a mutex and are not saved to disk.
 */
#include "IconFolder.h"

#include <atomic>
#include <map>
#include <mutex>

#include "HostServices.h"
#include "Paths.h"

namespace cuikit {

std::optional<std::filesystem::path> iconFolder(IconFolderUse use) {
  CKvSystem* system = CKvSystem::instance();
  CKvConfigurationStore* config = system ? system->getConfiguration() : nullptr;
  if (!config) return std::nullopt;
  PdString folder;
  // An empty setting counts as none.
  if (!config->getStringValue(u"General Configuration", u"IconFilePath", folder, false) ||
      folder.isEmpty()) {
    if (use == IconFolderUse::Setting) return std::nullopt;
    PdString root;
    if (!config->getRootFolder(root, 0) || root.isEmpty()) return std::nullopt;
    pdutCombinePath(folder, root.constPtr(), u"Support/Icons");
    // Storing the default, "/r/Support/Icons" for root "/r", lets a later call with Setting find
    // it too.
    config->setStringValue(u"General Configuration", u"IconFilePath", folder.constPtr(), false,
                           true);
  }
  if (use == IconFolderUse::OrDefaultMade && !pdutEnsurePathExist(folder.constPtr()))
    return std::nullopt;
  return toPath(folder);
}

namespace {

// A load of 0 means not yet assigned, as newIconLoad starts at 1.
struct IconRecord {
  uint64_t load = 0;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type time;
};

struct IconRecords {
  std::mutex lock;
  std::map<std::filesystem::path, IconRecord> files;
};

IconRecords& records() {
  static IconRecords all;
  return all;
}

// The file's size and time; none when it is not a file.
std::optional<IconRecord> stateOf(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  IconRecord record;
  record.size = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  record.time = std::filesystem::last_write_time(file, ec);
  if (ec) return std::nullopt;
  return record;
}

// Resolves links and relative parts so that different spellings of one file reach the same record.
std::filesystem::path keyOf(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::weakly_canonical(file, ec);
  return ec ? file.lexically_normal() : absolute;
}

}  // namespace

uint64_t newIconLoad() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

// Call it once the file is complete: a write after this changes the size or time and voids the
// record.
void recordIconWritten(const std::filesystem::path& file, uint64_t load) {
  std::optional<IconRecord> state = stateOf(file);
  IconRecords& all = records();
  std::lock_guard<std::mutex> hold(all.lock);
  // The file is gone or unreadable, so an older record must not outlive it.
  if (!state) {
    all.files.erase(keyOf(file));
    return;
  }
  state->load = load;
  all.files[keyOf(file)] = *state;
}

std::optional<uint64_t> iconWrittenBy(const std::filesystem::path& file) {
  std::optional<IconRecord> state = stateOf(file);
  if (!state) return std::nullopt;
  IconRecords& all = records();
  std::lock_guard<std::mutex> hold(all.lock);
  auto found = all.files.find(keyOf(file));
  if (found == all.files.end() || found->second.size != state->size ||
      found->second.time != state->time)
    return std::nullopt;
  return found->second.load;
}

}  // namespace cuikit
