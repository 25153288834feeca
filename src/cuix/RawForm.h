// How an entry's data is stored in an archive, for an entry kept as it was.
#pragma once

#include <cstdint>
#include <string>

namespace cuikit {

// An entry's data as stored (compressed, perhaps encrypted) and what a reader needs to undo
// that: kept byte for byte when this reader cannot inflate it, whatever its method.
struct RawForm {
  int method = 0;               // 0 stored, 8 deflate, anything else this reader does not know
  unsigned flag = 0;            // general purpose bits (bit 0: encrypted)
  uint32_t crc = 0;             // of the inflated data
  uint64_t size = 0;            // inflated size
  unsigned versionNeeded = 20;  // the version a reader needs to extract it
  // The extra fields of the local header and of the directory record (an encryption or
  // compression header lives there for some methods), without zip64 sizes: the writer adds
  // its own where they are needed.
  std::string localExtra, centralExtra;
};

}  // namespace cuikit
