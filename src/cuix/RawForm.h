// How an entry's data is stored in an archive, for an entry kept as it was.
#pragma once

#include <cstdint>

namespace cuikit {

// An entry's data as stored (compressed, perhaps encrypted) and what a reader needs to undo
// that: kept byte for byte when this reader cannot inflate it.
struct RawForm {
  int method = 0;     // 0 stored, 8 deflate, anything else this reader does not know
  unsigned flag = 0;  // general purpose bits (bit 0: encrypted)
  uint32_t crc = 0;   // of the inflated data
  uint64_t size = 0;  // inflated size
  // The methods the archive writer can put back in a header: stored and deflate. Data of any
  // other method cannot be written back.
  bool writable() const { return method == 0 || method == 8; }
};

}  // namespace cuikit
