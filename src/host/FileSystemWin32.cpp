// The file layer's calls of Windows: every name goes to the system as UTF-16, never through the
// ANSI code page.
#ifdef _WIN32

#include <windows.h>
// After windows.h, which they need.
#include <aclapi.h>
#include <sddl.h>

#include <cstdio>
#include <ctime>
#include <memory>

#include "FileSystem.h"

namespace fs = std::filesystem;

namespace cuikit {

namespace {

// The meanings the portable code compares with; other codes keep the system's number and text.
std::error_code errorOf(DWORD code) {
  switch (code) {
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
      return std::make_error_code(std::errc::file_exists);
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
      return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return std::make_error_code(std::errc::permission_denied);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_FILENAME_EXCED_RANGE:
      return std::make_error_code(std::errc::filename_too_long);
    case ERROR_INVALID_NAME:
    case ERROR_DIRECTORY:
      return std::make_error_code(std::errc::invalid_argument);
    case ERROR_CANT_RESOLVE_FILENAME:
      return std::make_error_code(std::errc::too_many_symbolic_link_levels);
    default:
      return {int(code), std::system_category()};
  }
}

std::error_code lastError() { return errorOf(GetLastError()); }

struct LocalMemory {
  void operator()(void* p) const { LocalFree(p); }
};

// The process's user (a TOKEN_USER); none when it cannot be told.
std::unique_ptr<char[]> processUser() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return nullptr;
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::unique_ptr<char[]> buffer(new char[size ? size : 1]);
  bool known = size && GetTokenInformation(token, TokenUser, buffer.get(), size, &size);
  CloseHandle(token);
  return known ? std::move(buffer) : nullptr;
}

// A security descriptor that lets only the process's user in (and what is made inside inherits
// it); none when the user cannot be told, and the caller then fails rather than make a file or
// folder anyone could read.
std::unique_ptr<void, LocalMemory> ownerOnlyDescriptor() {
  std::unique_ptr<char[]> user = processUser();
  if (!user) return nullptr;
  LPWSTR sid = nullptr;
  if (!ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.get())->User.Sid, &sid))
    return nullptr;
  std::wstring sddl = L"D:P(A;OICI;FA;;;" + std::wstring(sid) + L")";
  LocalFree(sid);
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(sddl.c_str(), SDDL_REVISION_1,
                                                            &descriptor, nullptr))
    return nullptr;
  return std::unique_ptr<void, LocalMemory>(descriptor);
}

// The security a new file or folder gets for a POSIX-style mode: one that gives the group or
// others nothing is private to the user; any other takes the folder's inherited rights.
struct Security {
  explicit Security(unsigned mode) {
    attributes.nLength = sizeof attributes;
    if ((mode & 077) == 0) {
      descriptor = ownerOnlyDescriptor();
      failed = descriptor == nullptr;
      attributes.lpSecurityDescriptor = descriptor.get();
    }
  }
  SECURITY_ATTRIBUTES* get() { return attributes.lpSecurityDescriptor ? &attributes : nullptr; }
  std::unique_ptr<void, LocalMemory> descriptor;
  SECURITY_ATTRIBUTES attributes{};
  bool failed = false;
};

DWORD attributesOf(const fs::path& path) { return GetFileAttributesW(path.c_str()); }

}  // namespace

uint32_t tickCount() { return static_cast<uint32_t>(GetTickCount64()); }

int32_t processId() { return static_cast<int32_t>(GetCurrentProcessId()); }

long standardTimeOffset() {
  TIME_ZONE_INFORMATION zone{};
  if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID) return 0;
  // The bias is minutes to add to local time for UTC, west positive.
  return -long(zone.Bias + zone.StandardBias) * 60;
}

std::tm localTimeOf(std::time_t when) {
  std::tm tm{};
  localtime_s(&tm, &when);
  return tm;
}

std::error_code makeFolder(const fs::path& path, unsigned mode) {
  Security security(mode);
  if (security.failed) return std::make_error_code(std::errc::permission_denied);
  if (CreateDirectoryW(path.c_str(), security.get())) return {};
  return lastError();
}

OutputFile::~OutputFile() { close(); }

std::error_code OutputFile::open(const fs::path& path, FileCreation creation, unsigned mode) {
  close();
  // Neither form writes through a link: an exclusive creation fails on anything already there,
  // and a replacement refuses a link or a folder before it truncates.
  if (creation == FileCreation::Replace) {
    DWORD attributes = attributesOf(path);
    if (attributes != INVALID_FILE_ATTRIBUTES) {
      if (attributes & FILE_ATTRIBUTE_REPARSE_POINT)
        return std::make_error_code(std::errc::too_many_symbolic_link_levels);
      if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return std::make_error_code(std::errc::is_a_directory);
    }
  }
  Security security(mode);
  if (security.failed) return std::make_error_code(std::errc::permission_denied);
  HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, 0, security.get(),
                              creation == FileCreation::Exclusive ? CREATE_NEW : CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return lastError();
  m_handle = reinterpret_cast<intptr_t>(handle);
  return {};
}

