// Bad packages and failing writes: the load answers false or skips what is broken, a failed
// save leaves the old file as it was, and nothing lands outside the temporary folder.
#ifndef _WIN32
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>

#include "../host/FileSizeLimit.h"
#include "cuix/PackageSupport.h"
#include "host/FileSystem.h"
#include "host/Paths.h"
#include "macros/Accelerator.h"
#include "menus/PopMenu.h"
#include "support/RunCommand.h"

using namespace cuikit::test;

namespace {

const std::string kHeader = partXml("CustSection",
                                    "<FileVersion MajorVersion=\"3\" MinorVersion=\"1\" "
                                    "IncrementalVersion=\"0\" UserVersion=\"0\"/>");
const std::string kMacros =
    partXml("MenuGroup",
            "<MacroGroup Name=\"G\"><MenuMacro UID=\"MM_A\"><Macro type=\"Custom\"><Name>A</Name>"
            "<Command>^C^Ca</Command></Macro></MenuMacro></MacroGroup>");
const std::string kKeys = partXml(
    "AcceleratorRoot",
    "<MenuAccelerator UID=\"K1\"><Accelerator><KeyCombo accKeys=\"CONTROL\" AccelChar=\"Q\" "
    "bUseVirtual=\"false\"/><MenuItem><MacroRef "
    "MenuMacroID=\"MM_A\"/></MenuItem></Accelerator></MenuAccelerator>");

int macroCount(CKvCustSection* s) {
  CKvMacroGroupRoot* root = s->getMenuGroup()->getMacroGroupRoot();
  return root->getMacroGroupCount() ? root->getMacroGroupAt(0)->getMacroCount() : 0;
}

// Temporary folders of this process that were not removed.
std::vector<fs::path> leftTempFolders() {
  std::vector<fs::path> left;
  std::string prefix = "~CUIX-" + std::to_string(cuikit::processId()) + "-";
  for (const auto& entry : fs::directory_iterator(fs::temp_directory_path()))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) left.push_back(entry.path());
  return left;
}

// Files beside a target that a save of it made and left: "<target>.<random>.tmp".
[[maybe_unused]] std::vector<std::string> leftTempFiles(const fs::path& target) {
  std::vector<std::string> left;
  const std::string prefix = target.filename().string() + ".";
  for (const auto& entry : fs::directory_iterator(target.parent_path())) {
    std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && name.size() > prefix.size() + 4 &&
        name.compare(name.size() - 4, 4, ".tmp") == 0)
      left.push_back(name);
  }
  return left;
}

// Adds a group of `count` macros, each with some text.
void fillMacros(CKvCustSection* s, int count) {
  CKvMacroGroup* group = s->getMenuGroup()->getMacroGroupRoot()->createMacroGroup(u"Big");
  for (int i = 0; i < count; ++i) {
    CKvMenuMacro* m = group->createMacro(pd("MM_" + std::to_string(i)).constPtr());
    m->setName(pd("Macro " + std::to_string(i)).constPtr());
    m->setCommand(pd("^C^C_command_" + std::to_string(i * 7919)).constPtr());
    m->setHelpString(
        pd("Help text long enough to make the part grow quickly, number " + std::to_string(i))
            .constPtr());
  }
}

}  // namespace

struct BrokenArchive {
  const char* name;
  std::function<std::string()> bytes;
  const char* kind;     // of the one finding the load records
  const char* message;  // what it begins with
};

class BrokenArchiveTest : public HostTest, public ::testing::WithParamInterface<BrokenArchive> {};

TEST_P(BrokenArchiveTest, LoadAnswersFalseAndChangesNothing) {
  fs::path bad = write("Bad.cuix", GetParam().bytes());
  SectionPtr section;
  section->setFileName(u"before.cuix");
  EXPECT_FALSE(section->load(pd(bad).constPtr()));
  EXPECT_EQ(u8(section->getFileName()), "before.cuix");
  EXPECT_EQ(section->getFileMajorVersion(), 0);
  EXPECT_EQ(macroCount(section.get()), 0);
  EXPECT_FALSE(section->isModified());
  EXPECT_TRUE(leftTempFolders().empty());
  std::vector<CuikitFinding> findings = cuikitSectionFindings(section.get());
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].kind, GetParam().kind);
  EXPECT_EQ(findings[0].severity, CuikitSeverity::Error);
  EXPECT_EQ(findings[0].file, bad.string());
  EXPECT_EQ(findings[0].message.rfind(GetParam().message, 0), 0u) << findings[0].message;
}

