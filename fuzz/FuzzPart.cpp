// Each package part's reader through the filer: the first byte picks the part, the rest is
// its document, parsed from memory; the section's parts are then written and dumped.
#include "FuzzSupport.h"
#include "cui/CuiRead.h"
#include "inspect/Inspect.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  auto readers = cuikit::partsInReadingOrder();
  const cuikit::FamilyRow& row = *readers[data[0] % readers.size()];
  CKvCustSection* section = createCustSection();
  bool read = false;
  {
    cuikit::LoadedDocument document(std::string(reinterpret_cast<const char*>(data) + 1, size - 1),
                                    row.keepWhitespaceText);
    if ((read = document.root() != nullptr)) row.read(document.root(), section);
  }
  // A document that does not parse leaves the new section as it was made: writing and dumping
  // that would be the same work for every such input.
  if (read) {
    cuikit::fuzz::writeParts(section);
    cuikitDumpSection(section, CuikitFormat::Text);
  }
  section->release();
  cuikit::fuzz::clearWorkFolder();
  return 0;
}
