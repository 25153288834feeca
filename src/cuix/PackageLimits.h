// Limits for untrusted packages.
#pragma once

#include <cstdint>
#include <vector>

#include "Zip.h"

namespace cuikit {

constexpr uint64_t kMaxExpandedBytes = uint64_t(1) << 30;
constexpr size_t kMaxEntries = 100000;
// Parsing costs many times a part's size in memory: larger parts are kept unparsed.
constexpr uint64_t kMaxPartXmlBytes = uint64_t(128) << 20;
constexpr uint64_t kMaxPackageXmlBytes = uint64_t(512) << 20;

// A package whose entries would expand past the budget is refused before anything is read.
inline bool withinBudget(const std::vector<ZipEntry>& entries) {
  if (entries.size() > kMaxEntries) return false;
  uint64_t total = 0;
  for (const ZipEntry& entry : entries) {
    if (entry.size > kMaxExpandedBytes - total) return false;
    total += entry.size;
  }
  return true;
}

}  // namespace cuikit
