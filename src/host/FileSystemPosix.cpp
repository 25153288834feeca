// The file layer's calls of a POSIX system.
#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <signal.h>

#include <cerrno>
#include <ctime>

#include "FileSystem.h"

namespace fs = std::filesystem;

namespace cuikit {

namespace {
// The generic category is what lets an errno value compare equal to std::errc, as the portable
// code does with file_exists. Call it before anything else can change errno.
std::error_code lastError() { return {errno, std::generic_category()}; }
}  // namespace

// The sum is made in 64 bits and then cut: 5 s and 250000000 ns give 5250. The result wraps to
// zero after about 49.7 days, so compare two ticks by unsigned subtraction.
uint32_t tickCount() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint32_t>(uint64_t(ts.tv_sec) * 1000 + uint64_t(ts.tv_nsec) / 1000000);
}

int32_t processId() { return static_cast<int32_t>(::getpid()); }

long standardTimeOffset() {
  ::tzset();
  // The system counts seconds west of UTC, set by the tzset call: one hour east is -3600 there and
  // 3600 here.
  return -::timezone;
}

std::tm localTimeOf(std::time_t when) {
  std::tm tm{};
  ::localtime_r(&when, &tm);
  return tm;
}

std::error_code makeFolder(const fs::path& path, unsigned mode) {
  if (::mkdir(path.c_str(), static_cast<mode_t>(mode)) == 0) return {};
  return lastError();
}

OutputFile::~OutputFile() { close(); }

std::error_code OutputFile::open(const fs::path& path, FileCreation creation, unsigned mode) {
  // An object can be reused: a file still open is closed first, and an error from that close is
  // dropped.
  close();
  int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
  // O_EXCL makes the call fail on anything already at the path, links included. O_TRUNC would go
  // through a link, which is why O_NOFOLLOW is set as well.
  flags |= creation == FileCreation::Exclusive ? O_EXCL : O_TRUNC;
  int fd = ::open(path.c_str(), flags, static_cast<mode_t>(mode));
  if (fd < 0) return lastError();
  m_handle = fd;
  return {};
}

// The system may take fewer bytes than offered, so the loop goes on from what is done. An
// interrupted call is repeated from the same place, and a count of zero is turned into an error
// because it would otherwise loop forever.
std::error_code OutputFile::write(std::string_view bytes) {
  if (m_handle < 0) return std::make_error_code(std::errc::bad_file_descriptor);
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(int(m_handle), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return lastError();
    if (n == 0) return std::make_error_code(std::errc::no_space_on_device);
    done += size_t(n);
  }
  return {};
}

std::error_code OutputFile::seekTo(uint64_t offset) {
  if (m_handle < 0) return std::make_error_code(std::errc::bad_file_descriptor);
  return ::lseek(int(m_handle), off_t(offset), SEEK_SET) == off_t(offset) ? std::error_code()
                                                                          : lastError();
}

std::error_code OutputFile::keepAttributesOf(const fs::path& existing) {
  if (m_handle < 0) return std::make_error_code(std::errc::bad_file_descriptor);
  struct stat st {};
  // A missing file is the normal case of a new target: the mode given at creation then stands.
  if (::stat(existing.c_str(), &st) != 0) return errno == ENOENT ? std::error_code() : lastError();
  // The owner first: a change of owner clears the set-id bits the mode then restores. Only a
  // privileged process may give a file away, so a refusal leaves the file the writer's own.
  if (st.st_uid != ::geteuid() || st.st_gid != ::getegid())
    (void)!::fchown(int(m_handle), st.st_uid, st.st_gid);
  return ::fchmod(int(m_handle), st.st_mode & 07777) == 0 ? std::error_code() : lastError();
}

std::error_code OutputFile::flush() {
  if (m_handle < 0) return std::make_error_code(std::errc::bad_file_descriptor);
  return ::fsync(int(m_handle)) == 0 ? std::error_code() : lastError();
}

std::error_code OutputFile::close() {
  if (m_handle < 0) return {};
  int fd = int(m_handle);
  // Cleared before the call, so that even after a failed close the destructor cannot close the
  // same number again, which by then may belong to another file.
  m_handle = -1;
  return ::close(fd) == 0 ? std::error_code() : lastError();
}

namespace {
std::error_code flushOpened(const fs::path& path, int flags) {
  int fd = ::open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return lastError();
  std::error_code ec = ::fsync(fd) == 0 ? std::error_code() : lastError();
  // A failed close is reported only when the flush succeeded; the first error is the one returned.
  if (::close(fd) != 0 && !ec) ec = lastError();
  return ec;
}
}  // namespace

std::error_code flushFile(const fs::path& path) { return flushOpened(path, O_RDONLY); }

std::error_code flushFolder(const fs::path& folder) {
  return flushOpened(folder, O_RDONLY | O_DIRECTORY);
}

std::error_code replaceWith(const fs::path& file, const fs::path& target) {
  std::error_code ec;
  fs::rename(file, target, ec);
  return ec;
}

// Each turn follows one link. A relative link counts from the folder of the link: "/a/b" pointing
// to "c/d" becomes "/a/c/d". A link to a missing file resolves to that missing name without an
// error, and the limit of 40 hops ends a circle of links.
std::error_code resolveLinks(fs::path& path) {
  for (int hop = 0; hop < 40; ++hop) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return {};
    fs::path next = fs::read_symlink(path, ec);
    if (ec) return ec;
    path = next.is_absolute() ? next : path.parent_path() / next;
  }
  return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

bool isPlainFileOrNothing(const fs::path& path) {
  std::error_code ec;
  fs::file_status status = fs::symlink_status(path, ec);
  return !fs::exists(status) || fs::is_regular_file(status);
}

std::error_code copyFile(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec);
  return ec;
}

std::FILE* openFile(const fs::path& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

bool isOwnFolder(const fs::path& path) {
  struct stat st {};
  // lstat looks at the link itself, so a link to a folder fails the S_ISDIR test.
  return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
}

bool processRuns(int32_t id) {
  // For kill, zero and negative ids name groups of processes, not one process, so they are never
  // asked about.
  if (id <= 0) return true;
  // Signal 0 delivers nothing and only checks the id. A refusal for lack of permission still
  // proves that the process exists; only ESRCH means there is none.
  return ::kill(pid_t(id), 0) == 0 || errno != ESRCH;
}

}  // namespace cuikit

#endif