namespace {
std::string zipBytes(const Entries& entries) {
  fs::path path = fs::temp_directory_path() /
                  ("cuikit-fixture-" + std::to_string(cuikit::processId()) + ".zip");
  writeZip(path, entries);
  std::string bytes = readFile(path);
  fs::remove(path);
  return bytes;
}

// Central directory sizes rewritten: each entry claims 0x30000000 bytes, three claim more than
// the budget while the file stays small.
std::string overBudget() {
  std::string bytes = zipBytes(
      {{"Header.cui", kHeader}, {"MenuGroup.cui", kMacros}, {"a.cui", "x"}, {"b.cui", "y"}});
  for (size_t at = bytes.find("PK\x01\x02"); at != std::string::npos;
       at = bytes.find("PK\x01\x02", at + 4))
    for (int i = 0; i < 4; ++i) bytes[at + 24 + size_t(i)] = "\x00\x00\x00\x30"[i];
  return bytes;
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Packages, BrokenArchiveTest,
    ::testing::Values(
        BrokenArchive{"NotAZip",
                      [] { return std::string("<?xml version=\"1.0\"?><CustSection/>"); },
                      "not-an-archive", "not a zip archive"},
        BrokenArchive{"Empty", [] { return std::string(); }, "file-empty", "the file is empty"},
        BrokenArchive{
            "Truncated",
            [] {
              std::string bytes = zipBytes({{"Header.cui", kHeader}, {"MenuGroup.cui", kMacros}});
              return bytes.substr(0, bytes.size() * 2 / 3);
            },
            "archive-truncated", "the archive is truncated"},
        BrokenArchive{"OverTheSizeBudget", overBudget, "package-too-large",
                      "the package's entries would expand to more than 1 GiB"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostTest, HostileEntryNamesLandInsideTheTemporaryFolder) {
  const std::string tag = "cuikit-escape-" + std::to_string(cuikit::processId());
  const fs::path tmp = fs::temp_directory_path();
  const std::vector<std::string> hostile = {
      "../" + tag + "-1.cui",         "a/../../" + tag + "-2.cui",
      "/" + tag + "-3.cui",           "C:/" + tag + "-4.cui",
      "C:\\" + tag + "\\5.cui",       "..\\..\\" + tag + "-6.cui",
      "x\\..\\..\\" + tag + "-7.cui", "../../../../../../tmp/" + tag + "-8.cui"};
  Entries entries = {{"\\Header.cui", kHeader}, {"junk/../MenuGroup.cui", kMacros}};
  for (const std::string& name : hostile) entries.push_back({name, partXml("Evil")});
  fs::path package = file("Hostile.cuix");
  writeZip(package, entries);

  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  // Names are cleaned as documented: the parts are read under what follows the last parent step.
  EXPECT_EQ(section->getFileMajorVersion(), 3);
  EXPECT_EQ(macroCount(section.get()), 1);
  for (const auto& entry : fs::directory_iterator(tmp))
    EXPECT_EQ(entry.path().filename().string().find(tag), std::string::npos) << entry.path();
  for (const auto& entry : fs::recursive_directory_iterator(m_dir.path()))
    EXPECT_EQ(entry.path().filename().string().find(tag), std::string::npos) << entry.path();
  EXPECT_FALSE(fs::exists("/" + tag + "-3.cui"));
  // Cleaned names are read without a word; those still leaving the folder are refused, by name.
  std::vector<std::string> refused;
  for (const CuikitFinding& f : cuikitSectionFindings(section.get())) {
    EXPECT_EQ(f.kind, "entry-refused") << f.message;
    EXPECT_EQ(f.message, "the entry is not unpacked: its name would leave the folder");
    refused.push_back(f.entry);
  }
  EXPECT_EQ(refused, std::vector<std::string>({"../" + tag + "-1.cui"}));

  // What is kept goes back under clean names only.
  section->setFileMinorVersion(2);
  ASSERT_TRUE(section->save());
  for (const std::string& name : entryNames(package)) {
    EXPECT_EQ(name.find(".."), std::string::npos) << name;
    EXPECT_NE(name.front(), '/') << name;
    EXPECT_EQ(name.find(':'), std::string::npos) << name;
    EXPECT_EQ(name.find('\\'), std::string::npos) << name;
  }
}

TEST_F(HostTest, BrokenPartsAreSkippedAndTheRestLoads) {
  // A part that is not XML, and a stored part whose checksum does not match its bytes.
  fs::path package = file("Parts.cuix");
  writeZip(package, {{"Header.cui", kHeader},
                     {"MenuGroup.cui", "this is <not xml"},
                     {"AcceleratorRoot.cui", kKeys}});
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  EXPECT_EQ(section->getFileMajorVersion(), 3);
  EXPECT_EQ(macroCount(section.get()), 0);
  EXPECT_EQ(section->getMenuGroup()->getAcceleratorRoot()->getAcceleratorCount(), 1);

  fs::path damaged = file("Damaged.cuix");
  writeZip(damaged, {{"Header.cui", kHeader}, {"MenuGroup.cui", kMacros}});
  std::string bytes = readFile(damaged);
  // The CRC of the second entry, in its local header and in the central directory.
  size_t local = bytes.find("PK\x03\x04", 4) + 14;
  size_t central = bytes.find("PK\x01\x02", bytes.find("PK\x01\x02") + 4) + 16;
  for (size_t at : {local, central}) bytes[at] = char(bytes[at] ^ 0x5A);
  write("Damaged.cuix", bytes);
  SectionPtr other;
  ASSERT_TRUE(other->load(pd(damaged).constPtr()));
  EXPECT_EQ(other->getFileMajorVersion(), 3);
  EXPECT_EQ(macroCount(other.get()), 0);
}

// Writes that fail half-way need a file size limit (setrlimit in a forked child); Windows has
// neither, and leaves these out.
#ifndef _WIN32
TEST_F(HostTest, SaveThatCannotWriteLeavesTheOldTargetAsItWas) {
  SectionPtr section;
  fillMacros(section.get(), 3);
  fs::path target = file("Target.cuix");
  ASSERT_TRUE(section->saveAs(pd(target).constPtr()));
  const std::string before = readFile(target);
  fillMacros(section.get(), 1200);

  // A folder that cannot hold the archive: missing.
  EXPECT_FALSE(section->saveAs(pd(file("missing/Target.cuix")).constPtr()));
  EXPECT_FALSE(fs::exists(file("missing")));
  EXPECT_EQ(readFile(target), before);
  EXPECT_TRUE(section->isModified());

  // A write that fails half-way: the file size limit stops the archive early, or in its last
  // bytes (the whole archive measured on a model of the same macros).
  SectionPtr probe;
  fillMacros(probe.get(), 3);
  fillMacros(probe.get(), 1200);
  ASSERT_TRUE(probe->saveAs(pd(file("Probe.cuix")).constPtr()));
  const rlim_t whole = rlim_t(fs::file_size(file("Probe.cuix")));
  for (rlim_t limit : {rlim_t(4096), rlim_t(before.size() + 2048), whole - 64}) {
    EXPECT_FALSE(underFileSizeLimit(limit, [&] { return section->save(); })) << limit;
    EXPECT_EQ(readFile(target), before) << limit;
    EXPECT_TRUE(leftTempFiles(target).empty()) << limit;
  }
  EXPECT_TRUE(leftTempFolders().empty());
  ASSERT_TRUE(section->save());
  SectionPtr reloaded;
  ASSERT_TRUE(reloaded->load(pd(target).constPtr()));
  EXPECT_EQ(macroCount(reloaded.get()), 3);  // the first group of three
}

TEST_F(HostTest, SavePartThatFailsHalfWayLeavesThePackageAsItWas) {
  SectionPtr section;
  fillMacros(section.get(), 3);
  fs::path target = file("Part.cuix");
  ASSERT_TRUE(section->saveAs(pd(target).constPtr()));
  const std::string before = readFile(target);
  fillMacros(section.get(), 1200);
  EXPECT_FALSE(underFileSizeLimit(before.size() + 4096,
                                  [&] { return section->savePart(u"MenuGroup.cui"); }));
  EXPECT_EQ(readFile(target), before);
  EXPECT_FALSE(fs::exists(target.string() + ".tmp"));
}

TEST_F(HostTest, LoadThatCannotUnpackFailsInsteadOfLosingFamilies) {
  // The image is larger than the machine lets the loader write into its folder: the load
  // fails, so the next save cannot write a model with the images missing over the good file.
  // The parts are read from memory and would fit; the image decides.
  SectionPtr big;
  fillMacros(big.get(), 1200);
  fs::path saved = file("Saved.cuix");
  ASSERT_TRUE(big->saveAs(pd(saved).constPtr()));
  std::map<std::string, std::string> parts = entryMap(saved);
  ASSERT_GT(parts["MenuGroup.cui"].size(), 64u * 1024);
  fs::path package = file("Big.cuix");
  writeZip(package, {{"Header.cui", parts["Header.cui"]},
                     {"MenuGroup.cui", parts["MenuGroup.cui"]},
                     {"Big.png", std::string(96 * 1024, 'x')}});
  ASSERT_LT(fs::file_size(package), 64u * 1024);
  EXPECT_FALSE(underFileSizeLimit(64 * 1024, [&] {
    SectionPtr section;
    // Nothing is read either: not the header, not the macros, not the name.
    return section->load(pd(package).constPtr()) || section->getFileMajorVersion() != 0 ||
           macroCount(section.get()) != 0 || !section->getFileName().isEmpty() ||
           !leftTempFolders().empty();
  }));
  EXPECT_TRUE(underFileSizeLimit(4 * 1024 * 1024, [&] {
    SectionPtr section;
    return section->load(pd(package).constPtr()) && macroCount(section.get()) == 1200;
  }));
}
#endif

TEST_F(HostTest, SavePartKeepsEntriesTheFolderCannotHold) {
  // "notes" is a file, so "notes/inner.txt" cannot be unpacked beside it; the load skips it
  // and rewriting one part still carries it along.
  const Entries original = {{"Header.cui", kHeader},
                            {"MenuGroup.cui", kMacros},
                            {"notes", "plain"},
                            {"notes/inner.txt", "inner"}};
  fs::path package = file("Odd.cuix");
  writeZip(package, original);
  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  ASSERT_EQ(macroCount(section.get()), 1);
  fillMacros(section.get(), 2);
  ASSERT_TRUE(section->savePart(u"MenuGroup.cui"));
  Entries after = readZip(package);
  ASSERT_EQ(after.size(), original.size());
  for (size_t i = 0; i < after.size(); ++i) {
    EXPECT_EQ(after[i].first, original[i].first);
    if (after[i].first != "MenuGroup.cui") {
      EXPECT_EQ(after[i].second, original[i].second);
    }
  }
  EXPECT_TRUE(leftTempFolders().empty());
}

TEST_F(HostTest, SavePartWritesThePartWhoseEntryWasDamaged) {
  fs::path package = file("Damaged.cuix");
  writeZip(package, {{"Header.cui", kHeader}, {"MenuGroup.cui", kMacros}, {"Last.bin", "x"}});
  // Spoil the first byte of the macro part's data; the other entries stay sound.
  std::string bytes = readFile(package);
  size_t at = bytes.find(std::string("PK\x03\x04"), bytes.find("Header.cui") + 10);
  ASSERT_EQ(bytes.compare(at + 30, 13, "MenuGroup.cui"), 0);
  size_t extra = size_t(uint8_t(bytes[at + 28])) | size_t(uint8_t(bytes[at + 29])) << 8;
  bytes[at + 30 + 13 + extra] ^= char(0xFF);
  std::ofstream(package, std::ios::binary) << bytes;

  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  ASSERT_EQ(macroCount(section.get()), 0);
  fillMacros(section.get(), 2);
  ASSERT_TRUE(section->savePart(u"MenuGroup.cui"));
  EXPECT_EQ(entryNames(package),
            (std::vector<std::string>{"Header.cui", "MenuGroup.cui", "Last.bin"}));
  SectionPtr reloaded;
  ASSERT_TRUE(reloaded->load(pd(package).constPtr()));
  EXPECT_EQ(macroCount(reloaded.get()), 2);
}

// An entry's data as stored, with its method, flags, checksum, sizes and local extra field,
// read with minizip.
struct StoredForm {
  int method = -1;
  unsigned long flag = 0, crc = 0;
  uint64_t size = 0, storedSize = 0;
  std::string bytes, extra;
  bool operator==(const StoredForm&) const = default;
};

// Reads the data itself for methods minizip will not open.
std::map<std::string, StoredForm> storedForms(const fs::path& path) {
  std::map<std::string, StoredForm> out;
  const std::string archive = readFile(path);
  zlib_filefunc64_def files = cuikit::zipFileFunctions();
  unzFile zip = unzOpen2_64(path.c_str(), &files);
  if (!zip) return out;
  auto at16 = [&](size_t at) {
    return size_t(uint8_t(archive[at]) | uint8_t(archive[at + 1]) << 8);
  };
  for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
    unz_file_info64 info{};
    char name[256] = {};
    unzGetCurrentFileInfo64(zip, &info, name, sizeof name - 1, nullptr, 0, nullptr, 0);
    StoredForm& form = out[name];
    form = {int(info.compression_method), info.flag, info.crc, info.uncompressed_size,
            info.compressed_size,         {},        {}};
    // The local header of this name: its extra field and the data after it.
    const std::string local = std::string("PK\3\4", 4);
    for (size_t at = archive.find(local); at != std::string::npos; at = archive.find(local, at + 4))
      if (at16(at + 26) == info.size_filename &&
          archive.compare(at + 30, info.size_filename, name) == 0) {
        const size_t extraAt = at + 30 + info.size_filename, dataAt = extraAt + at16(at + 28);
        form.extra = archive.substr(extraAt, dataAt - extraAt);
        form.bytes = archive.substr(dataAt, size_t(info.compressed_size));
      }
  }
  unzClose(zip);
  return out;
}

// Entries this reader cannot inflate (methods it does not know, a checksum that does not
// match, encryption) are reported and go back through every save exactly as they were stored.
TEST_F(HostTest, EntriesThatCannotBeInflatedAreKeptAsStored) {
  fs::path package = file("Raw.cuix");
  // Methods minizip can write stand in for those it cannot (bzip2, LZMA, zstd, AES with its
  // extra field) until their numbers are put in both headers below.
  const std::map<std::string, int> unknown = {
      {"Packed.bz2", 12}, {"Packed.lzma", 14}, {"Packed.zst", 93}, {"Sealed.aes", 99}};
  const std::string aesExtra("\x01\x99\x07\x00\x02\x00\x41\x45\x03\x08\x00", 11);
  {
    zlib_filefunc64_def files = cuikit::zipFileFunctions();
    zipFile zip = zipOpen2_64(package.c_str(), APPEND_STATUS_CREATE, nullptr, &files);
    ASSERT_NE(zip, nullptr);
    auto add = [&](const char* name, const std::string& stored, int method, unsigned flag,
                   unsigned long crc, unsigned long size, const std::string& extra = {}) {
      zip_fileinfo info{};
      info.dosDate = (45u << 25) | (1u << 21) | (1u << 16);
      ASSERT_EQ(zipOpenNewFileInZip4_64(zip, name, &info, extra.data(), uInt(extra.size()),
                                        extra.data(), uInt(extra.size()), nullptr, method, 0, 1,
                                        -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, 0, flag, 0),
                ZIP_OK);
      ASSERT_EQ(zipWriteInFileInZip(zip, stored.data(), unsigned(stored.size())), ZIP_OK);
      ASSERT_EQ(zipCloseFileInZipRaw64(zip, size, crc), ZIP_OK);
    };
    auto plain = [&](const char* name, const std::string& bytes) {
      add(name, bytes, 0, 0,
          crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), unsigned(bytes.size())),
          bytes.size());
    };
    plain("Header.cui", kHeader);
    plain("MenuGroup.cui", kMacros);
    add("Packed.bz2", "BZh91AY&SY data of a method this reader does not know", 0, 0, 0x1234, 90);
    add("Packed.lzma", std::string("\x10\x02\x05\x00]\0\0\x80\0lzma", 13), 0, 2, 0x5678, 70);
    add("Packed.zst", "(\xb5/\xfd zstd frame", 0, 0, 0x9ABC, 50);
    add("Sealed.aes", std::string(28, 's'), 0, 1, 0, 12, aesExtra);
    add("Notes.txt", "notes whose checksum is wrong", 0, 0, 0xDEADBEEF, 29);
    add("Locked.png", std::string(40, 'e'), 8, 1, 0xCAFEF00D, 64);
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
  }
  std::string archive = readFile(package);
  for (auto [signature, methodAt, nameAt] : {std::tuple{"PK\3\4", 8, 30}, {"PK\1\2", 10, 46}})
    for (size_t at = archive.find(signature); at != std::string::npos;
         at = archive.find(signature, at + 4))
      for (const auto& [name, method] : unknown)
        if (archive.compare(at + size_t(nameAt), name.size(), name) == 0)
          archive[at + size_t(methodAt)] = char(method);
  write("Raw.cuix", archive);
  const std::map<std::string, StoredForm> before = storedForms(package);
  for (const auto& [name, method] : unknown) ASSERT_EQ(before.at(name).method, method) << name;
  ASSERT_EQ(before.at("Sealed.aes").extra, aesExtra);

