// The other ways a model comes in (a single CUI document, a legacy text menu), copying a whole
// section, the look-ups hosts call in loops, and the peak memory of a load.
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <new>
#include <sstream>
#include <vector>

#include "BenchSupport.h"
#include "cui/CuiRead.h"
#include "legacy/MnuFormat.h"
#include "macros/MenuMacro.h"
#include "menus/PopMenu.h"
#include "ribbon/RibbonPanel.h"
#include "ribbon/RibbonTab.h"
#include "section/MenuGroup.h"

// Heap accounting for the peak-memory cases: while counting is on, every allocation of the
// library (every form of operator new: plain, array, nothrow and aligned) and of pugixml adds its
// usable size to the live total and raises the peak. Off, the only cost is one test of a flag.
namespace {
bool g_counting = false;
int64_t g_live = 0, g_peak = 0;

void* countedMalloc(size_t size) {
  void* p = std::malloc(size ? size : 1);
  if (p && g_counting) {
    g_live += int64_t(malloc_usable_size(p));
    if (g_live > g_peak) g_peak = g_live;
  }
  return p;
}
void countedFree(void* p) {
  if (p && g_counting) g_live -= int64_t(malloc_usable_size(p));
  std::free(p);
}
struct PugiCounting {
  PugiCounting() { pugi::set_memory_management_functions(countedMalloc, countedFree); }
} g_pugiCounting;
}  // namespace

