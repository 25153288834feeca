// Packages in folders the user does not control: names planted beside the package or in the
// temporary folder, links, other users' saves of the same target at the same moment.
// Links, forks and POSIX modes: the Windows form's counterparts are not exercised here.
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "cuix/PackageSupport.h"
#include "cuix/TempFolder.h"
#include "cuix/Zip.h"
#include "host/FileSystem.h"
#include "host/Findings.h"
#include "host/Paths.h"
#include "support/AddressSpace.h"
#include "support/Sanitizer.h"

using namespace cuikit::test;

namespace {

const std::string kPng = std::string("\x89PNG\r\n\x1a\n", 8) + "image";

bool hasFinding(CKvCustSection* section, const std::string& kind) {
  for (const CuikitFinding& finding : cuikitSectionFindings(section))
    if (finding.kind == kind) return true;
  return false;
}

void addMacros(CKvCustSection* section, int count) {
  CKvMacroGroup* group =
      section->getMenuGroup()->getMacroGroupRoot()->createMacroGroup(u"Concurrent");
  for (int i = 0; i < count; ++i)
    group->createMacro(pd("MM_" + std::to_string(i)).constPtr())
        ->setHelpString(pd("help text of macro " + std::to_string(i)).constPtr());
}

// True when the bytes are a whole archive whose every entry inflates with a good checksum.
bool isCompletePackage(const std::string& bytes, size_t entries) {
  std::unique_ptr<cuikit::ZipReader> zip = cuikit::ZipReader::openBytes(bytes);
  if (!zip || zip->entries().size() != entries) return false;
  std::string data;
  for (size_t i = 0; i < entries; ++i)
    if (zip->read(i, data) != cuikit::ZipReader::ReadStatus::Ok) return false;
  return true;
}

// The system's temporary folder is the test's own for as long as it lives.
class OwnTempFolder {
 public:
  explicit OwnTempFolder(const fs::path& folder) {
    if (const char* old = std::getenv("TMPDIR")) m_old = old;
    fs::create_directories(folder);
    setenv("TMPDIR", folder.c_str(), 1);
  }
  ~OwnTempFolder() {
    if (m_old)
      setenv("TMPDIR", m_old->c_str(), 1);
    else
      unsetenv("TMPDIR");
  }

 private:
  std::optional<std::string> m_old;
};

}  // namespace

// The icon resource beside a package that a downloaded folder holds: a link there (to a file
// of the user's, or leading nowhere) or a folder is left alone, and the load says so.
TEST_F(HostTest, IconResourceIsNeverWrittenThroughALinkOrOverAFolder) {
  fs::path package = file("dl/Company.cuix");
  fs::create_directories(file("dl"));
  writeZip(package, {{"Header.cui", partXml("CustSection")}, {"a.png", kPng}});
  write("profile", "the user's profile");
  const fs::path mnr = file("dl/Company.mnr");
  struct Case {
    const char* name;
    std::function<void()> plant;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"link to a file", [&] { fs::create_symlink("../profile", mnr); },
       [&] { EXPECT_EQ(readFile(file("profile")), "the user's profile"); }},
      {"dangling link", [&] { fs::create_symlink("../created", mnr); },
       [&] { EXPECT_FALSE(fs::exists(file("created"))); }},
      {"folder", [&] { write("dl/Company.mnr/keep", "keep"); },
       [&] { EXPECT_EQ(readFile(mnr / "keep"), "keep"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.plant();
    SectionPtr section;
    ASSERT_TRUE(section->load(pd(package).constPtr()));
    EXPECT_EQ(section->getImageFileCount(), 1);
    EXPECT_TRUE(hasFinding(section.get(), "icon-resource-unwritten"));
    c.check();
    fs::remove_all(mnr);
  }
  // With the name free, the resource is written as a plain file.
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  EXPECT_FALSE(hasFinding(section.get(), "icon-resource-unwritten"));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(mnr)));
}