  SectionPtr section;
  ASSERT_TRUE(section->load(pd(package).constPtr()));
  EXPECT_EQ(macroCount(section.get()), 1);
  std::map<std::string, bool> reported;  // by entry: said to be kept
  for (const CuikitFinding& f : cuikitSectionFindings(section.get())) {
    EXPECT_EQ(f.kind, "entry-damaged") << f.message;
    reported[f.entry] = f.message.find("kept as stored") != std::string::npos;
  }
  std::vector<std::string> odd = {"Notes.txt", "Locked.png"};
  for (const auto& [name, method] : unknown) odd.push_back(name);
  EXPECT_EQ(reported.size(), odd.size());
  for (const std::string& name : odd) EXPECT_TRUE(reported[name]) << name;

  // Another reader lists the saved package, each entry of its own method.
  auto listedByPython = [&] {
    if (std::system("command -v python3 >/dev/null 2>&1") != 0) return;
    const std::string check =
        "python3 -c \"import sys, zipfile; "
        "m = {i.filename: i.compress_type for i in zipfile.ZipFile(sys.argv[1]).infolist()}; "
        "sys.exit(not (m['Packed.lzma'] == 14 and m['Sealed.aes'] == 99 and "
        "m['MenuGroup.cui'] == 8))\" '" +
        package.string() + "'";
    EXPECT_EQ(std::system(check.c_str()), 0);
  };

