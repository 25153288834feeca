/*
 * Gives minizip its table of file callbacks, either for files opened by path or for one the caller
 * already holds open. In the second case the opaque pointer is the ArchiveOutput, so position,
 * size and failure live there and it must outlive the archive handle. A failed write or seek sets
 * a flag that makes later ones fail too.
 */
#include "ZipFiles.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <minizip/iowin32.h>
#endif

#include <string_view>

namespace cuikit {

zlib_filefunc64_def zipFileFunctions() {
  zlib_filefunc64_def functions{};
#ifdef _WIN32
  fill_win32_filefunc64W(&functions);
#else
  fill_fopen64_filefunc(&functions);
#endif
  return functions;
}

namespace {

ArchiveOutput& outputOf(voidpf opaque) { return *static_cast<ArchiveOutput*>(opaque); }

voidpf ZCALLBACK outputOpen(voidpf opaque, const void*, int) { return opaque; }

uLong ZCALLBACK outputRead(voidpf, voidpf, void*, uLong) { return 0; }

uLong ZCALLBACK outputWrite(voidpf opaque, voidpf, const void* buffer, uLong size) {
  ArchiveOutput& output = outputOf(opaque);
  const std::string_view bytes(static_cast<const char*>(buffer), size);
  // A true result from the file's write means failure; returning 0 bytes tells minizip.
  if (output.failed || output.file->write(bytes)) {
    output.failed = true;
    return 0;
  }
  if (output.copy) output.copy->append(bytes);
  output.at += size;
  // Overwriting earlier bytes leaves the size alone: 4 bytes at 10 of 100 move `at` to 14 and keep
  // `end` at 100.
  if (output.at > output.end) output.end = output.at;
  return size;
}

ZPOS64_T ZCALLBACK outputTell(voidpf opaque, voidpf) { return outputOf(opaque).at; }

long ZCALLBACK outputSeek(voidpf opaque, voidpf, ZPOS64_T offset, int origin) {
  ArchiveOutput& output = outputOf(opaque);
  uint64_t base = origin == ZLIB_FILEFUNC_SEEK_SET   ? 0
                  : origin == ZLIB_FILEFUNC_SEEK_CUR ? output.at
                                                     : output.end;
  uint64_t to = base + offset;
  // Seeking to the end itself is allowed, but not past it: with `end` 100, 100 passes and 101
  // fails.
  if (output.failed || to > output.end || output.file->seekTo(to)) {
    output.failed = true;
    return -1;
  }
  output.at = to;
  return 0;
}

int ZCALLBACK outputClose(voidpf, voidpf) { return 0; }
int ZCALLBACK outputError(voidpf opaque, voidpf) { return outputOf(opaque).failed ? 1 : 0; }

}  // namespace

zlib_filefunc64_def zipFileFunctions(ArchiveOutput& output) {
  zlib_filefunc64_def functions{};
  functions.zopen64_file = outputOpen;
  functions.zread_file = outputRead;
  functions.zwrite_file = outputWrite;
  functions.ztell64_file = outputTell;
  functions.zseek64_file = outputSeek;
  functions.zclose_file = outputClose;
  functions.zerror_file = outputError;
  functions.opaque = &output;
  return functions;
}

}  // namespace cuikit