// A save replaces the target with its permission bits (and, where the process may, its owner
// and group); a target that is a link has the file it names replaced, and the link stays.
TEST_F(HostTest, SaveKeepsTheTargetsPermissionsOwnerAndLink) {
  SectionPtr section;
  addMacros(section.get(), 2);
  fs::path target = file("Perm.cuix");
  ASSERT_TRUE(section->saveAs(pd(target).constPtr()));
  for (mode_t mode : {mode_t(0600), mode_t(0444), mode_t(0640)}) {
    SCOPED_TRACE(mode);
    ASSERT_EQ(chmod(target.c_str(), mode), 0);
    section->setModified(true);
    ASSERT_TRUE(section->save());
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
  if (geteuid() == 0) {
    ASSERT_EQ(chown(target.c_str(), 4321, 4322), 0);
    section->setModified(true);
    ASSERT_TRUE(section->save());
    struct stat st {};
    ASSERT_EQ(stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
  }

  // The link in the user's folder points into another folder: the file there is replaced.
  fs::create_directories(file("real"));
  fs::path real = file("real/Menu.cuix"), link = file("Menu.cuix");
  write("real/Menu.cuix", "old");
  fs::create_symlink("real/Menu.cuix", link);
  addMacros(section.get(), 1);
  ASSERT_TRUE(section->saveAs(pd(link).constPtr()));
  EXPECT_TRUE(fs::is_symlink(link));
  SectionPtr reloaded;
  ASSERT_TRUE(reloaded->load(pd(real).constPtr()));
  EXPECT_EQ(reloaded->getMenuGroup()->getMacroGroupRoot()->getMacroGroupCount(), 2);
  EXPECT_EQ(std::distance(fs::directory_iterator(file("real")), fs::directory_iterator()), 1);
}

// Names of the temporary folders' sequence planted in advance do not stop loads and saves;
// folders left by processes that no longer run go, others' and links stay.
TEST_F(HostTest, TemporaryFoldersGetPastPlantedNamesAndTidyWhatDeadProcessesLeft) {
  OwnTempFolder own(file("tmp"));
  const std::string prefix = "~CUIX-" + std::to_string(getpid()) + "-";
  uint32_t tick = cuikit::tickCount();
  for (uint32_t i = 0; i < 300; ++i)
    fs::create_directory(file("tmp") / (prefix + std::to_string(tick + i)));
  {
    cuikit::TempFolder folder;
    ASSERT_TRUE(folder);
    EXPECT_EQ(folder.path().parent_path(), file("tmp"));
    EXPECT_EQ(folder.path().filename().string().rfind(prefix + "r", 0), 0u);
  }
  for (uint32_t i = 0; i < 300; ++i) fs::remove(file("tmp") / (prefix + std::to_string(tick + i)));

  // A process id that is not running: fork a child and wait for it to end.
  pid_t gone = fork();
  if (gone == 0) _exit(0);
  waitpid(gone, nullptr, 0);
  const fs::path tmp = file("tmp");
  const std::string dead = "~CUIX-" + std::to_string(gone) + "-";
  write("tmp/" + dead + "1/part.cui", "left behind");
  write("tmp/" + prefix + "1/part.cui", "a running process's");
  write("elsewhere/keep", "keep");
  fs::create_symlink(file("elsewhere"), tmp / (dead + "2"));
  write("tmp/~CUIX-notanumber-1/keep", "keep");
  cuikit::removeStaleTempFolders(tmp);
  EXPECT_FALSE(fs::exists(tmp / (dead + "1")));
  EXPECT_TRUE(fs::exists(tmp / (prefix + "1/part.cui")));
  EXPECT_TRUE(fs::is_symlink(tmp / (dead + "2")));
  EXPECT_EQ(readFile(file("elsewhere/keep")), "keep");
  EXPECT_TRUE(fs::exists(tmp / "~CUIX-notanumber-1/keep"));
}

// Two processes save one target over and over while this one reads it: every read is a whole
// package, never a mixture of the two.
TEST_F(HostTest, ConcurrentSavesOfOneTargetAlwaysLeaveACompletePackage) {
  fs::path target = file("Shared.cuix");
  SectionPtr first;
  addMacros(first.get(), 300);
  ASSERT_TRUE(first->saveAs(pd(target).constPtr()));
  const size_t entries = entryNames(target).size();
  ASSERT_TRUE(isCompletePackage(readFile(target), entries));

  std::vector<pid_t> savers;
  for (int who = 0; who < 2; ++who) {
    pid_t child = fork();
    if (child == 0) {
      SectionPtr section;
      addMacros(section.get(), 300 + who);  // each writes its own content
      bool ok = true;
      for (int i = 0; i < 60 && ok; ++i) ok = section->saveAs(pd(target).constPtr());
      _exit(ok ? 0 : 1);
    }
    savers.push_back(child);
  }
  // Each saver's exit status once it has ended (waitpid reaps it the first time it reports).
  std::vector<std::optional<int>> statuses(savers.size());
  auto running = [&] {
    bool any = false;
    for (size_t i = 0; i < savers.size(); ++i) {
      if (statuses[i]) continue;
      int status = 0;
      if (waitpid(savers[i], &status, WNOHANG) == savers[i])
        statuses[i] = status;
      else
        any = true;
    }
    return any;
  };
  int reads = 0, broken = 0;
  while (running()) {
    ++reads;
    if (!isCompletePackage(readFile(target), entries)) ++broken;
  }
  for (const std::optional<int>& status : statuses)
    EXPECT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "a save failed";
  EXPECT_EQ(broken, 0) << "of " << reads << " reads";
  EXPECT_GT(reads, 0);
  EXPECT_TRUE(isCompletePackage(readFile(target), entries));
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(m_dir.path()))
    names.push_back(entry.path().filename().string());
  EXPECT_EQ(std::count_if(names.begin(), names.end(),
                          [](const std::string& n) { return n.find(".tmp") != std::string::npos; }),
            0);
}

// An entry that claims far more data than it holds: the load takes memory as the data arrives,
// finds it short and says so, within an address space far below the claim.
TEST_F(HostTest, EntryThatLiesAboutItsSizeTakesNoMemoryForTheClaim) {
  if (kUnderSanitizer) GTEST_SKIP() << "the sanitizer reserves address space of its own";
  fs::path package = file("Lying.cuix");
  writeZip(package, {{"Header.cui", partXml("CustSection")},
                     {"MenuGroup.cui", partXml("MenuGroup", "<Name>M</Name>")}});
  // The inflated size of MenuGroup.cui, in its local header and in the central directory.
  std::string bytes = readFile(package);
  const uint32_t claim = 768u << 20;
  auto patch = [&](const std::string& signature, size_t sizeAt, size_t nameAt) {
    for (size_t at = bytes.find(signature); at != std::string::npos;
         at = bytes.find(signature, at + 4))
      if (bytes.compare(at + nameAt, 13, "MenuGroup.cui") == 0)
        for (int i = 0; i < 4; ++i)
          bytes[at + sizeAt + size_t(i)] = char((claim >> (8 * i)) & 0xFF);
  };
  patch(std::string("PK\3\4", 4), 22, 30);
  patch(std::string("PK\1\2", 4), 24, 46);
  write("Lying.cuix", bytes);
  EXPECT_EQ(withinAddressSpace(256u << 20,
                               [&] {
                                 SectionPtr section;
                                 section->load(pd(package).constPtr());
                                 return hasFinding(section.get(), "entry-damaged") &&
                                        !hasFinding(section.get(), "out-of-memory");
                               }),
            0);
}

// A part past the size that parses within bounds is kept unparsed, byte for byte, the load
// answering true; under an address-space limit nothing is thrown out of the library.
TEST_F(HostTest, PartOverTheXmlLimitIsKeptUnparsed) {
  if (kUnderSanitizer) GTEST_SKIP() << "the sanitizer reserves address space of its own";
  const std::string part = "<?xml version=\"1.0\" encoding=\"utf-8\"?><MenuGroup><!--" +
                           std::string((130u << 20), ' ') + "--></MenuGroup>";
  fs::path package = file("Huge.cuix");
  writeZip(package, {{"Header.cui", partXml("CustSection")}, {"MenuGroup.cui", part}});
  EXPECT_EQ(withinAddressSpace(uint64_t(1536) << 20,
                               [&] {
                                 SectionPtr section;
                                 return section->load(pd(package).constPtr()) &&
                                        hasFinding(section.get(), "part-too-large");
                               }),
            0);
  // Kept through a save as it was.
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  EXPECT_TRUE(hasFinding(section.get(), "part-too-large"));
  section->setModified(true);
  fs::path saved = file("Saved.cuix");
  ASSERT_TRUE(section->saveAs(pd(saved).constPtr()));
  EXPECT_TRUE(entryMap(saved)["MenuGroup.cui"] == part);
}

#endif
