// What every fuzz target shares: a private folder with a host rooted in it, and the input
// written there as a file of the name the loader expects, or held in memory for a package.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "cui/CuiWrite.h"
#include "cuix/Package.h"
#include "families/Families.h"
#include "host/HostServices.h"
#include "section/CustSection.h"

namespace cuikit::fuzz {

// The path is never destroyed: the exit handler that removes the folder is registered before
// the static is made, so it runs after a static path's destructor would have.
inline const std::filesystem::path& workFolder() {
  static const std::filesystem::path* const folder = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "cuikit-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    static CKvDefaultSystem host(PdString::fromUtf8(pattern + "/root").constPtr());
    CKvSystem::setInstance(&host);
    // Saves deflate in the calling thread: the same archive writer without starting and
    // joining workers for every input (the pool has tests of its own).
    cuikitSetSaveThreads(1);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(workFolder(), ec);
    });
    return new std::filesystem::path(pattern);
  }();
  return *folder;
}

inline std::filesystem::path writeInput(const std::string& name, const uint8_t* data, size_t size) {
  std::filesystem::path path = workFolder() / name;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  return path;
}

// Removes what an input left in the work folder and under the host's root (the icons its
// images were copied to), the root itself aside: every input starts from the same folders,
// and a save does not list the icons of every input before it.
inline void clearWorkFolder() {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(workFolder(), ec))
    if (entry.path().filename() != "root") std::filesystem::remove_all(entry.path(), ec);
  for (const auto& entry : std::filesystem::directory_iterator(workFolder() / "root", ec))
    std::filesystem::remove_all(entry.path(), ec);
}

// Loads the input as a file of that name into a new section, then saves it, so that the
// writers see whatever the readers made of it.
inline void loadAsFile(const std::string& name, const uint8_t* data, size_t size) {
  std::filesystem::path path = writeInput(name, data, size);
  CKvCustSection* section = createCustSection();
  if (section->load(PdString::fromUtf8(path.string()).constPtr()))
    section->saveAs(PdString::fromUtf8((workFolder() / "out.cuix").string()).constPtr());
  section->release();
  clearWorkFolder();
}

// Every part writer over the section, each writing its part into the work folder: the writers'
// share of a save, without the archive, its deflate and its flush (the package tests cover
// those).
inline void writeParts(CKvCustSection* section) {
  cuikit::ImageList images;
  for (const cuikit::FamilyRow* row : cuikit::partsInWritingOrder())
    row->write(PdString::fromUtf8((workFolder() / "part.out").string()), section, &images);
}

// Loads the input as a package of that name read from memory (no file is written for it),
// then saves it as a package built in memory, so that the package writer and the archive
// writer see whatever the reader kept. The save's temporary file, flushes and rename are the
// same for every input; the package tests cover them.
inline void loadPackageBytes(const std::string& name, const uint8_t* data, size_t size) {
  const PdString path = PdString::fromUtf8((workFolder() / name).string());
  CKvCustSection* section = createCustSection();
  bool loaded = false;
  {
    cuikit::PackageBytes bytes(path, std::string(reinterpret_cast<const char*>(data), size));
    loaded = section->load(path.constPtr());
  }
  if (loaded) {
    const PdString out = PdString::fromUtf8((workFolder() / "out.cuix").string());
    cuikit::PackageBytes saved(out);
    section->saveAs(out.constPtr());
  }
  section->release();
  clearWorkFolder();
}

}  // namespace cuikit::fuzz
