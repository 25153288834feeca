// What the benchmark files share: one folder and host for the whole run, the saved package of
// each size, and the package's entries inflated.
#pragma once

#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <minizip/unzip.h>
#include <stdlib.h>

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "ModelGenerator.h"
#include "families/Families.h"
#include "host/HostServices.h"
#include "host/Text.h"
#include "section/CustSection.h"

namespace cuikit::bench {

namespace fs = std::filesystem;

// Builds a temporary folder and a host system on the first call of Workspace::get() and tears both
// down at program exit. package() generates and saves a model once per size, so benchmarks that
// fetch the path before their loop keep that work out of the timing. The two inflateAll functions
// turn such a package into a map from entry name to bytes, one through minizip's own inflating and
// one through libdeflate, as baselines for a load. isReadPart and isWrittenPart pick the entries
// that count for loading and for saving.
class Workspace {
 public:
  Workspace() {
    std::string pattern = (fs::temp_directory_path() / "cuikit-bench-XXXXXX").string();
    // mkdtemp overwrites the six X characters in place, so the pattern must be a writable string,
    // and m_folder takes it only afterwards.
    if (!mkdtemp(pattern.data())) std::abort();
    m_folder = pattern;
    m_system = std::make_unique<CKvDefaultSystem>(
        PdString::fromUtf8((m_folder / "root").string()).constPtr());
    CKvSystem::setInstance(m_system.get());
  }
  ~Workspace() {
    // m_system is destroyed after this body, so the global pointer is cleared first and never
    // dangles.
    CKvSystem::setInstance(nullptr);
    std::error_code ec;
    // The error_code overload reports failure without throwing; an exception leaving a destructor
    // would end the program.
    fs::remove_all(m_folder, ec);
  }
  static Workspace& get() {
    static Workspace workspace;
    return workspace;
  }
  const fs::path& folder() const { return m_folder; }
  // The package of a model of that many macros, written once.
  const fs::path& package(int32_t macros) {
    auto it = m_packages.find(macros);
    if (it != m_packages.end()) return it->second;
    fs::path path = m_folder / ("Model" + std::to_string(macros) + ".cuix");
    CKvCustSection* section = generateModel({macros});
    if (!section->saveAs(PdString::fromUtf8(path.string()).constPtr())) std::abort();
    section->release();
    // Map nodes don't move on later inserts, so callers may keep the returned reference while
    // other sizes are added.
    return m_packages.emplace(macros, path).first->second;
  }

 private:
  fs::path m_folder;
  std::unique_ptr<CKvDefaultSystem> m_system;
  std::map<int32_t, fs::path> m_packages;
};

inline bool isReadPart(const std::string& name) {
  return partReaderFor(PdString::fromUtf8(name).view()) != nullptr;
}

inline bool isWrittenPart(const std::string& name) {
  return partWriterFor(PdString::fromUtf8(name).view()) != nullptr;
}

// Every entry of the package inflated, name and bytes; with parse, the parts the loader reads
// are parsed with pugixml too.
inline std::map<std::string, std::string> inflateAll(const fs::path& package, bool parse) {
  std::map<std::string, std::string> parts;
  unzFile zip = unzOpen64(package.c_str());
  for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
    unz_file_info64 info{};
    char name[512] = {};
    // Passing one byte less than the buffer keeps the last zero as terminator even for a name that
    // fills the rest.
    unzGetCurrentFileInfo64(zip, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0);
    std::string bytes(size_t(info.uncompressed_size), '\0');
    unzOpenCurrentFile(zip);
    unzReadCurrentFile(zip, bytes.data(), unsigned(bytes.size()));
    unzCloseCurrentFile(zip);
    if (parse && isReadPart(name)) {
      pugi::xml_document doc;
      // load_buffer parses a private copy, so bytes stays unchanged for the map.
      benchmark::DoNotOptimize(doc.load_buffer(bytes.data(), bytes.size()));
    }
    parts.emplace(name, std::move(bytes));
  }
  unzClose(zip);
  return parts;
}

// As inflateAll, with minizip handing over each entry's raw deflate data and libdeflate
// inflating it whole, the CRC checked.
inline std::map<std::string, std::string> inflateAllLibdeflate(const fs::path& package,
                                                               bool parse) {
  std::map<std::string, std::string> parts;
  unzFile zip = unzOpen64(package.c_str());
  libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
  std::string raw;
  for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
    unz_file_info64 info{};
    char name[512] = {};
    unzGetCurrentFileInfo64(zip, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0);
    int method = 0, level = 0;
    // The final 1 asks for raw data; method then tells stored entries (0) from deflated ones.
    unzOpenCurrentFile2(zip, &method, &level, 1);
    raw.resize(size_t(info.compressed_size));
    unzReadCurrentFile(zip, raw.data(), unsigned(raw.size()));
    unzCloseCurrentFile(zip);
    std::string bytes(size_t(info.uncompressed_size), '\0');
    // A stored entry has no deflate stream to decode. For the others the null size pointer makes
    // libdeflate demand exactly bytes.size() bytes of output.
    if (method == 0)
      bytes = raw;
    else if (libdeflate_deflate_decompress(inflater, raw.data(), raw.size(), bytes.data(),
                                           bytes.size(), nullptr) != LIBDEFLATE_SUCCESS)
      std::abort();
    // minizip skips its own CRC check on raw reads, so it is done here.
    if (libdeflate_crc32(0, bytes.data(), bytes.size()) != info.crc) std::abort();
    if (parse && isReadPart(name)) {
      pugi::xml_document doc;
      benchmark::DoNotOptimize(doc.load_buffer(bytes.data(), bytes.size()));
    }
    parts.emplace(name, std::move(bytes));
  }
  libdeflate_free_decompressor(inflater);
  unzClose(zip);
  return parts;
}

// Bytes of the parts the loader reads.
inline size_t xmlBytesRead(const fs::path& package) {
  size_t total = 0;
  for (const auto& [name, bytes] : inflateAll(package, false))
    if (isReadPart(name)) total += bytes.size();
  return total;
}

inline void setSize(benchmark::State& state, const fs::path& package) {
  state.counters["macros"] = double(state.range(0));
  state.counters["packageKiB"] = double(fs::file_size(package)) / 1024.0;
}

// With kSmall the generator makes 2000 / 50 = 40 pop menus, 20 toolbars, 20 panels, 2 tabs and 1
// workspace.
constexpr int64_t kSmall = 2000, kMedium = 20000, kLarge = 100000;

}  // namespace cuikit::bench
