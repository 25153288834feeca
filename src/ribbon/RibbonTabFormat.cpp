/*
 * Reads and writes the XML form of a ribbon. Reading walks the root's child elements and passes
 * each panel, tab or selector to its own reader, which adds it to the matching collection. Writing
 * first decides whether there is anything to write, then builds the whole document in memory and
 * saves it as the last step. Tab attributes at their usual value are left out, so the initial
 * values of a new tab, the writer's usual values and the word tables must agree.
 */
#include "RibbonTabFormat.h"

#include "../section/CustSection.h"
#include "../section/MenuGroup.h"
#include "RibbonPanelFormat.h"
#include "RibbonTabSelector.h"
#include "RibbonTabSelectorFormat.h"

namespace cuikit {

// The first row of each table holds the value a new tab starts with: 1, 0 and 0. The tables go to
// readWordOrFirst, so keep that row first when adding words.
const Word kRibbonTabDefaultDisplayWords[2] = {{u"AddToWorkspace", 1}, {u"DoNotAddToWorkspace", 0}};
const Word kRibbonTabWorkspaceBehaviorWords[3] = {
    {u"AddTabOnly", 0}, {u"MergeOrAddTab", 2}, {u"MergeTabOnly", 1}};
const Word kRibbonTabDisplayTypeWords[2] = {{u"Full", 0}, {u"Merged", 1}};

namespace {

void readTabSource(CKvUtXmlNode* node, CKvRibbonTabSourceCollection* tabs) {
  // One string serves all the attributes, so each value must be handed over before the next read
  // replaces it.
  PdString text;
  // A tab cannot be created without a uid, so an element that lacks one adds no tab.
  if (!readStringAttribute(node, u"UID", text)) return;
  CKvRibbonTabSource* tab = tabs->createTabSourceAt(-1, text.constPtr());
  if (readStringAttribute(node, u"Text", text)) tab->setText(text.constPtr());
  if (readStringAttribute(node, u"KeyTip", text)) tab->setKeyTip(text.constPtr());
  // When the attribute is missing the setter is not called and the tab keeps its initial value,
  // which is what the writer counts on when it leaves the attribute out.
  if (readStringAttribute(node, u"DefaultDisplay", text))
    tab->setDefaultDisplay(readWordOrFirst(kRibbonTabDefaultDisplayWords, text.view()));
  if (readStringAttribute(node, u"DisplayType", text))
    tab->setDisplayType(readWordOrFirst(kRibbonTabDisplayTypeWords, text.view()));
  if (readStringAttribute(node, u"WorkspaceBehavior", text))
    tab->setWorkspaceBehavior(readWordOrFirst(kRibbonTabWorkspaceBehaviorWords, text.view()));
  // Children may come in any order, but aliases and panel references are added as they are met, so
  // their order in the element becomes their order in the tab.
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "Alias")) {
      tab->addAlias(child->getText().constPtr());
    } else if (nameIs(child, "ModifiedRev")) {
      applyRevision(tab, child);
    } else if (nameIs(child, "Name")) {
      readNameTriple(child, TRIPLE_SETTER(tab, Name));
    } else if (nameIs(child, "RibbonPanelSourceReference")) {
      readRibbonPanelSourceReference(child, tab);
    }
  });
  // Comes after the attributes and children have been read, and is matched by writeKept at the end
  // of the writer.
  keepUnread(node, tab);
}

// "DefaultDisplay", "WorkspaceBehavior" and "DisplayType" only when not at their new values.
bool writeTabSource(CKvUtXmlNode* parent, CKvRibbonTabSource* tab) {
  CKvUtXmlNode* node = parent->addChild(u"RibbonTabSource", nullptr);
  // Leaving an attribute out counts as success, so the && chain goes on. With usual 1, a
  // DefaultDisplay of 1 writes nothing, while 0 writes "DoNotAddToWorkspace".
  auto optionalWord = [&](const PdChar* name, WordTable table, int32_t value, int32_t usual) {
    return value == usual || writeStringAttribute(node, name, wordOf(table, value));
  };
  // The node test must stay first: addChild may have failed, and the later operands, the lambda
  // included, use node. The first failure skips the rest.
  bool ok =
      node && writeStringAttribute(node, u"Text", tab->getText()) &&
      writeStringAttribute(node, u"UID", tab->getUID()) &&
      writeStringAttribute(node, u"KeyTip", tab->getKeyTip()) &&
      optionalWord(u"DefaultDisplay", kRibbonTabDefaultDisplayWords, tab->getDefaultDisplay(), 1) &&
      optionalWord(u"WorkspaceBehavior", kRibbonTabWorkspaceBehaviorWords,
                   tab->getWorkspaceBehavior(), 0) &&
      optionalWord(u"DisplayType", kRibbonTabDisplayTypeWords, tab->getDisplayType(), 0) &&
      writeModifiedRevOf(node, tab) &&
      writeLocalizedText(node, u"Name", tab->getName(), tab->getNameXlate(), tab->getNameUID());
  ok = ok && writeAliases(node, tab);
  // Testing ok in the loop condition stops at the first reference that fails, and the return below
  // then reports it.
  for (int32_t i = 0; ok && i < tab->getPanelReferenceCount(); ++i)
    ok = writeRibbonPanelSourceReference(node, tab->getPanelReferenceAt(i));
  return ok && writeKept(node, tab);
}

}  // namespace

