// Memory that runs out while an entry is inflated: said as such, not as damage, and the entry
// kept as stored. Tried in a child under an address-space limit.
#ifndef _WIN32
#include "cuix/PackageSupport.h"
#include "cuix/Zip.h"
#include "host/Findings.h"
#include "host/Paths.h"
#include "support/AddressSpace.h"
#include "support/Sanitizer.h"

using namespace cuikit::test;

namespace {

std::vector<std::string> findingKinds(CKvCustSection* section) {
  std::vector<std::string> kinds;
  for (const CuikitFinding& finding : cuikitSectionFindings(section)) kinds.push_back(finding.kind);
  return kinds;
}

std::string storedBytes(const fs::path& package, const std::string& name) {
  std::unique_ptr<cuikit::ZipReader> zip = cuikit::ZipReader::open(pd(package));
  std::string bytes;
  for (size_t i = 0; zip && i < zip->entries().size(); ++i)
    if (zip->entries()[i].storedName == name) zip->readRaw(i, bytes);
  return bytes;
}

}  // namespace

TEST_F(HostTest, EntryTooLargeForTheMemoryLeftIsKeptAndSaidSo) {
  if (kUnderSanitizer) GTEST_SKIP() << "the sanitizer reserves address space of its own";
  // A few hundred KiB in the archive, far more inflated than the child may take.
  const fs::path package = file("Large.cuix");
  writeZip(package, {{"Header.cui", partXml("CustSection")},
                     {"MenuGroup.cui", partXml("MenuGroup", "<Name>M</Name>")},
                     {"Notes/big.txt", std::string(size_t(384) << 20, ' ')}});
  const fs::path saved = file("Saved.cuix");
  EXPECT_EQ(withinAddressSpace(
                uint64_t(256) << 20,
                [&] {
                  std::unique_ptr<cuikit::ZipReader> zip = cuikit::ZipReader::open(pd(package));
                  std::string bytes;
                  if (!zip || zip->read(2, bytes) != cuikit::ZipReader::ReadStatus::OutOfMemory)
                    return false;
                  SectionPtr section;
                  if (!section->load(pd(package).constPtr())) return false;
                  std::vector<std::string> kinds = findingKinds(section.get());
                  if (kinds != std::vector<std::string>{"out-of-memory"}) return false;
                  section->setModified(true);
                  return section->saveAs(pd(saved).constPtr());
                }),
            0);
  // The entry went back as it was stored.
  const std::string stored = storedBytes(package, "Notes/big.txt");
  EXPECT_FALSE(stored.empty());
  EXPECT_TRUE(storedBytes(saved, "Notes/big.txt") == stored);
}

#endif