  // Both ways the save deflates: on this thread, and on workers.
  for (int threads : {1, 4}) {
    cuikitSetSaveThreads(threads);
    fillMacros(section.get(), threads + 1);
    ASSERT_TRUE(section->save()) << threads;
    std::map<std::string, StoredForm> after = storedForms(package);
    for (const std::string& name : odd) EXPECT_EQ(after[name], before.at(name)) << name;
    listedByPython();
  }
  cuikitSetSaveThreads(0);
  // Rewriting one part carries them along too.
  fillMacros(section.get(), 1);
  ASSERT_TRUE(section->savePart(u"MenuGroup.cui"));
  std::map<std::string, StoredForm> after = storedForms(package);
  for (const std::string& name : odd) EXPECT_EQ(after[name], before.at(name)) << name;
  listedByPython();
  SectionPtr reloaded;
  ASSERT_TRUE(reloaded->load(pd(package).constPtr()));
  EXPECT_EQ(macroCount(reloaded.get()), 1);
}

// Writes that fail half-way need a file size limit (setrlimit in a forked child); Windows has
// neither, and leaves these out.
#ifndef _WIN32
// Every save operation under every fault: the file it would replace, made from a small model,
// while the section holds a large one.
namespace {

struct SaveOperation {
  const char* name;
  const char* target;  // the file the operation replaces, in the test folder
  bool wholePackage;   // false: only one part is written anew
  std::function<bool(CKvCustSection*)> run;
};

// Texts that compress badly, so that the archive outgrows its largest part.
std::string noise(std::mt19937& random, int length) {
  static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string text;
  for (int i = 0; i < length; ++i) text += kDigits[random() % 62];
  return text;
}

void fillNoise(CKvCustSection* s) {
  std::mt19937 random(7);
  CKvMacroGroup* group = s->getMenuGroup()->getMacroGroupRoot()->createMacroGroup(u"Noise");
  for (int i = 0; i < 150; ++i)
    group->createMacro(pd("MN_" + std::to_string(i)).constPtr())
        ->setHelpString(pd(noise(random, 2000)).constPtr());
  CKvPopMenuRoot* pops = s->getMenuGroup()->getPopMenuRoot();
  for (int i = 0; i < 150; ++i)
    pops->createPopMenuAt(-1, pd("PM_" + std::to_string(i)).constPtr())
        ->setName(pd(noise(random, 2000)).constPtr());
}

// Where a forked child's save ended: 0 it answered true, 1 false and clean, 2 false with a
// temporary archive or folder of its own left behind.
int saveInChild(rlim_t limit, const std::function<bool()>& save, const fs::path& target) {
  pid_t child = fork();
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    rlimit rl{limit, limit};
    setrlimit(RLIMIT_FSIZE, &rl);
    if (save()) _exit(0);
    _exit(!leftTempFiles(target).empty() || !leftTempFolders().empty() ? 2 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

class SaveFaultTest : public HostTest, public ::testing::WithParamInterface<SaveOperation> {};

TEST_P(SaveFaultTest, AnswersFalseAndLeavesTheTargetAsItWas) {
  // Other.cuix, Package.cuix and its backup hold three macros; the section holds far more and
  // is named Package.cuix again after a probe save that measures what it writes.
  SectionPtr section;
  fillMacros(section.get(), 3);
  ASSERT_TRUE(section->saveAs(pd(file("Other.cuix")).constPtr()));
  ASSERT_TRUE(section->saveAs(pd(file("Package.cuix")).constPtr()));
  ASSERT_TRUE(section->saveBackup());
  fillNoise(section.get());
  ASSERT_TRUE(section->saveAs(pd(file("Probe.cuix")).constPtr()));
  size_t archive = fs::file_size(file("Probe.cuix")), largestPart = 0;
  for (const auto& [name, bytes] : entryMap(file("Probe.cuix")))
    largestPart = std::max(largestPart, bytes.size());
  ASSERT_GT(archive, largestPart + 8192) << "the last limit must land in the archive";
  section->setFileName(pd(file("Package.cuix")).constPtr());
  section->setModified(true);

  const fs::path target = file(GetParam().target);
  const std::string before = readFile(target);
  auto save = [&] { return GetParam().run(section.get()); };
  auto unchanged = [&] {
    EXPECT_TRUE(fs::is_regular_file(target));
    EXPECT_TRUE(readFile(target) == before) << "the target changed";
    EXPECT_TRUE(leftTempFiles(target).empty());
    EXPECT_TRUE(leftTempFolders().empty());
  };

  // The file size limit stops the first part, the largest part half-way, or (for a whole
  // package) the archive.
  std::vector<rlim_t> limits{4096, largestPart / 2};
  if (GetParam().wholePackage) limits.push_back((largestPart + archive) / 2);
  for (rlim_t limit : limits) {
    SCOPED_TRACE(limit);
    EXPECT_EQ(saveInChild(limit, save, target), 1);
    unchanged();
  }

  // The target replaced by a folder: it stays a folder, with what it holds.
  fs::rename(target, file("aside"));
  fs::create_directory(target);
  write(target.filename().string() + "/keep", "keep");
  EXPECT_FALSE(save());
  EXPECT_EQ(readFile(target / "keep"), "keep");
  EXPECT_TRUE(leftTempFiles(target).empty());
  EXPECT_TRUE(leftTempFolders().empty());
  fs::remove_all(target);
  fs::rename(file("aside"), target);

  // Whatever others planted under the name a temporary archive once had (a folder, a link
  // live or leading nowhere, a hard link to the user's file, a file of the user's own) takes no
  // part: it stays as it was, and the operation writes the large model.
  const fs::path fixed = target.string() + ".tmp";
  write("linked", "linked");
  struct Planted {
    const char* name;
    std::function<void()> plant;
    std::function<void()> check;
  };
  const Planted planted[] = {
      {"folder", [&] { write(fixed.filename().string() + "/keep", "keep"); },
       [&] { EXPECT_EQ(readFile(fixed / "keep"), "keep"); }},
      {"link", [&] { fs::create_symlink(file("linked"), fixed); },
       [&] { EXPECT_TRUE(fs::is_symlink(fixed)); }},
      {"dangling link", [&] { fs::create_symlink(file("nowhere"), fixed); },
       [&] { EXPECT_FALSE(fs::exists(file("nowhere"))); }},
      {"hard link", [&] { fs::create_hard_link(file("linked"), fixed); },
       [&] { EXPECT_EQ(readFile(fixed), "linked"); }},
      {"own file", [&] { write(fixed.filename().string(), "mine"); },
       [&] { EXPECT_EQ(readFile(fixed), "mine"); }},
  };
  for (const Planted& plant : planted) {
    SCOPED_TRACE(plant.name);
    plant.plant();
    section->setModified(true);
    EXPECT_TRUE(save());
    plant.check();
    fs::remove_all(fixed);
    EXPECT_TRUE(leftTempFiles(target).empty());
  }
  EXPECT_EQ(readFile(file("linked")), "linked");
  SectionPtr reloaded;
  ASSERT_TRUE(reloaded->load(pd(target).constPtr()));
  EXPECT_EQ(reloaded->getMenuGroup()->getMacroGroupRoot()->getMacroGroupCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, SaveFaultTest,
    ::testing::Values(
        SaveOperation{"Save", "Package.cuix", true, [](CKvCustSection* s) { return s->save(); }},
        SaveOperation{"SaveAs", "Other.cuix", true,
                      [](CKvCustSection* s) {
                        fs::path other =
                            cuikit::toPath(s->getFileName()).parent_path() / "Other.cuix";
                        return s->saveAs(PdString::fromUtf8(other.string()).constPtr());
                      }},
        SaveOperation{"SaveBackup", "Package.bak.CUIX", true,
                      [](CKvCustSection* s) { return s->saveBackup(); }},
        SaveOperation{"SavePart", "Package.cuix", false,
                      [](CKvCustSection* s) { return s->savePart(u"MenuGroup.cui"); }}),
    [](const auto& info) { return std::string(info.param.name); });
#endif

TEST_F(HostTest, LoadWithoutATemporaryFolderReadsNothing) {
  // Only images go into the folder: a package without any loads without one.
  fs::path plain = file("Plain.cuix");
  writeZip(plain, {{"Header.cui", kHeader}, {"MenuGroup.cui", kMacros}});
  fs::path package = file("Package.cuix");
  writeZip(package, {{"Header.cui", kHeader}, {"MenuGroup.cui", kMacros}, {"icon.png", "PNG"}});
  write("NotAFolder", "x");
  for (const fs::path& folder : {file("NotAFolder"), file("missing/deeper")}) {
    SCOPED_TRACE(folder);
    SectionPtr section;
    section->setFileName(u"before.cuix");
    SectionPtr withoutImages;
    bool loaded = false, loadedWithoutImages = false;
    {
      ScopedTemporaryFolder moved(folder);
      loaded = section->load(pd(package).constPtr());
      loadedWithoutImages = withoutImages->load(pd(plain).constPtr());
    }
    EXPECT_FALSE(loaded);
    EXPECT_EQ(u8(section->getFileName()), "before.cuix");
    EXPECT_EQ(section->getFileMajorVersion(), 0);
    EXPECT_EQ(macroCount(section.get()), 0);
    EXPECT_TRUE(loadedWithoutImages);
    EXPECT_EQ(macroCount(withoutImages.get()), 1);
  }
  EXPECT_FALSE(fs::exists(file("missing")));
}
