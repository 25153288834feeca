// Each package part's reader through the filer: the first byte picks the part, the rest is
// its document; the section is then written as a package and dumped.
#include "FuzzSupport.h"
#include "cui/CuiRead.h"
#include "families/Families.h"
#include "inspect/Inspect.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  auto readers = cuikit::partsInReadingOrder();
  const cuikit::FamilyRow& row = *readers[data[0] % readers.size()];
  std::filesystem::path path = cuikit::fuzz::writeInput("part.xml", data + 1, size - 1);
  CKvCustSection* section = createCustSection();
  {
    cuikit::LoadedDocument document(PdString::fromUtf8(path.string()).constPtr(),
                                    row.keepWhitespaceText);
    if (document.root()) row.read(document.root(), section);
  }
  section->saveAs(
      PdString::fromUtf8((cuikit::fuzz::workFolder() / "out.cuix").string()).constPtr());
  cuikitDumpSection(section, CuikitFormat::Text);
  section->release();
  return 0;
}
