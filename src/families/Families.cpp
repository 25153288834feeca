/*
 * Holds one constant table, kFamilies, that ties a family to its place in a CUI document, its
 * package part, its reader and writer, its JSON form, its counts and its UID patterns. The small
 * readers at the top bring other loaders to the one signature that the table's read column takes.
 * The functions at the end hand out the table itself, or lists of pointers into it that are
 * filtered and sorted on first use and then kept. Lookups by part name run over those lists, while
 * the lookup by element scans the table directly.
 */
#include "Families.h"

#include <algorithm>
#include <vector>

#include "../macros/AcceleratorFormat.h"
#include "../macros/AcceleratorJson.h"
#include "../macros/MacroFormat.h"
#include "../macros/MacroJson.h"
#include "../menus/ImageMenu.h"
#include "../menus/ImageMenuFormat.h"
#include "../menus/ImageMenuJson.h"
#include "../menus/PopMenuFormat.h"
#include "../menus/PopMenuJson.h"
#include "../menus/ToolbarFormat.h"
#include "../menus/ToolbarJson.h"
#include "../ribbon/QuickAccessToolbar.h"
#include "../ribbon/QuickAccessToolbarFormat.h"
#include "../ribbon/QuickAccessToolbarJson.h"
#include "../ribbon/RibbonTabFormat.h"
#include "../ribbon/RibbonTabJson.h"
#include "../ribbon/RibbonTabSelector.h"
#include "../ribbon/RibbonTabSelectorFormat.h"
#include "../roots/ButtonMenuFormat.h"
#include "../roots/ButtonMenuJson.h"
#include "../roots/DoubleClickFormat.h"
#include "../roots/DoubleClickJson.h"
#include "../roots/QuickPropertiesFormat.h"
#include "../roots/QuickPropertiesJson.h"
#include "../roots/TabletMenuFormat.h"
#include "../roots/TabletMenuJson.h"
#include "../section/CustSection.h"
#include "../section/MenuGroup.h"
#include "../workspaces/WorkspaceFormat.h"
#include "../workspaces/WorkspaceJson.h"

