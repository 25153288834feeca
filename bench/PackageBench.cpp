// Package load and save beside the physical work they contain: inflating the parts the loader
// reads and parsing them (load), or deflating the parts the saver writes (save).
#include <benchmark/benchmark.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <stdlib.h>
#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "ModelGenerator.h"
#include "cuix/PackageParts.h"
#include "host/HostServices.h"
#include "host/Text.h"
#include "section/CustSection.h"

namespace fs = std::filesystem;
using namespace cuikit::bench;

namespace {

// One folder and host for the whole run, and one saved package per size.
class Workspace {
 public:
  Workspace() {
    std::string pattern = (fs::temp_directory_path() / "cuikit-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data())) std::abort();
    m_folder = pattern;
    m_system = std::make_unique<CKvDefaultSystem>(
        PdString::fromUtf8((m_folder / "root").string()).constPtr());
    CKvSystem::setInstance(m_system.get());
  }
  ~Workspace() {
    CKvSystem::setInstance(nullptr);
    std::error_code ec;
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
    return m_packages.emplace(macros, path).first->second;
  }

 private:
  fs::path m_folder;
  std::unique_ptr<CKvDefaultSystem> m_system;
  std::map<int32_t, fs::path> m_packages;
};

bool isReadPart(const std::string& name) {
  PdString text = PdString::fromUtf8(name);
  for (const cuikit::PartReaderRow& row : cuikit::packagePartReaders())
    if (cuikit::equalsIgnoringCase(text.view(), row.part)) return true;
  return false;
}

bool isWrittenPart(const std::string& name) {
  return cuikit::partWriterFor(PdString::fromUtf8(name).view()) != nullptr;
}

// Every entry of the package inflated, name and bytes.
std::map<std::string, std::string> inflateAll(const fs::path& package, bool parse) {
  std::map<std::string, std::string> parts;
  unzFile zip = unzOpen64(package.c_str());
  for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
    unz_file_info64 info{};
    char name[512] = {};
    unzGetCurrentFileInfo64(zip, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0);
    std::string bytes(size_t(info.uncompressed_size), '\0');
    unzOpenCurrentFile(zip);
    unzReadCurrentFile(zip, bytes.data(), unsigned(bytes.size()));
    unzCloseCurrentFile(zip);
    if (parse && isReadPart(name)) {
      pugi::xml_document doc;
      benchmark::DoNotOptimize(doc.load_buffer(bytes.data(), bytes.size()));
    }
    parts.emplace(name, std::move(bytes));
  }
  unzClose(zip);
  return parts;
}

void setSize(benchmark::State& state, const fs::path& package) {
  state.counters["macros"] = double(state.range(0));
  state.counters["packageKiB"] = double(fs::file_size(package)) / 1024.0;
}

void PackageLoad(benchmark::State& state) {
  const fs::path& package = Workspace::get().package(int32_t(state.range(0)));
  const PdString path = PdString::fromUtf8(package.string());
  for (auto _ : state) {
    CKvCustSection* section = createCustSection();
    if (!section->load(path.constPtr())) state.SkipWithError("load failed");
    section->release();
  }
  setSize(state, package);
}

void BaselineInflateAndParse(benchmark::State& state) {
  const fs::path& package = Workspace::get().package(int32_t(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(inflateAll(package, true));
  setSize(state, package);
}

void PackageSave(benchmark::State& state) {
  const fs::path& package = Workspace::get().package(int32_t(state.range(0)));
  CKvCustSection* section = generateModel({int32_t(state.range(0))});
  const PdString target = PdString::fromUtf8((Workspace::get().folder() / "Saved.cuix").string());
  for (auto _ : state)
    if (!section->saveAs(target.constPtr())) state.SkipWithError("save failed");
  section->release();
  setSize(state, package);
}

void BaselineDeflate(benchmark::State& state) {
  const fs::path& package = Workspace::get().package(int32_t(state.range(0)));
  std::map<std::string, std::string> parts = inflateAll(package, false);
  const fs::path target = Workspace::get().folder() / "Baseline.zip";
  for (auto _ : state) {
    zipFile zip = zipOpen64(target.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : parts) {
      if (!isWrittenPart(name)) continue;
      zip_fileinfo info{};
      zipOpenNewFileInZip64(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            9, 0);
      zipWriteInFileInZip(zip, bytes.data(), unsigned(bytes.size()));
      zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
  }
  setSize(state, package);
}

constexpr int64_t kSmall = 2000, kMedium = 20000, kLarge = 100000;

}  // namespace

BENCHMARK(PackageLoad)->Arg(kSmall)->Arg(kMedium)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BaselineInflateAndParse)
    ->Arg(kSmall)
    ->Arg(kMedium)
    ->Arg(kLarge)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PackageSave)->Arg(kSmall)->Arg(kMedium)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BaselineDeflate)->Arg(kSmall)->Arg(kMedium)->Arg(kLarge)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
