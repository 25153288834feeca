// What the library asks of the operating system: folders, files, flushes, renames, links,
// clocks, the process id and the time zone. Failures are error codes, never exceptions; their
// meanings compare with std::errc on every platform.
#pragma once

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace cuikit {

// Monotonic milliseconds, truncated to 32 bits.
uint32_t tickCount();
int32_t processId();
// The standard-time offset from UTC in seconds, east positive (daylight saving not counted).
long standardTimeOffset();
// The local calendar time of a time.
std::tm localTimeOf(std::time_t when);

// A new folder with the mode (less the process's mask); an existing name is
// std::errc::file_exists. The parent must exist.
std::error_code makeFolder(const std::filesystem::path& path, unsigned mode);
// A new folder of its own in `parent`, named `prefix` followed by a random part, mode 0700.
std::optional<std::filesystem::path> makePrivateFolder(const std::filesystem::path& parent,
                                                       std::string_view prefix);
// Letters and digits from the system's random source, for names nobody can guess.
std::string randomNamePart(size_t length);

// How a file is opened for writing; neither form follows a link at the path.
enum class FileCreation {
  Exclusive,  // a new file; anything already there is std::errc::file_exists
  Replace,    // a new file, or an existing plain file truncated
};

// A file open for writing.
class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  std::error_code open(const std::filesystem::path& path, FileCreation creation, unsigned mode);
  std::error_code write(std::string_view bytes);
  // The next write goes at this offset from the start.
  std::error_code seekTo(uint64_t offset);
  // The file takes the permission bits of an existing file and, where the process may, its
  // owner and group; nothing changes when that file is missing.
  std::error_code keepAttributesOf(const std::filesystem::path& existing);
  // Everything written so far reaches the disk.
  std::error_code flush();
  std::error_code close();

 private:
  intptr_t m_handle = -1;
};

// An existing file's bytes reach the disk; and a folder's list of names.
std::error_code flushFile(const std::filesystem::path& path);
std::error_code flushFolder(const std::filesystem::path& folder);
// Puts a complete file in the target's place in one step: a rename over it where files are
// renamed over others; on Windows the target, when there is one, is replaced with the new file
// keeping its rights and attributes, and a new target is moved in written through. A folder in
// the target's place is std::errc::is_a_directory.
std::error_code replaceWith(const std::filesystem::path& file, const std::filesystem::path& target);
// replaceWith, then flushes the folder; on failure the file is removed and the target stays as
// it was.
std::error_code moveIntoPlace(const std::filesystem::path& file,
                              const std::filesystem::path& target);
// True when nothing is at the path or a plain file is: not a folder, nor a link (live or not).
bool isPlainFileOrNothing(const std::filesystem::path& path);
// The file a chain of links ends at (the path itself when it is no link), so that replacing it
// keeps the links.
std::error_code resolveLinks(std::filesystem::path& path);
// Copies a file over another (made or replaced); the target is never the source under another
// name (the standard library's copy cannot tell that on Windows, where it refuses every
// existing target).
std::error_code copyFile(const std::filesystem::path& from, const std::filesystem::path& to);
// A C stream over the file, opened by its native name (UTF-16 on Windows); null on failure.
std::FILE* openFile(const std::filesystem::path& path, const char* mode);
// True when the path is a folder of this process's user itself, not a link to one.
bool isOwnFolder(const std::filesystem::path& path);
// False only when no process of that id runs (one of another user's still counts).
bool processRuns(int32_t id);

// What the safe writer does with a link at the target's name.
enum class LinkAtTarget {
  Follow,  // the file it names is replaced, in its own folder, and the link stays
  Refuse,  // nothing is written (std::errc::too_many_symbolic_link_levels)
};

// A new file beside a target that takes the target's place whole when it is committed: its
// name has a random part, it is created exclusively without following links, it takes the
// permission bits, owner and group of the file it replaces (else mode 0666 less the mask), and
// commit flushes it, renames it over the target and flushes the folder. Until then the target
// is as it was; a file never committed is removed.
class ReplacementFile {
 public:
  ReplacementFile() = default;
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  std::error_code open(const std::filesystem::path& target,
                       LinkAtTarget link = LinkAtTarget::Follow);
  OutputFile& file() { return m_file; }
  std::error_code commit();

 private:
  void discard();
  std::filesystem::path m_target, m_path;
  OutputFile m_file;
};

// The bytes whole in the target's place through a ReplacementFile. Any failure leaves the
// target as it was.
std::error_code writeFileSafely(const std::filesystem::path& target, std::string_view bytes,
                                LinkAtTarget link = LinkAtTarget::Follow);

}  // namespace cuikit