namespace cuikit {

namespace {

// The package's own parts: the header and the menu group are read by the CUI frame's walk, as
// a CUI document's "Header" and "MenuGroup" are.
void readHeaderPart(CKvUtXmlNode* node, CKvCustSection* section) {
  // The section has to be attached before the walk starts: readRoot is given only the node, so the
  // attached section is what tells the loader where the values go.
  CKvCUILoader loader;
  loader.attach(section);
  loader.readRoot(node);
}

// Enters the loader at the menu group instead of the document root, because this part's root
// element is the menu group itself. The loader is a new local one, so only the section carries
// anything over from the header part, which is read earlier (readAt 0 against 2).
void readMenuGroupPart(CKvUtXmlNode* node, CKvCustSection* section) {
  CKvCUILoader loader;
  loader.attach(section);
  loader.readMenuGroup(node);
}

// An "LSPFile" element of a CUI document and the root of "LSPFiles.cui" alike: its text.
void readLspFile(CKvUtXmlNode* node, CKvCustSection* section) {
  // Fetch and use stay in one statement: should getText() return a temporary, it lives until the
  // statement ends, and a pointer kept beyond that would dangle. Each element adds one entry, with
  // no check here for an empty or repeated name.
  section->addLSPFile(node->getText().constPtr());
}

// Runs once per "MacroGroup" element, handing over the shared root so that successive groups land
// in the same place. Its row names no part, so familyOfElement can find it but partReaderFor
// cannot; in a package the macros come in with the menu group part.
void readMacroGroupSection(CKvUtXmlNode* node, CKvCustSection* section) {
  readMacroGroup(node, section->getMenuGroup()->getMacroGroupRoot());
}

// Callers use the result without testing it, so the section must already have its menu group when
// a reader, a count or an edited check of the table runs.
CKvMenuGroup* group(CKvCustSection* s) { return s->getMenuGroup(); }

// Sums over the groups at each call and keeps nothing, so the figure follows edits. Groups of 3, 0
// and 5 macros give 8, and a root without groups gives 0.
int32_t countMacros(CKvCustSection* section) {
  CKvMacroGroupRoot* root = group(section)->getMacroGroupRoot();
  int32_t n = 0;
  for (int32_t g = 0; g < root->getMacroGroupCount(); ++g)
    n += root->getMacroGroupAt(g)->getMacroCount();
  return n;
}

// In the order of the dump. Reading order of the parts: Header, WorkspaceRoot, MenuGroup,
// QuickAccessToolbarRoot, LSPFiles, AcceleratorRoot, PopMenuRoot, ToolbarRoot, RibbonRoot,
// ImageMenuRoot, DoubleClickRoot, TabletMenuRoot, DigitizerButtonRoot, MouseButtonRoot,
// QuickPropertiesRoot. Writing order: Header, MenuGroup, QuickAccessToolbarRoot, RibbonRoot,
// ToolbarRoot, PopMenuRoot, QuickPropertiesRoot, AcceleratorRoot, DoubleClickRoot,
// TabletMenuRoot, DigitizerButtonRoot, ImageMenuRoot, MouseButtonRoot, WorkspaceRoot.
const FamilyRow kFamilies[] = {
    {.part = u"Header.cui",
     .readAt = 0,
     .writeAt = 0,
     .read = readHeaderPart,
     .write = writeHeaderPart},
    {.part = u"MenuGroup.cui",
     .readAt = 2,
     .writeAt = 1,
     .keepWhitespaceText = false,
     .read = readMenuGroupPart,
     .write = writeMenuGroupPart,
     .edited = [](CKvCustSection* s) { return group(s)->getMacroGroupRoot()->isModified(); }},
    // Kept as loaded on save while the LSP list is unchanged; never written from the model.
    {.place = CuiPlace::MenuRoot,
     .element = "LSPFile",
     .part = u"LSPFiles.cui",
     .readAt = 4,
     .read = readLspFile},
    {.dumpKey = "macroGroups",
     .place = CuiPlace::MenuGroup,
     .element = "MacroGroup",
     .read = readMacroGroupSection,
     .json = &kMacroJson,
     .counts = {{"macroGroups", 0,
                 [](CKvCustSection* s) {
                   // Counts the groups alone, empty ones included: groups of 3, 0 and 5 macros
                   // give 3 here, while countMacros gives 8 for the next key.
                   return group(s)->getMacroGroupRoot()->getMacroGroupCount();
                 }},
                {"macros", 1, countMacros}},
     .unique = {{"macro", "/*/macros/*/uid", true}}},
    {.dumpKey = "accelerators",
     .place = CuiPlace::MenuRoot,
     .element = "AcceleratorRoot",
     .part = u"AcceleratorRoot.cui",
     .readAt = 5,
     .writeAt = 7,
     .read = readAcceleratorSection,
     .write = writeAcceleratorPart,
     .json = &kAcceleratorJson,
     .edited = [](CKvCustSection* s) { return group(s)->getAcceleratorRoot()->isModified(); },
     .counts = {{"accelerators", 2,
                 [](CKvCustSection* s) {
                   // The number after a count's key is its place among the counts of all rows, not
                   // within its own row. Accelerators take 2 because the macro row above holds 0
                   // and 1.
                   return group(s)->getAcceleratorRoot()->getAcceleratorCount();
                 }}},
     .unique = {{"accelerator", "/*/uid"}}},
    {.dumpKey = "popMenus",
     .place = CuiPlace::MenuRoot,
     .element = "PopMenuRoot",
     .part = u"PopMenuRoot.cui",
     .readAt = 6,
     .writeAt = 5,
     .read = readPopMenuSection,
     .write = writePopMenuPart,
     .json = &kPopMenuJson,
     .edited = [](CKvCustSection* s) { return group(s)->getPopMenuRoot()->isModified(); },
     .counts = {{"popMenus", 3,
                 [](CKvCustSection* s) { return group(s)->getPopMenuRoot()->getPopMenuCount(); }}},
     .unique = {{"pop menu", "/*/uid"}}},
    {.dumpKey = "toolbars",
     .place = CuiPlace::MenuRoot,
     .element = "ToolbarRoot",
     .part = u"ToolbarRoot.cui",
     .readAt = 7,
     .writeAt = 4,
     .read = readToolbarSection,
     .write = writeToolbarPart,
     .json = &kToolbarJson,
     .edited = [](CKvCustSection* s) { return group(s)->getToolbarRoot()->isModified(); },
     .counts = {{"toolbars", 4,
                 [](CKvCustSection* s) { return group(s)->getToolbarRoot()->getToolbarCount(); }}},
     .unique = {{"toolbar", "/*/uid"}}},
    // Panels, tabs and tab selectors share the root and the part.
    {.dumpKey = "ribbon",
     .place = CuiPlace::MenuRoot,
     .element = "RibbonRoot",
     .part = u"RibbonRoot.cui",
     .readAt = 8,
     .writeAt = 3,
     .read = readRibbonSection,
     .write = writeRibbonPart,
     .json = &kRibbonJson,
     .edited = [](CKvCustSection* s) { return group(s)->getRibbonRoot()->isModified(); },
     .counts =
         {{"ribbonPanels", 11,
           [](CKvCustSection* s) {
             // Places 11 to 13 put the ribbon's counts behind the quick properties' 10, although
             // the ribbon's row stands earlier in the table. The summary order and the dump order
             // are independent.
             return group(s)->getRibbonRoot()->getPanelSourceCollection()->getPanelSourceCount();
           }},
          {"ribbonTabs", 12,
           [](CKvCustSection* s) {
             // Tabs are counted from their own collection, apart from the panels, so a ribbon with
             // panels and no tabs still gives 0 here.
             return group(s)->getRibbonRoot()->getTabSourceCollection()->getTabSourceCount();
           }},
          {"ribbonTabSelectorsWithTabs", 13,
           [](CKvCustSection* s) {
             // This third entry fills FamilyRow::counts, which holds three, and the two patterns
             // below fill FamilyRow::unique. Another of either for the ribbon needs a larger array
             // in the header first.
             return countTabSelectorsWithTabs(
                 group(s)->getRibbonRoot()->getTabSelectorCollection());
           }}},
     .unique = {{"ribbon panel", "/panelSources/*/uid"}, {"ribbon tab", "/tabSources/*/uid"}}},
    {.dumpKey = "quickAccessToolbars",
     .place = CuiPlace::MenuRoot,
     .element = "QuickAccessToolbarRoot",
     .part = u"QuickAccessToolbarRoot.cui",
     .readAt = 3,
     .writeAt = 2,
     .read = readQuickAccessToolbarSection,
     .write = writeQuickAccessToolbarPart,
     .json = &kQuickAccessToolbarJson,
     .edited =
         [](CKvCustSection* s) { return group(s)->getQuickAccessToolbarRoot()->isModified(); },
     .counts = {{"quickAccessToolbars", 14,
                 [](CKvCustSection* s) {
                   // Place 14 comes right after the ribbon's three counts and leaves only the
                   // workspaces, at 15, behind it.
                   return group(s)->getQuickAccessToolbarRoot()->getQuickAccessToolbarCount();
                 }}},
     .unique = {{"quick access toolbar", "/*/uid"}}},
    // Read from packages only: a CUI document's quick properties are not read.
    {.dumpKey = "quickProperties",
     .part = u"QuickPropertiesRoot.cui",
     .readAt = 14,
     .writeAt = 6,
     .read = readQuickPropertiesSection,
     .write = writeQuickPropertiesPart,
     .json = &kQuickPropertiesJson,
     .edited = [](CKvCustSection* s) { return group(s)->getQuickPropertiesRoot()->isModified(); },
     .counts = {{"quickPropertyObjectTypes", 10,
                 [](CKvCustSection* s) {
                   // With no unique entries, this row leaves both slots at their null defaults, so
                   // code that walks them has to skip a slot with a null pattern.
                   return group(s)->getQuickPropertiesRoot()->getObjectTypeCount();
                 }}}},
    {.dumpKey = "doubleClickActions",
     .place = CuiPlace::MenuRoot,
     .element = "DoubleClickRoot",
     .part = u"DoubleClickRoot.cui",
     .readAt = 10,
     .writeAt = 8,
     .read = readDoubleClickSection,
     .write = writeDoubleClickPart,
     .json = &kDoubleClickJson,
     .edited = [](CKvCustSection* s) { return group(s)->getDoubleClickRoot()->isModified(); },
     .counts = {{"doubleClickActions", 9,
                 [](CKvCustSection* s) {
                   // Among the parts this one is read at 10 and written at 8, while its count
                   // stands at 9: three separate orders, and changing one number does not move the
                   // others.
                   return group(s)->getDoubleClickRoot()->getActionCount();
                 }}},
     .unique = {{"double-click action", "/*/uid"}}},
    {.dumpKey = "tabletMenus",
     .place = CuiPlace::MenuRoot,
     .element = "TabletMenuRoot",
     .part = u"TabletMenuRoot.cui",
     .readAt = 11,
     .writeAt = 9,
     .read = readTabletMenuSection,
     .write = writeTabletMenuPart,
     .json = &kTabletMenuJson,
     .edited = [](CKvCustSection* s) { return group(s)->getTabletMenuRoot()->isModified(); },
     .counts = {{"tabletMenus", 6,
                 [](CKvCustSection* s) {
                   return group(s)->getTabletMenuRoot()->getTabletMenuCount();
                 }}},
     .unique = {{"tablet menu", "/*/uid"}}},
    {.dumpKey = "digitizerButtonGroups",
     .place = CuiPlace::MenuRoot,
     .element = "DigitizerButtonRoot",
     .part = u"DigitizerButtonRoot.cui",
     .readAt = 12,
     .writeAt = 10,
     .read = readDigitizerButtonSection,
     .write = writeDigitizerButtonPart,
     .json = &kDigitizerButtonJson,
     .edited = [](CKvCustSection* s) { return group(s)->getDigitizerButtonRoot()->isModified(); },
     .counts = {{"digitizerButtonGroups", 7,
                 [](CKvCustSection* s) {
                   // Digitizer and mouse button groups have separate roots, parts and counts (7
                   // and 8), so an edit to one root does not mark the other's part as edited
                   // through its own check.
                   return group(s)->getDigitizerButtonRoot()->getGroupCount();
                 }}},
     .unique = {{"digitizer button group", "/*/uid"}}},
    {.dumpKey = "imageMenus",
     .place = CuiPlace::MenuRoot,
     .element = "ImageMenuRoot",
     .part = u"ImageMenuRoot.cui",
     .readAt = 9,
     .writeAt = 11,
     .read = readImageMenuSection,
     .write = writeImageMenuPart,
     .json = &kImageMenuJson,
     .edited = [](CKvCustSection* s) { return group(s)->getImageMenuRoot()->isModified(); },
     .counts = {{"imageMenus", 5,
                 [](CKvCustSection* s) {
                   // Place 5 sets image menus between toolbars (4) and tablet menus (6) in the
                   // summary, though their row follows the tablet menus in the table.
                   return group(s)->getImageMenuRoot()->getImageMenuCount();
                 }}},
     .unique = {{"image menu", "/*/uid"}}},
    {.dumpKey = "mouseButtonGroups",
     .place = CuiPlace::MenuRoot,
     .element = "MouseButtonRoot",
     .part = u"MouseButtonRoot.cui",
     .readAt = 13,
     .writeAt = 12,
     .read = readMouseButtonSection,
     .write = writeMouseButtonPart,
     .json = &kMouseButtonJson,
     .edited = [](CKvCustSection* s) { return group(s)->getMouseButtonRoot()->isModified(); },
     .counts = {{"mouseButtonGroups", 8,
                 [](CKvCustSection* s) {
                   return group(s)->getMouseButtonRoot()->getGroupCount();
                 }}},
     .unique = {{"mouse button group", "/*/uid"}}},
    // The section's own, after the menu group's families.
    {.dumpKey = "workspaces",
     .place = CuiPlace::Header,
     .element = "WorkspaceRoot",
     .part = u"WorkspaceRoot.cui",
     .readAt = 1,
     .writeAt = 13,
     .read = readWorkspaceSection,
     .write = writeWorkspacePart,
     .json = &kWorkspaceJson,
     .edited = [](CKvCustSection* s) { return s->getWorkspaceRoot()->isModified(); },
     .counts = {{"workspaces", 15, countWorkspaces}},
     .unique = {{"workspace", "/list/*/uid"}}},
};

// The rows that have a place in an order (at >= 0), sorted by it.
template <class At>
std::vector<const FamilyRow*> rowsInOrder(At at) {
  // Holds pointers, not copies. They point into kFamilies, which lives as long as the program, so
  // the lists built from them can be kept.
  std::vector<const FamilyRow*> rows;
  for (const FamilyRow& row : kFamilies)
    if (at(row) >= 0) rows.push_back(&row);
  // A row's position depends only on how its number compares, so gaps are harmless: places 0, 2
  // and 5 give the same order as 0, 1 and 2. Rows with equal numbers would keep their table order,
  // thanks to the stable sort.
  std::stable_sort(rows.begin(), rows.end(),
                   [&](const FamilyRow* a, const FamilyRow* b) { return at(*a) < at(*b); });
  return rows;
}

}  // namespace

// The span refers to the table itself, so addresses taken from it match the pointers that the
// ordered lists and the lookups return.
std::span<const FamilyRow> families() { return kFamilies; }

std::span<const FamilyRow* const> partsInReadingOrder() {
  // Built once, on the first call, which the language makes thread-safe for a local static. A row
  // needs both a reader and a part to get in: the macro row has a reader but no part, so it gets
  // -1 and is left out.
  static const std::vector<const FamilyRow*> rows =
      rowsInOrder([](const FamilyRow& row) { return row.read && row.part ? row.readAt : -1; });
  return rows;
}

std::span<const FamilyRow* const> partsInWritingOrder() {
  // Only the writer is tested here, so a row given a writer and a place must also name its part,
  // which partWriterFor compares. The LSP row has no writer and is left out, though it appears in
  // the reading list.
  static const std::vector<const FamilyRow*> rows =
      rowsInOrder([](const FamilyRow& row) { return row.write ? row.writeAt : -1; });
  return rows;
}

std::span<const FamilyCount* const> countsInSummaryOrder() {
  // The pointers lead to the count entries inside the table's rows, so they stay valid, but they
  // do not tell which row an entry came from.
  static const std::vector<const FamilyCount*> counts = [] {
    std::vector<const FamilyCount*> all;
    // A row has three count slots whether it uses them or not. Unused ones have a null function
    // and are skipped: accelerators fill one slot and add one entry, the ribbon adds three.
    for (const FamilyRow& row : kFamilies)
      for (const FamilyCount& count : row.counts)
        if (count.count) all.push_back(&count);
    // Sorting across rows interleaves the families: the table gives 0, 1, 2, 3, 4, 11, 12, 13, 14,
    // 10 and so on, and the result runs from 0 to 15.
    std::stable_sort(all.begin(), all.end(),
                     [](const FamilyCount* a, const FamilyCount* b) { return a->at < b->at; });
    return all;
  }();
  return counts;
}

// Compares the whole part name, extension included: "toolbarroot.cui" finds the toolbar row,
// "ToolbarRoot" finds nothing. A null result means no row reads the part, so callers must test it.
const FamilyRow* partReaderFor(Text part) {
  for (const FamilyRow* row : partsInReadingOrder())
    if (equalsIgnoringCase(row->part, part)) return row;
  return nullptr;
}

// Can answer null for a part that partReaderFor knows: "LSPFiles.cui" has a reader but no writer.
const FamilyRow* partWriterFor(Text part) {
  for (const FamilyRow* row : partsInWritingOrder())
    if (equalsIgnoringCase(row->part, part)) return row;
  return nullptr;
}

// Place and name must both match, so a "MacroGroup" found under "MenuRoot" gives null. Ask with a
// place other than None, as the rows at None have no element name to compare.
const FamilyRow* familyOfElement(CuiPlace place, CKvUtXmlNode* node) {
  for (const FamilyRow& row : kFamilies)
    if (row.place == place && row.read && nameIs(node, row.element)) return &row;
  return nullptr;
}

}  // namespace cuikit
