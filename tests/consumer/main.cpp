// Loads the sample document through the installed package and checks what it reads back.
#include <cuikit/cuikit.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

// Raised by CHECK and read once at the end, where it decides between exit codes 0 and 1.
static int failures = 0;

// Counts a failure and carries on, so one run reports every failed check. The do/while form makes
// it a single statement that takes a semicolon.
#define CHECK(condition)                                      \
  do {                                                        \
    if (!(condition)) {                                       \
      std::fprintf(stderr, "check failed: %s\n", #condition); \
      ++failures;                                             \
    }                                                         \
  } while (0)

static bool same(const PdString& a, const char16_t* b) { return a == PdString(b); }

// Expects the sample's path as its one argument. Exit code 2 means the setup failed, 1 that a
// check did.
int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::string pattern = (fs::temp_directory_path() / "cuikit-consumer-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so the path is copied into dir only afterwards.
  if (!mkdtemp(pattern.data())) return 2;
  fs::path dir = pattern;
  fs::copy_file(argv[1], dir / "sample.cui");
  // Lives on the stack while the library holds its address, hence the reset to nullptr before main
  // returns.
  CKvDefaultSystem host(PdString::fromUtf8((dir / "root").string()).constPtr());
  CKvSystem::setInstance(&host);

  CKvCustSection* section = createCustSection();
  CHECK(section->load(PdString::fromUtf8((dir / "sample.cui").string()).constPtr()));
  CHECK(section->getFileMinorVersion() == 6 && section->getFileIncrementalVersion() == 1);
  CHECK(section->getMajorVersion() == 21 && section->getUserVersion() == 3);
  CHECK(section->getContentSourceCount() == 1);
  CHECK(section->getPartialFileCount() == 2 &&
        same(section->getPartialFileNameAt(1), u"Piping.cuix"));
  CKvMenuGroup* group = section->getMenuGroup();
  CHECK(same(group->getName(), u"COMPANY") && same(group->getDisplayName(), u"Company tools"));
  CKvMacroGroupRoot* macros = group->getMacroGroupRoot();
  CHECK(macros->getMacroGroupCount() == 2);
  CHECK(macros->findMacroGroupByName(u"user") != nullptr);
  CKvMenuMacro* line = macros->findMacroByUID(u"MM_LINE", nullptr, nullptr);
  // CHECK does not stop the run, so the pointer is tested again in each condition that uses it.
  CHECK(line && same(line->getCommand(), u"^C^C_line") &&
        same(line->getBaseCommand(), u"^C^Cline"));
  CHECK(line && !line->isUnchanged() && line->getTagsCount() == 2 && line->getBaseTagsCount() == 1);
  CKvMenuMacro* block = macros->findMacroByUID(u"MM_MYBLOCK", nullptr, nullptr);
  CHECK(block && same(block->getName(), u"Insert title block") && block->isUnchanged());
  CKvMenuAcceleratorRoot* keys = group->getAcceleratorRoot();
  CHECK(keys->getAcceleratorCount() == 2);
  CHECK(keys->findAccelerator(u"control+shift", u"f2", true) == keys->getAcceleratorAt(1));
  // Must precede setDisplayName: it shows that loading alone leaves the section unmodified.
  CHECK(!section->isModified());
  group->setDisplayName(u"Changed");
  CHECK(section->isModified());
  // Released while the host is still installed.
  section->release();

  CKvSystem::setInstance(nullptr);
  fs::remove_all(dir);
  if (failures == 0) std::printf("consumer: all checks passed\n");
  return failures == 0 ? 0 : 1;
}