std::error_code OutputFile::write(std::string_view bytes) {
  if (m_handle == -1) return std::make_error_code(std::errc::bad_file_descriptor);
  HANDLE handle = reinterpret_cast<HANDLE>(m_handle);
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD chunk = DWORD(std::min<size_t>(bytes.size() - done, 1u << 30)), written = 0;
    if (!WriteFile(handle, bytes.data() + done, chunk, &written, nullptr)) return lastError();
    if (written == 0) return std::make_error_code(std::errc::no_space_on_device);
    done += written;
  }
  return {};
}

std::error_code OutputFile::seekTo(uint64_t offset) {
  if (m_handle == -1) return std::make_error_code(std::errc::bad_file_descriptor);
  LARGE_INTEGER at{};
  at.QuadPart = LONGLONG(offset);
  return SetFilePointerEx(reinterpret_cast<HANDLE>(m_handle), at, nullptr, FILE_BEGIN)
             ? std::error_code()
             : lastError();
}

// The replacement keeps the rights, owner and attributes of the file it replaces by itself
// (see replaceWith), read-only included: nothing to copy beforehand.
std::error_code OutputFile::keepAttributesOf(const fs::path&) {
  if (m_handle == -1) return std::make_error_code(std::errc::bad_file_descriptor);
  return {};
}

std::error_code OutputFile::flush() {
  if (m_handle == -1) return std::make_error_code(std::errc::bad_file_descriptor);
  return FlushFileBuffers(reinterpret_cast<HANDLE>(m_handle)) ? std::error_code() : lastError();
}

std::error_code OutputFile::close() {
  if (m_handle == -1) return {};
  HANDLE handle = reinterpret_cast<HANDLE>(m_handle);
  m_handle = -1;
  return CloseHandle(handle) ? std::error_code() : lastError();
}

std::error_code flushFile(const fs::path& path) {
  // Flushing needs write access; the file is not changed.
  HANDLE handle = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return lastError();
  std::error_code ec = FlushFileBuffers(handle) ? std::error_code() : lastError();
  if (!CloseHandle(handle) && !ec) ec = lastError();
  return ec;
}

// A folder's names reach the disk with the move itself (it is made with write-through); there
// is nothing to flush afterwards.
std::error_code flushFolder(const fs::path&) { return {}; }

std::error_code replaceWith(const fs::path& file, const fs::path& target) {
  DWORD attributes = attributesOf(target);
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return std::make_error_code(std::errc::is_a_directory);
  // An existing target keeps its rights and attributes; a new one is moved in, written through.
  if (attributes != INVALID_FILE_ATTRIBUTES &&
      ReplaceFileW(target.c_str(), file.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                   nullptr))
    return {};
  if (attributes != INVALID_FILE_ATTRIBUTES && GetLastError() != ERROR_UNABLE_TO_REMOVE_REPLACED)
    return lastError();
  if (MoveFileExW(file.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return {};
  return lastError();
}

std::error_code resolveLinks(fs::path& path) {
  DWORD attributes = attributesOf(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    return {};
  // The system follows the whole chain; a link that leads nowhere is refused rather than
  // replaced by a file of its own.
  HANDLE handle =
      CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return lastError();
  std::wstring final(MAX_PATH, L'\0');
  DWORD n = GetFinalPathNameByHandleW(handle, final.data(), DWORD(final.size()), VOLUME_NAME_DOS);
  if (n >= final.size()) {
    final.resize(n);
    n = GetFinalPathNameByHandleW(handle, final.data(), DWORD(final.size()), VOLUME_NAME_DOS);
  }
  std::error_code ec = n == 0 || n >= final.size() ? lastError() : std::error_code();
  CloseHandle(handle);
  if (ec) return ec;
  final.resize(n);
  path = fs::path(final);
  return {};
}

bool isPlainFileOrNothing(const fs::path& path) {
  DWORD attributes = attributesOf(path);
  return attributes == INVALID_FILE_ATTRIBUTES ||
         !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
}

std::error_code copyFile(const fs::path& from, const fs::path& to) {
  return CopyFileW(from.c_str(), to.c_str(), FALSE) ? std::error_code() : lastError();
}

std::FILE* openFile(const fs::path& path, const char* mode) {
  std::wstring wide(mode, mode + std::char_traits<char>::length(mode));
  return _wfopen(path.c_str(), wide.c_str());
}

bool isOwnFolder(const fs::path& path) {
  DWORD attributes = attributesOf(path);
  if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY) ||
      (attributes & FILE_ATTRIBUTE_REPARSE_POINT))
    return false;
  std::unique_ptr<char[]> user = processUser();
  if (!user) return false;
  PSID owner = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner,
                            nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
    return false;
  bool own = owner && EqualSid(owner, reinterpret_cast<TOKEN_USER*>(user.get())->User.Sid);
  LocalFree(descriptor);
  return own;
}

bool processRuns(int32_t id) {
  if (id <= 0) return true;
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(id));
  // No such process is an invalid parameter; any other refusal (another user's) still runs.
  if (!process) return GetLastError() != ERROR_INVALID_PARAMETER;
  DWORD code = 0;
  bool runs = !GetExitCodeProcess(process, &code) || code == STILL_ACTIVE;
  CloseHandle(process);
  return runs;
}

}  // namespace cuikit

#endif
