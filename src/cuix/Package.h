// Reading and writing packages (zip archives of parts and images).
#pragma once

#include <memory>

#include "../cui/CuiRead.h"
#include "KeptEntries.h"

namespace cuikit {

// What a section holds for its package beyond the model: the entries kept from the last load
// and the LSP list as it was then (the kept "LSPFiles.cui" is valid while the list is
// unchanged). The section owns it; the loader fills it and the writers read it.
struct PackageState {
  KeptEntries kept;
  PdStringArray lspFilesAtLoad;
  // The number the latest load recorded its images in the icon folder under (IconFolder.h).
  uint64_t iconLoad = 0;
};

// While it lives, the package at `path` is these bytes on this thread, not the file there: a
// load reads them, and a save builds its archive in memory and leaves its bytes here instead of
// writing the file. The whole load or save runs, findings, part writers, kept entries and
// archive writer, without the package on disk and without a temporary file, its flushes and its
// rename (the fuzz targets load and save their inputs so).
class PackageBytes {
 public:
  explicit PackageBytes(const PdString& path, std::string bytes = {});
  ~PackageBytes();
  PackageBytes(const PackageBytes&) = delete;
  PackageBytes& operator=(const PackageBytes&) = delete;
  std::string& bytes() { return m_bytes; }
  // The one standing in for the package at `path` on this thread, or null.
  static PackageBytes* at(const PdString& path);

 private:
  PdString m_path;
  std::string m_bytes;
  PackageBytes* m_outer;
};

// A loader that leaves what it keeps of the package in `state`.
std::unique_ptr<CKvDataLoader> createPackageLoader(PackageState& state);
// Writes the whole model as a package at the target; the old target stays whole on failure.
bool savePackage(const PdString& target, CKvCustSection& section, const PackageState& state);
// Rewrites one part inside an existing package.
bool savePackagePart(const PdString& package, CKvCustSection& section, const PdString& part);

}  // namespace cuikit
