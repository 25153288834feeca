/*
 * Ties each part name of a package to the function that reads it into a section and the one that
 * writes it. Two constant tables hold the rows, and their row order is the order callers get from
 * the spans; the lookups search the same tables by name. The orders differ: the workspace part is
 * read second but written last. LSPFiles.cui has a reader and no writer.
 */
#include "PackageParts.h"

#include "../macros/AcceleratorFormat.h"
#include "../macros/MacroFormat.h"
#include "../menus/ImageMenuFormat.h"
#include "../menus/PopMenuFormat.h"
#include "../menus/ToolbarFormat.h"
#include "../ribbon/QuickAccessToolbarFormat.h"
#include "../ribbon/RibbonTabFormat.h"
#include "../roots/ButtonMenuFormat.h"
#include "../roots/DoubleClickFormat.h"
#include "../roots/QuickPropertiesFormat.h"
#include "../roots/TabletMenuFormat.h"
#include "../section/CustSection.h"
#include "../section/MenuGroup.h"
#include "../workspaces/WorkspaceFormat.h"

namespace cuikit {

namespace {

// The section reaches the loader only through attach, so that call comes before readRoot, which is
// given just the node.
void readHeaderPart(CKvUtXmlNode* node, CKvCustSection* section) {
  CKvCUILoader loader;
  loader.attach(section);
  loader.readRoot(node);
}

// Same steps as the header part, but entering at readMenuGroup, since here the node passed in is
// the menu group itself.
void readMenuGroupPart(CKvUtXmlNode* node, CKvCustSection* section) {
  CKvCUILoader loader;
  loader.attach(section);
  loader.readMenuGroup(node);
}

// The node's whole text goes in as one LSP file entry; it is neither split nor checked for being
// empty.
void readLspPart(CKvUtXmlNode* node, CKvCustSection* section) {
  section->addLSPFile(node->getText().constPtr());
}

// Reading order: Header, WorkspaceRoot, MenuGroup, QuickAccessToolbarRoot, LSPFiles,
// AcceleratorRoot, PopMenuRoot, ToolbarRoot, RibbonRoot, ImageMenuRoot, DoubleClickRoot,
// TabletMenuRoot, DigitizerButtonRoot, MouseButtonRoot, QuickPropertiesRoot.
const PartReaderRow kReaders[] = {
    {u"Header.cui", readHeaderPart, true},
    {u"WorkspaceRoot.cui", readWorkspaceSection, true},
    {u"MenuGroup.cui", readMenuGroupPart, false},
    {u"QuickAccessToolbarRoot.cui", readQuickAccessToolbarSection, true},
    {u"LSPFiles.cui", readLspPart, true},
    {u"AcceleratorRoot.cui", readAcceleratorSection, true},
    {u"PopMenuRoot.cui", readPopMenuSection, true},
    {u"ToolbarRoot.cui", readToolbarSection, true},
    {u"RibbonRoot.cui", readRibbonSection, true},
    {u"ImageMenuRoot.cui", readImageMenuSection, true},
    {u"DoubleClickRoot.cui", readDoubleClickSection, true},
    {u"TabletMenuRoot.cui", readTabletMenuSection, true},
    {u"DigitizerButtonRoot.cui", readDigitizerButtonSection, true},
    {u"MouseButtonRoot.cui", readMouseButtonSection, true},
    {u"QuickPropertiesRoot.cui", readQuickPropertiesSection, true},
};

// Writing order: Header, MenuGroup, QuickAccessToolbarRoot, RibbonRoot, ToolbarRoot,
// PopMenuRoot, QuickPropertiesRoot, AcceleratorRoot, DoubleClickRoot, TabletMenuRoot,
// DigitizerButtonRoot, ImageMenuRoot, MouseButtonRoot, WorkspaceRoot.
const PartWriterRow kWriters[] = {
    {u"Header.cui", writeHeaderPart},
    {u"MenuGroup.cui", writeMenuGroupPart},
    {u"QuickAccessToolbarRoot.cui", writeQuickAccessToolbarPart},
    {u"RibbonRoot.cui", writeRibbonPart},
    {u"ToolbarRoot.cui", writeToolbarPart},
    {u"PopMenuRoot.cui", writePopMenuPart},
    {u"QuickPropertiesRoot.cui", writeQuickPropertiesPart},
    {u"AcceleratorRoot.cui", writeAcceleratorPart},
    {u"DoubleClickRoot.cui", writeDoubleClickPart},
    {u"TabletMenuRoot.cui", writeTabletMenuPart},
    {u"DigitizerButtonRoot.cui", writeDigitizerButtonPart},
    {u"ImageMenuRoot.cui", writeImageMenuPart},
    {u"MouseButtonRoot.cui", writeMouseButtonPart},
    {u"WorkspaceRoot.cui", writeWorkspacePart},
};

}  // namespace

// The span views a constant table of static lifetime, so callers may keep it or pointers to its
// rows.
std::span<const PartReaderRow> packagePartReaders() { return kReaders; }
std::span<const PartWriterRow> packagePartWriters() { return kWriters; }

// Compares the whole name, so "HEADER.CUI" finds the first row, while a name with a folder before
// it finds none.
const PartReaderRow* partReaderFor(Text part) {
  for (const PartReaderRow& row : kReaders)
    if (equalsIgnoringCase(row.part, part)) return &row;
  return nullptr;
}

// Null does not mean the part is unknown: "LSPFiles.cui" gives null here but a row from
// partReaderFor.
const PartWriterRow* partWriterFor(Text part) {
  for (const PartWriterRow& row : kWriters)
    if (equalsIgnoringCase(row.part, part)) return &row;
  return nullptr;
}

}  // namespace cuikit
