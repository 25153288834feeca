// The parts of the file layer that need nothing of the platform beyond the calls in
// FileSystemPosix.cpp (and, on Windows, its counterpart).
#include "FileSystem.h"

#include <random>

#include "HostServices.h"
#include "Paths.h"

namespace fs = std::filesystem;

namespace cuikit {

// The bounds of the distribution are inclusive and the array ends in a terminating zero: 63 bytes
// less 2 gives 61, the index of '9', so the terminator is never drawn.
std::string randomNamePart(size_t length) {
  static const char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device source;
  std::uniform_int_distribution<size_t> pick(0, sizeof kLetters - 2);
  std::string part;
  for (size_t i = 0; i < length; ++i) part += kLetters[pick(source)];
  return part;
}

// A name already taken is never adopted: makeFolder reports file_exists and another name is drawn,
// up to 100 times. Any other error ends the search at once.
std::optional<fs::path> makePrivateFolder(const fs::path& parent, std::string_view prefix) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path folder = parent / (std::string(prefix) + randomNamePart(10));
    std::error_code ec = makeFolder(folder, 0700);
    if (!ec) return folder;
    if (ec != std::errc::file_exists) return std::nullopt;
  }
  return std::nullopt;
}

std::error_code moveIntoPlace(const fs::path& file, const fs::path& target) {
  std::error_code ec = replaceWith(file, target);
  if (ec) {
    // A separate code, so that the outcome of the removal does not overwrite the rename's error.
    std::error_code removed;
    fs::remove(file, removed);
    return ec;
  }
  // The target holds the new file now; a folder that cannot be flushed (some file systems
  // refuse) does not undo that.
  flushFolder(target.has_parent_path() ? target.parent_path() : fs::path("."));
  return {};
}

ReplacementFile::~ReplacementFile() { discard(); }

// An empty m_path means there is nothing to remove. The file is closed first because Windows opens
// it without sharing and would refuse to remove it while open.
void ReplacementFile::discard() {
  m_file.close();
  if (m_path.empty()) return;
  std::error_code removed;
  fs::remove(m_path, removed);
  m_path.clear();
}

std::error_code ReplacementFile::open(const fs::path& targetPath, LinkAtTarget link) {
  discard();
  fs::path target = targetPath;
  if (link == LinkAtTarget::Refuse) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(target, ec)))
      return std::make_error_code(std::errc::too_many_symbolic_link_levels);
  } else if (std::error_code ec = resolveLinks(target)) {
    return ec;
  }
  std::error_code ec;
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The name is built on the resolved target, "a.txt" giving "a.txt.", eight random characters
    // and ".tmp", so the file lies in the target's own folder and the later rename stays within
    // it.
    fs::path candidate = target;
    candidate += "." + randomNamePart(8) + ".tmp";
    ec = m_file.open(candidate, FileCreation::Exclusive, 0666);
    if (!ec) {
      m_target = target;
      m_path = candidate;
      break;
    }
    if (ec != std::errc::file_exists) break;
  }
  return ec;
}

std::error_code ReplacementFile::commit() {
  if (m_path.empty()) return std::make_error_code(std::errc::bad_file_descriptor);
  // Attributes are set while the file is still open and before the flush. The close runs even
  // after a failure, and its error counts only when nothing failed earlier.
  std::error_code ec = m_file.keepAttributesOf(m_target);
  if (!ec) ec = m_file.flush();
  std::error_code closed = m_file.close();
  if (!ec) ec = closed;
  if (ec) {
    discard();
    return ec;
  }
  // moveIntoPlace removes the file itself when the rename fails.
  fs::path file = std::move(m_path);
  // A moved-from path has no specified value; clearing it keeps the destructor from removing a
  // file already handed over.
  m_path.clear();
  return moveIntoPlace(file, m_target);
}

// After a failed open or write, the destructor of the local removes the unfinished file.
std::error_code writeFileSafely(const fs::path& target, std::string_view bytes, LinkAtTarget link) {
  ReplacementFile file;
  std::error_code ec = file.open(target, link);
  if (!ec) ec = file.file().write(bytes);
  if (!ec) ec = file.commit();
  return ec;
}

}  // namespace cuikit

bool cuikitWriteFile(const PdChar* path, std::string_view bytes, std::string* reason) {
  std::error_code ec = (path && *path) ? cuikit::writeFileSafely(cuikit::toPath(path), bytes)
                                       : std::make_error_code(std::errc::invalid_argument);
  if (ec && reason) *reason = ec.message();
  return !ec;
}

PdString cuikitMakeTemporaryFolder(const char* prefix) {
  std::error_code ec;
  fs::path base = fs::temp_directory_path(ec);
  if (ec) return PdString();
  std::optional<fs::path> folder = cuikit::makePrivateFolder(base, prefix ? prefix : "");
  return folder ? cuikit::fromPath(*folder) : PdString();
}

// Without a match, found keeps its earlier value.
bool cuikitFindIgnoringCase(PdString& found, const PdChar* folder, const PdChar* name) {
  if (!folder || !name || !*name) return false;
  std::optional<fs::path> path = cuikit::findIgnoringCase(cuikit::toPath(folder), PdString(name));
  if (path) found = cuikit::fromPath(*path);
  return path.has_value();
}