void readRibbonRoot(CKvUtXmlNode* node, CKvRibbonRoot* root) {
  // Nothing is cleared beforehand, so the elements join what the root already holds. The
  // collections may come in any order, since a tab's references name panels by id.
  forEachChild(node, [&](CKvUtXmlNode* collection) {
    if (nameIs(collection, "RibbonPanelSourceCollection")) {
      forEachChild(collection, [&](CKvUtXmlNode* child) {
        if (nameIs(child, "RibbonPanelSource"))
          readRibbonPanelSource(child, root->getPanelSourceCollection());
      });
    } else if (nameIs(collection, "RibbonTabSourceCollection")) {
      forEachChild(collection, [&](CKvUtXmlNode* child) {
        if (nameIs(child, "RibbonTabSource")) readTabSource(child, root->getTabSourceCollection());
      });
    } else if (nameIs(collection, "RibbonTabSelectors")) {
      forEachChild(collection, [&](CKvUtXmlNode* child) {
        if (nameIs(child, "RibbonTabSelector"))
          readRibbonTabSelector(child, root->getTabSelectorCollection());
      });
    }
  });
  keepUnread(node, root);
}

void readRibbonSection(CKvUtXmlNode* node, CKvCustSection* section) {
  readRibbonRoot(node, section->getMenuGroup()->getRibbonRoot());
}

// The image list is unnamed because a ribbon part adds nothing to it.
PartResult writeRibbonPart(const PdString& path, CKvCustSection* section, ImageList*) {
  CKvRibbonRoot* root = section->getMenuGroup()->getRibbonRoot();
  CKvRibbonPanelSourceCollection* panels = root->getPanelSourceCollection();
  CKvRibbonTabSourceCollection* tabs = root->getTabSourceCollection();
  CKvRibbonTabSelectorCollection* selectors = root->getTabSelectorCollection();
  // Tabs may show panels of another file, so a ribbon without panels still has a part.
  if (panels->getPanelSourceCount() == 0 && tabs->getTabSourceCount() == 0 &&
      countTabSelectorsWithTabs(selectors) == 0 && !extraContentOf(root))
    return PartResult::Nothing;
  // From here on an empty collection still gets its element: a ribbon with one tab and no panels
  // writes an empty panel list and then the tab list.
  PartDocument doc(u"RibbonRoot");
  CKvUtXmlNode* node = doc.root();
  // A missing root node also yields null here, so the single test below covers both failures.
  CKvUtXmlNode* panelList =
      node ? node->addChild(u"RibbonPanelSourceCollection", nullptr) : nullptr;
  if (!panelList) return PartResult::Failed;
  for (int32_t i = 0; i < panels->getPanelSourceCount(); ++i)
    if (!writeRibbonPanelSource(panelList, panels->getPanelSourceAt(i))) return PartResult::Failed;
  CKvUtXmlNode* tabList = node->addChild(u"RibbonTabSourceCollection", nullptr);
  if (!tabList) return PartResult::Failed;
  for (int32_t i = 0; i < tabs->getTabSourceCount(); ++i)
    if (!writeTabSource(tabList, tabs->getTabSourceAt(i))) return PartResult::Failed;
  if (!writeRibbonTabSelectors(node, selectors) || !writeKept(node, root))
    return PartResult::Failed;
  // The path is first used here, so a failure in an earlier step returns before saving to it.
  return doc.save(path);
}

}  // namespace cuikit
