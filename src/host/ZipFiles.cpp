#include "ZipFiles.h"

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <minizip/iowin32.h>
#endif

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

}  // namespace cuikit
