// Package entries the model does not hold, kept as bytes from a load and written back on save.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "RawForm.h"

namespace cuikit {

class KeptEntries {
 public:
  struct Entry {
    std::string name;  // the entry name as stored (UTF-8, "/" separated)
    std::string bytes;
    uint32_t dosDate = 0;
    // A part of a known family that did not parse: it goes back in place of what its writer
    // makes, as long as the model is not edited.
    bool damaged = false;
    // Set for an entry this reader cannot inflate: `bytes` are its data as stored, written
    // back unchanged with this method, flags and checksum.
    std::optional<RawForm> raw = std::nullopt;
  };
  std::vector<Entry>& entries() { return m_entries; }
  const std::vector<Entry>& entries() const { return m_entries; }
  void clear() { m_entries.clear(); }

 private:
  std::vector<Entry> m_entries;
};

}  // namespace cuikit
