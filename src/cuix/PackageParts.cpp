#include "PackageParts.h"

#include "../macros/AcceleratorFormat.h"
#include "../macros/MacroFormat.h"
#include "../ribbon/QuickAccessToolbarFormat.h"
#include "../ribbon/RibbonTabFormat.h"
#include "../section/CustSection.h"
#include "../section/MenuGroup.h"

namespace cuikit {

namespace {

void readHeaderPart(CKvUtXmlNode* node, CKvCustSection* section) {
  CKvCUILoader loader;
  loader.attach(section);
  loader.readRoot(node);
}

void readMenuGroupPart(CKvUtXmlNode* node, CKvCustSection* section) {
  CKvCUILoader loader;
  loader.attach(section);
  loader.readMenuGroup(node);
}

void readLspPart(CKvUtXmlNode* node, CKvCustSection* section) {
  section->addLSPFile(node->getText().constPtr());
}

// Reading order: Header, WorkspaceRoot, MenuGroup, QuickAccessToolbarRoot, LSPFiles,
// AcceleratorRoot, PopMenuRoot, ToolbarRoot, RibbonRoot, ImageMenuRoot, DoubleClickRoot,
// TabletMenuRoot, DigitizerButtonRoot, MouseButtonRoot, QuickPropertiesRoot.
const PartReaderRow kReaders[] = {
    {u"Header.cui", readHeaderPart, true},
    {u"MenuGroup.cui", readMenuGroupPart, false},
    {u"QuickAccessToolbarRoot.cui", readQuickAccessToolbarSection, true},
    {u"LSPFiles.cui", readLspPart, true},
    {u"AcceleratorRoot.cui", readAcceleratorSection, true},
    {u"RibbonRoot.cui", readRibbonSection, true},
};

// Writing order: Header, MenuGroup, QuickAccessToolbarRoot, RibbonRoot, ToolbarRoot,
// PopMenuRoot, QuickPropertiesRoot, AcceleratorRoot, DoubleClickRoot, TabletMenuRoot,
// DigitizerButtonRoot, ImageMenuRoot, MouseButtonRoot, WorkspaceRoot.
const PartWriterRow kWriters[] = {
    {u"Header.cui", writeHeaderPart},
    {u"MenuGroup.cui", writeMenuGroupPart},
    {u"QuickAccessToolbarRoot.cui", writeQuickAccessToolbarPart},
    {u"RibbonRoot.cui", writeRibbonPart},
    {u"AcceleratorRoot.cui", writeAcceleratorPart},
};

}  // namespace

std::span<const PartReaderRow> packagePartReaders() { return kReaders; }
std::span<const PartWriterRow> packagePartWriters() { return kWriters; }

const PartWriterRow* partWriterFor(Text part) {
  for (const PartWriterRow& row : kWriters)
    if (equalsIgnoringCase(row.part, part)) return &row;
  return nullptr;
}

}  // namespace cuikit
