// How minizip reaches the files of this system: by the path's native name (UTF-16 on Windows,
// so no name goes through the ANSI code page).
#pragma once

#include <minizip/ioapi.h>

namespace cuikit {

// File functions for unzOpen2_64 and zipOpen2_64, which are then given path.c_str().
zlib_filefunc64_def zipFileFunctions();

}  // namespace cuikit
