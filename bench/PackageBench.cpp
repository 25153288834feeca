// Package load and save beside the physical work they contain: inflating the parts the loader
// reads and parsing them (load), or deflating the parts the saver writes (save).
#include <minizip/zip.h>

#include "BenchSupport.h"

using namespace cuikit::bench;

namespace {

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

}  // namespace

BENCHMARK(PackageLoad)->Arg(kSmall)->Arg(kMedium)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BaselineInflateAndParse)
    ->Arg(kSmall)
    ->Arg(kMedium)
    ->Arg(kLarge)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PackageSave)->Arg(kSmall)->Arg(kMedium)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BaselineDeflate)->Arg(kSmall)->Arg(kMedium)->Arg(kLarge)->Unit(benchmark::kMillisecond);
