// How minizip reaches the files of this system: by the path's native name (UTF-16 on Windows,
// so no name goes through the ANSI code page).
#pragma once

#include <minizip/ioapi.h>

#include <cstdint>
#include <string>

#include "FileSystem.h"

namespace cuikit {

// File functions for unzOpen2_64 and zipOpen2_64, which are then given path.c_str().
zlib_filefunc64_def zipFileFunctions();

// An archive written into a file the caller has opened (a ReplacementFile's, made exclusively
// without following links): minizip's open and close do nothing, the caller owns the file.
struct ArchiveOutput {
  OutputFile* file = nullptr;
  uint64_t at = 0, end = 0;     // where minizip writes next, and the size so far
  bool failed = false;          // a write or a seek failed: the archive is not whole
  std::string* copy = nullptr;  // when set, every byte written is appended here too
};
// File functions for zipOpen2_64 over `output` (the name given there is not used).
zlib_filefunc64_def zipFileFunctions(ArchiveOutput& output);

}  // namespace cuikit
