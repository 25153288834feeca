// Package load and save beside the physical work they contain: inflating the parts the loader
// reads and parsing them (load), or deflating the parts the saver writes (save).
#include <minizip/zip.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include "BenchSupport.h"
#include "cuix/ParallelDeflate.h"

using namespace cuikit::bench;

namespace {

// The save's workers for the run, as the tool takes them: CUIKIT_THREADS, else the machine's.
int32_t runThreads() {
  const char* threads = std::getenv("CUIKIT_THREADS");
  return threads ? std::atoi(threads) : 0;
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

void BaselineLibdeflateInflateAndParse(benchmark::State& state) {
  const fs::path& package = Workspace::get().package(int32_t(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(inflateAllLibdeflate(package, true));
  setSize(state, package);
}

// The load and its two baselines in turns within one case: each iteration runs one of each,
// the order turning by one every iteration, so that whatever the machine does over a run (its
// other work, its clock) weighs on all three alike. The iteration's time is the load's; the
// counters are the medians of each and the ratios of the medians.
void PackageLoadPaired(benchmark::State& state) {
  const fs::path& package = Workspace::get().package(int32_t(state.range(0)));
  const PdString path = PdString::fromUtf8(package.string());
  auto load = [&] {
    CKvCustSection* section = createCustSection();
    if (!section->load(path.constPtr())) state.SkipWithError("load failed");
    section->release();
  };
  auto zlib = [&] { benchmark::DoNotOptimize(inflateAll(package, true)); };
  auto libdeflate = [&] { benchmark::DoNotOptimize(inflateAllLibdeflate(package, true)); };
  std::vector<double> times[3];
  size_t turn = 0;
  for (auto _ : state) {
    double loadTime = 0;
    for (size_t k = 0; k < 3; ++k) {
      const size_t which = (turn + k) % 3;
      const auto start = std::chrono::steady_clock::now();
      if (which == 0)
        load();
      else if (which == 1)
        zlib();
      else
        libdeflate();
      const double seconds =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      times[which].push_back(seconds);
      if (which == 0) loadTime = seconds;
    }
    ++turn;
    state.SetIterationTime(loadTime);
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
  };
  const double l = median(times[0]), z = median(times[1]), d = median(times[2]);
  state.counters["loadMs"] = l * 1e3;
  state.counters["zlibBaselineMs"] = z * 1e3;
  state.counters["libdeflateBaselineMs"] = d * 1e3;
  state.counters["ratio"] = z > 0 ? l / z : 0;
  state.counters["libdeflateRatio"] = d > 0 ? l / d : 0;
  setSize(state, package);
}

// The save with the workers the run was given (CUIKIT_THREADS, else the machine's cores);
// PackageSaveSerial with one.
void saveWithThreads(benchmark::State& state, int32_t threads) {
  const fs::path& package = Workspace::get().package(int32_t(state.range(0)));
  CKvCustSection* section = generateModel({int32_t(state.range(0))});
  const PdString target = PdString::fromUtf8((Workspace::get().folder() / "Saved.cuix").string());
  cuikitSetSaveThreads(threads);
  for (auto _ : state)
    if (!section->saveAs(target.constPtr())) state.SkipWithError("save failed");
  cuikitSetSaveThreads(runThreads());
  section->release();
  setSize(state, package);
  cuikitSetSaveThreads(threads);
  state.counters["threads"] = double(cuikit::saveThreads());
  cuikitSetSaveThreads(runThreads());
}

void PackageSave(benchmark::State& state) { saveWithThreads(state, runThreads()); }
void PackageSaveSerial(benchmark::State& state) { saveWithThreads(state, 1); }
// A save of a model whose image names hold folders: tidying the list compares every name with
// the others, which must stay linear in the number of names.
void SaveWithFolderImageNames(benchmark::State& state) {
  CKvCustSection* section = createCustSection();
  for (int64_t i = 0; i < state.range(0); ++i)
    section->addImageFile(PdString::fromUtf8("icons/set" + std::to_string(i % 7) + "/image" +
                                             std::to_string(i) + ".png")
                              .constPtr());
  const PdString target = PdString::fromUtf8((Workspace::get().folder() / "Images.cuix").string());
  for (auto _ : state) {
    section->setModified(true);
    if (!section->saveAs(target.constPtr())) state.SkipWithError("save failed");
  }
  section->release();
  state.SetComplexityN(state.range(0));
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

// Floors of what the reading and writing frames ask beyond the physical work, measured with
// pugixml alone: no code of ours is in them but the conversion of a text to UTF-16.

// A value of digits becomes a number, as the readers read their integer attributes; any other
// value, and every text, becomes a text.
void convertValue(const char* value, std::vector<PdString>& texts, int64_t& numbers) {
  char* end = nullptr;
  long number = std::strtol(value, &end, 10);
  if (*value && !*end)
    numbers += number;
  else
    texts.push_back(PdString::fromUtf8(value));
}

void convertTree(pugi::xml_node node, std::vector<PdString>& texts, int64_t& numbers) {
  for (pugi::xml_attribute a : node.attributes()) convertValue(a.value(), texts, numbers);
  if (const char* text = node.child_value(); *text) convertValue(text, texts, numbers);
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element) convertTree(child, texts, numbers);
}

// Loading: the parts inflated and parsed, then every element visited and every attribute value
// and text made into a number or a text of the model's kind, all held until the end as a model
// holds them.
void FloorParseAndConvert(benchmark::State& state) {
  const fs::path& package = Workspace::get().package(int32_t(state.range(0)));
  for (auto _ : state) {
    std::map<std::string, std::string> parts = inflateAll(package, false);
    std::vector<PdString> texts;
    int64_t numbers = 0;
    for (auto& [name, bytes] : parts) {
      if (!isReadPart(name)) continue;
      pugi::xml_document doc;
      doc.load_buffer_inplace(bytes.data(), bytes.size());
      convertTree(doc.document_element(), texts, numbers);
    }
    benchmark::DoNotOptimize(texts.data());
    benchmark::DoNotOptimize(numbers);
  }
  setSize(state, package);
}

void copyTree(pugi::xml_node from, pugi::xml_node to) {
  for (pugi::xml_attribute a : from.attributes())
    to.append_attribute(a.name()).set_value(a.value());
  for (pugi::xml_node child : from.children()) {
    if (child.type() == pugi::node_element)
      copyTree(child, to.append_child(child.name()));
    else if (child.type() == pugi::node_pcdata)
      to.append_child(pugi::node_pcdata).set_value(child.value());
  }
}

struct StringWriter : pugi::xml_writer {
  std::string bytes;
  void write(const void* data, size_t size) override {
    bytes.append(static_cast<const char*>(data), size);
  }
};

// Saving: each part the saver writes built as a document node by node, attribute by attribute,
// and written out as the saver writes it (into memory, not a file).
void FloorBuildAndWriteParts(benchmark::State& state) {
  const fs::path& package = Workspace::get().package(int32_t(state.range(0)));
  std::map<std::string, std::string> parts = inflateAll(package, false);
  std::vector<std::unique_ptr<pugi::xml_document>> sources;
  for (auto& [name, bytes] : parts) {
    if (!isWrittenPart(name)) continue;
    sources.push_back(std::make_unique<pugi::xml_document>());
    sources.back()->load_buffer(bytes.data(), bytes.size());
  }
  for (auto _ : state) {
    for (const auto& source : sources) {
      pugi::xml_document doc;
      pugi::xml_node declaration = doc.append_child(pugi::node_declaration);
      declaration.append_attribute("version").set_value("1.0");
      declaration.append_attribute("encoding").set_value("utf-8");
      copyTree(source->document_element(), doc.append_child(source->document_element().name()));
      StringWriter writer;
      doc.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
      benchmark::DoNotOptimize(writer.bytes.data());
    }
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
BENCHMARK(BaselineLibdeflateInflateAndParse)
    ->Arg(kSmall)
    ->Arg(kMedium)
    ->Arg(kLarge)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PackageLoadPaired)
    ->Arg(kSmall)
    ->Arg(kMedium)
    ->Arg(kLarge)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(PackageSave)->Arg(kSmall)->Arg(kMedium)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(PackageSaveSerial)->Arg(kSmall)->Arg(kMedium)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveWithFolderImageNames)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BaselineDeflate)->Arg(kSmall)->Arg(kMedium)->Arg(kLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(FloorParseAndConvert)
    ->Arg(kSmall)
    ->Arg(kMedium)
    ->Arg(kLarge)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(FloorBuildAndWriteParts)
    ->Arg(kSmall)
    ->Arg(kMedium)
    ->Arg(kLarge)
    ->Unit(benchmark::kMillisecond);
