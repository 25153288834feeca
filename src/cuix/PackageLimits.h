// Limits for untrusted packages and the entry-name rules shared by reading and rewriting.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "../host/Text.h"
#include "Zip.h"

namespace cuikit {

constexpr uint64_t kMaxExpandedBytes = uint64_t(1) << 30;
constexpr size_t kMaxEntries = 100000;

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

// The stored name cleaned of drive prefixes, leading separators and parent steps, with "/"
// separators; none when it would still leave the folder.
std::optional<std::string> safeEntryName(const PdString& stored);
bool isBookkeepingPart(std::string_view name);

// Writing an entry into the temporary folder: a name the folder cannot hold (a file where a
// folder is needed, a name too long) skips that entry; anything else (no space, a file size
// limit) is the machine's fault and fails.
enum class Unpacked { Ok, Skipped, Failed };
Unpacked writeEntryFile(const std::filesystem::path& path, const std::string& bytes);
bool hasImageExtension(Text name);

}  // namespace cuikit