void* operator new(size_t size) {
  if (void* p = countedMalloc(size)) return p;
  throw std::bad_alloc();
}
void* operator new[](size_t size) {
  if (void* p = countedMalloc(size)) return p;
  throw std::bad_alloc();
}
void* operator new(size_t size, const std::nothrow_t&) noexcept { return countedMalloc(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return countedMalloc(size); }
void operator delete(void* p) noexcept { countedFree(p); }
void operator delete[](void* p) noexcept { countedFree(p); }
void operator delete(void* p, size_t) noexcept { countedFree(p); }
void operator delete[](void* p, size_t) noexcept { countedFree(p); }

// The aligned forms: the filer's arena allocates its blocks through them.
namespace {
void* countedAligned(size_t size, std::align_val_t align) {
  void* p = nullptr;
  const size_t alignment = std::max(size_t(align), sizeof(void*));
  if (posix_memalign(&p, alignment, size ? size : 1) != 0) return nullptr;
  if (g_counting) {
    g_live += int64_t(malloc_usable_size(p));
    if (g_live > g_peak) g_peak = g_live;
  }
  return p;
}
void* throwingAligned(size_t size, std::align_val_t align) {
  if (void* p = countedAligned(size, align)) return p;
  throw std::bad_alloc();
}
}  // namespace
void* operator new(size_t size, std::align_val_t align) { return throwingAligned(size, align); }
void* operator new[](size_t size, std::align_val_t align) { return throwingAligned(size, align); }
void* operator new(size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return countedAligned(size, align);
}
void* operator new[](size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
  return countedAligned(size, align);
}
void operator delete(void* p, std::align_val_t) noexcept { countedFree(p); }
void operator delete[](void* p, std::align_val_t) noexcept { countedFree(p); }
void operator delete(void* p, size_t, std::align_val_t) noexcept { countedFree(p); }
void operator delete[](void* p, size_t, std::align_val_t) noexcept { countedFree(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { countedFree(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { countedFree(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { countedFree(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept {
  countedFree(p);
}

using namespace cuikit;
using namespace cuikit::bench;

namespace {

std::string uidOf(int64_t i) { return "MM_" + std::to_string(i); }

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), std::streamsize(bytes.size()));
  if (!out) std::abort();
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The package of that size as one CUI document: the header part's "CustSection" (file version
// and header), the workspaces inside "Header", then the "MenuGroup" part with a "MenuRoot"
// holding the roots of the other parts in reading order.
const fs::path& cuiDocument(int32_t macros) {
  static std::map<int32_t, fs::path> documents;
  auto it = documents.find(macros);
  if (it != documents.end()) return it->second;
  std::map<std::string, std::string> parts = inflateAll(Workspace::get().package(macros), false);
  auto rootOf = [&](const std::string& part, pugi::xml_document& doc) {
    auto found = parts.find(part);
    if (found == parts.end()) return pugi::xml_node();
    if (!doc.load_buffer(found->second.data(), found->second.size())) std::abort();
    return doc.document_element();
  };
  pugi::xml_document out, part;
  out.append_child(pugi::node_declaration).append_attribute("version") = "1.0";
  pugi::xml_node cust = out.append_copy(rootOf("Header.cui", part));
  if (pugi::xml_node workspaces = rootOf("WorkspaceRoot.cui", part))
    cust.child("Header").append_copy(workspaces);
  pugi::xml_node group = cust.append_copy(rootOf("MenuGroup.cui", part));
  pugi::xml_node menuRoot = group.append_child("MenuRoot");
  for (const FamilyRow* row : partsInReadingOrder()) {
    std::string name = PdString(row->part).toUtf8();
    if (name == "Header.cui" || name == "WorkspaceRoot.cui" || name == "MenuGroup.cui") continue;
    if (pugi::xml_node root = rootOf(name, part)) {
      if (name == "LSPFiles.cui") {
        for (pugi::xml_node file : root.children()) menuRoot.append_copy(file);
      } else {
        menuRoot.append_copy(root);
      }
    }
  }
  fs::path path = Workspace::get().folder() / ("Model" + std::to_string(macros) + ".cui");
  if (!out.save_file(path.c_str(), "  ")) std::abort();
  return documents.emplace(macros, path).first->second;
}

// A legacy text menu of that size: one POP section per 50 macros (49 commands, a separator and
// a submenu holding the 50th), one toolbar per 100 macros with ten buttons naming macros the
// menus made, one accelerator per ten macros and a help string for every macro.
const fs::path& legacyMenu(int32_t macros) {
  static std::map<int32_t, fs::path> menus;
  auto it = menus.find(macros);
  if (it != menus.end()) return it->second;
  std::string text = "//\r\n//  Generated menu\r\n//\r\n***MENUGROUP=BENCH\r\n";
  auto n = [](int64_t i) { return std::to_string(i); };
  for (int64_t m = 0; m < macros / 50; ++m) {
    text += "\r\n***POP" + n(m + 1) + "\r\n**MENU" + n(m) + "\r\nID_Menu" + n(m) + " [Menu " +
            n(m) + "]\r\n";
    for (int64_t k = 0; k < 49; ++k) {
      const int64_t i = m * 50 + k;
      text += uidOf(i) + " [Command " + n(i) + "]^C^C_command" + n(i) + " _option\r\n";
    }
    text += "  [--]\r\nID_Sub" + n(m) + " [->More " + n(m) + "]\r\n";
    text += "  " + uidOf(m * 50 + 49) + " [<-Command " + n(m * 50 + 49) + "]^C^C_command" +
            n(m * 50 + 49) + "\r\n";
  }
  text += "\r\n***TOOLBARS\r\n";
  for (int64_t t = 0; t < macros / 100; ++t) {
    text += "**TB_" + n(t) + "\r\nID_Toolbar" + n(t) + " [_Toolbar(\"Toolbar " + n(t) +
            "\", _Top, _Show, 0, 0, 1)]\r\n";
    for (int64_t b = 0; b < 10; ++b)
      text += uidOf(t * 100 + b) + " [_Button(\"Button " + n(b) + "\", \"icon" + n(t * 100 + b) +
              "_16.png\", \"icon" + n(t * 100 + b) + "_32.png\")]^C^C_command" + n(t * 100 + b) +
              " _option\r\n";
    text += "[--]\r\n";
  }
  static const char* keys[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
  static const char* modifiers[] = {"CONTROL", "CONTROL+SHIFT", "CONTROL+ALT", "SHIFT+ALT"};
  text += "\r\n***ACCELERATORS\r\n";
  for (int64_t a = 0; a < macros / 10; ++a)
    text += uidOf(a * 10) + " [" + modifiers[a % 4] + "+\"" + keys[(a / 4) % 8] + "\"]\r\n";
  text += "\r\n***HELPSTRINGS\r\n";
  for (int64_t i = 0; i < macros; ++i)
    text += uidOf(i) + " [Runs command number " + n(i) + " with its usual options]\r\n";
  fs::path path = Workspace::get().folder() / ("Model" + std::to_string(macros) + ".mnu");
  writeFile(path, text);
  return menus.emplace(macros, path).first->second;
}

void setFileSize(benchmark::State& state, const fs::path& file) {
  state.counters["macros"] = double(state.range(0));
  state.counters["fileKiB"] = double(fs::file_size(file)) / 1024.0;
}

// The CUI reader alone: load() of a ".cui" file also saves the package beside it, which
// PackageSave measures.
void CuiLoad(benchmark::State& state) {
  const fs::path& file = cuiDocument(int32_t(state.range(0)));
  const PdString path = PdString::fromUtf8(file.string());
  for (auto _ : state) {
    CKvCustSection* section = createCustSection();
    CKvCUILoader loader;
    if (!loader.load(path.constPtr(), section)) state.SkipWithError("load failed");
    section->release();
  }
  setFileSize(state, file);
}

void BaselineReadAndParseCui(benchmark::State& state) {
  const fs::path& file = cuiDocument(int32_t(state.range(0)));
  for (auto _ : state) {
    std::string bytes = readFile(file);
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_buffer(bytes.data(), bytes.size()));
  }
  setFileSize(state, file);
}

// The legacy reader alone, for the same reason.
void LegacyMenuLoad(benchmark::State& state) {
  const fs::path& file = legacyMenu(int32_t(state.range(0)));
  const PdString path = PdString::fromUtf8(file.string());
  for (auto _ : state) {
    CKvCustSection* section = createCustSection();
    std::unique_ptr<CKvDataLoader> loader = createLegacyMenuLoader();
    if (!loader->load(path.constPtr(), section)) state.SkipWithError("load failed");
    section->release();
  }
  setFileSize(state, file);
}

// Reading the text and cutting it into UTF-16 lines: the least a legacy load must do.
void BaselineReadLegacyLines(benchmark::State& state) {
  const fs::path& file = legacyMenu(int32_t(state.range(0)));
  for (auto _ : state) {
    std::string bytes = readFile(file);
    std::vector<PdString> lines;
    size_t at = 0;
    while (at < bytes.size()) {
      size_t end = bytes.find('\n', at);
      if (end == std::string::npos) end = bytes.size();
      lines.push_back(PdString::fromUtf8(std::string_view(bytes).substr(at, end - at)));
      at = end + 1;
    }
    benchmark::DoNotOptimize(lines.data());
  }
  setFileSize(state, file);
}

// copyFrom of a whole generated section into a new one; releasing the copy is not timed.
void SectionCopyFrom(benchmark::State& state) {
  CKvCustSection* source = generateModel({int32_t(state.range(0))});
  for (auto _ : state) {
    CKvCustSection* copy = createCustSection();
    copy->copyFrom(source);
    state.PauseTiming();
    copy->release();
    state.ResumeTiming();
  }
  source->release();
  state.counters["macros"] = double(state.range(0));
}

// Releasing a loaded section.
void SectionRelease(benchmark::State& state) {
  CKvCustSection* source = generateModel({int32_t(state.range(0))});
  for (auto _ : state) {
    state.PauseTiming();
    CKvCustSection* copy = createCustSection();
    copy->copyFrom(source);
    state.ResumeTiming();
    copy->release();
  }
  source->release();
  state.counters["macros"] = double(state.range(0));
}

// A look-up over keys spread evenly through the model, timed per call.
constexpr int64_t kQueries = 200;

template <class Find>
void lookUps(benchmark::State& state, int64_t count, const char* prefix, Find find) {
  std::vector<PdString> keys;
  for (int64_t q = 0; q < kQueries; ++q)
    keys.push_back(PdString::fromUtf8(prefix + std::to_string(q * count / kQueries)));
  for (auto _ : state)
    for (const PdString& key : keys)
      if (!find(key.constPtr())) state.SkipWithError("not found");
  state.counters["macros"] = double(state.range(0));
  state.counters["perCall_us"] =
      benchmark::Counter(double(kQueries) * double(state.iterations()) / 1e6,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

struct GeneratedModel {
  explicit GeneratedModel(int64_t macros) : section(generateModel({int32_t(macros)})) {}
  ~GeneratedModel() { section->release(); }
  CKvCustSection* section;
};

void MacroByUID(benchmark::State& state) {
  GeneratedModel model(state.range(0));
  CKvMacroGroupRoot* root = model.section->getMenuGroup()->getMacroGroupRoot();
  lookUps(state, state.range(0), "MM_", [&](const PdChar* uid) {
    int32_t group = 0, index = 0;
    return root->findMacroByUID(uid, &group, &index) != nullptr;
  });
}

void PopMenuByAlias(benchmark::State& state) {
  GeneratedModel model(state.range(0));
  CKvPopMenuRoot* root = model.section->getMenuGroup()->getPopMenuRoot();
  lookUps(state, state.range(0) / 50, "POP",
          [&](const PdChar* alias) { return root->findPopMenuByAlias(alias) != nullptr; });
}

void PanelByUID(benchmark::State& state) {
  GeneratedModel model(state.range(0));
  CKvRibbonPanelSourceCollection* panels =
      model.section->getMenuGroup()->getRibbonRoot()->getPanelSourceCollection();
  lookUps(state, state.range(0) / 100, "RP_",
          [&](const PdChar* uid) { return panels->findPanelSourceByUID(uid) != nullptr; });
}

// Peak heap of one load above what was live before it, and what the loaded model keeps, per
// MiB of the XML the loader reads.
template <class Load>
void peakOf(benchmark::State& state, size_t xmlBytes, Load load) {
  int64_t peak = 0, kept = 0;
  for (auto _ : state) {
    CKvCustSection* section = createCustSection();
    g_counting = true;
    const int64_t before = g_live;
    g_peak = g_live;
    if (!load(section)) state.SkipWithError("load failed");
    peak = g_peak - before;
    kept = g_live - before;
    g_counting = false;
    section->release();
  }
  const double mib = 1024.0 * 1024.0, xml = double(xmlBytes) / mib;
  state.counters["macros"] = double(state.range(0));
  state.counters["xmlMiB"] = xml;
  state.counters["peakMiB"] = double(peak) / mib;
  state.counters["peakPerXmlMiB"] = double(peak) / mib / xml;
  state.counters["keptPerXmlMiB"] = double(kept) / mib / xml;
}

void PeakMemoryPackageLoad(benchmark::State& state) {
  const fs::path& package = Workspace::get().package(int32_t(state.range(0)));
  const PdString path = PdString::fromUtf8(package.string());
  peakOf(state, xmlBytesRead(package),
         [&](CKvCustSection* section) { return section->load(path.constPtr()); });
}

void PeakMemoryCuiLoad(benchmark::State& state) {
  const fs::path& file = cuiDocument(int32_t(state.range(0)));
  const PdString path = PdString::fromUtf8(file.string());
  peakOf(state, size_t(fs::file_size(file)), [&](CKvCustSection* section) {
    CKvCUILoader loader;
    return loader.load(path.constPtr(), section);
  });
}

// pugixml alone holding the parsed CUI document.
void PeakMemoryBaselineParseCui(benchmark::State& state) {
  const fs::path& file = cuiDocument(int32_t(state.range(0)));
  const std::string bytes = readFile(file);
  peakOf(state, bytes.size(), [&](CKvCustSection*) {
    pugi::xml_document doc;
    return bool(doc.load_buffer(bytes.data(), bytes.size()));
  });
}

}  // namespace

#define CUIKIT_SIZES ->Arg(kSmall)->Arg(kMedium)->Arg(kLarge)

BENCHMARK(CuiLoad) CUIKIT_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BaselineReadAndParseCui) CUIKIT_SIZES->Unit(benchmark::kMillisecond);
// The legacy reader matches every item against every macro made before it (by command, then by
// ID and command), so its cost grows with the square of the size: 100 000 is left out.
BENCHMARK(LegacyMenuLoad)->Arg(kSmall)->Arg(kMedium / 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BaselineReadLegacyLines)->Arg(kSmall)->Arg(kMedium / 2)->Unit(benchmark::kMillisecond);
BENCHMARK(SectionCopyFrom) CUIKIT_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(SectionRelease) CUIKIT_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(MacroByUID) CUIKIT_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(PopMenuByAlias) CUIKIT_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(PanelByUID) CUIKIT_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(PeakMemoryPackageLoad) CUIKIT_SIZES->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemoryCuiLoad) CUIKIT_SIZES->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(PeakMemoryBaselineParseCui) CUIKIT_SIZES->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
