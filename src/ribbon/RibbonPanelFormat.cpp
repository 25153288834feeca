/*
 * Reads and writes ribbon panel sources and the references by which tabs point to them, as XML
 * elements. Each reader sets the attributes it finds, goes through the child elements by name and
 * finishes with keepUnread; each writer ends with writeKept, so content that the model has no
 * field for can go back out. A panel's reader and writer also take care of its launcher, and leave
 * the rows and panel breaks to the item functions.
 */
#include "RibbonPanelFormat.h"

namespace cuikit {

// Used in both directions: "CollapseLast" is read as 2, and 2 is written as "CollapseLast".
// Default must stay first, because readWordOrFirst falls back to the first entry for a word it
// does not know.
const Word kRibbonPanelResizeStyleWords[3] = {
    {u"Default", 0}, {u"NoCollapse", 1}, {u"CollapseLast", 2}};

namespace {

// Fills the launcher that the panel already has. Apart from the command type, an absent attribute
// leaves the launcher's value as it was.
void readLauncher(CKvUtXmlNode* node, CKvRibbonDialogBoxLauncher* launcher) {
  PdString text;
  if (readStringAttribute(node, u"UID", text)) launcher->setUID(text.constPtr());
  if (readStringAttribute(node, u"KeyTip", text)) launcher->setKeyTip(text.constPtr());
  // A missing or unknown word gives Macro.
  readStringAttribute(node, u"CommandType", text);
  launcher->setCommandType(readWordOrFirst(kRibbonCommandTypeWords, text.view()));
  if (readStringAttribute(node, u"CommandID", text)) launcher->setCommandID(text.constPtr());
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev")) applyRevision(launcher, child);
  });
  keepUnread(node, launcher);
}

// Returning true for a launcher that is left out means there was nothing to write, so the caller's
// chain goes on. A launcher with only a UID and a key tip counts as having no command and is left
// out too.
bool writeLauncher(CKvUtXmlNode* parent, CKvRibbonDialogBoxLauncher* launcher) {
  // Without a command it is left out, unless it keeps content of its own.
  if (launcher->getCommandID().isEmpty() && !extraContentOf(launcher)) return true;
  CKvUtXmlNode* node = parent->addChild(u"DialogBoxLauncher", nullptr);
  return node && writeStringAttribute(node, u"UID", launcher->getUID()) &&
         writeStringAttribute(node, u"CommandID", launcher->getCommandID()) &&
         writeStringAttribute(node, u"CommandType",
                              wordOf(kRibbonCommandTypeWords, launcher->getCommandType())) &&
         writeStringAttribute(node, u"KeyTip", launcher->getKeyTip()) &&
         writeModifiedRevOf(node, launcher) && writeKept(node, launcher);
}

}  // namespace

void readRibbonPanelSource(CKvUtXmlNode* node, CKvRibbonPanelSourceCollection* panels) {
  PdString text;
  if (!readStringAttribute(node, u"UID", text)) return;
  CKvRibbonPanelSource* panel = panels->createPanelSourceAt(-1, text.constPtr());
  if (readStringAttribute(node, u"Text", text)) panel->setText(text.constPtr());
  if (readStringAttribute(node, u"HiddenInEditor", text)) panel->setHiddenInEditor(flagOf(text));
  if (readStringAttribute(node, u"KeyTip", text)) panel->setKeyTip(text.constPtr());
  // Rows and breaks are both appended at -1 as they come, so a row, a break and a row become items
  // 0, 1 and 2.
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev")) {
      applyRevision(panel, child);
    } else if (nameIs(child, "Alias")) {
      panel->addAlias(child->getText().constPtr());
    } else if (nameIs(child, "Name")) {
      readNameTriple(child, TRIPLE_SETTER(panel, Name));
    } else if (nameIs(child, "RibbonRow")) {
      // createItemAt may return null, and then the child element is passed over.
      if (CKvRibbonItem* row = panel->createItemAt(-1, RibbonItemType::Row))
        readRibbonRow(child, static_cast<CKvRibbonRow*>(row));
    } else if (nameIs(child, "RibbonPanelBreak")) {
      if (CKvRibbonItem* item = panel->createItemAt(-1, RibbonItemType::PanelBreak))
        readRibbonPanelBreak(child, item);
    } else if (nameIs(child, "DialogBoxLauncher")) {
      readLauncher(child, panel->getDialogBoxLauncher());
    }
  });
  keepUnread(node, panel);
}

// The reference is created before any attribute is looked at, so even an element without
// attributes adds one. PanelId is not checked against the panels here; getPanelSource looks it up
// when asked, so the panels need not have been read yet.
void readRibbonPanelSourceReference(CKvUtXmlNode* node, CKvRibbonTabSource* tab) {
  CKvRibbonPanelSourceReference* reference = tab->createPanelReferenceAt(-1);
  PdString text;
  if (readStringAttribute(node, u"UID", text)) reference->setUID(text.constPtr());
  if (readStringAttribute(node, u"PanelId", text)) reference->setPanelId(text.constPtr());
  // An absent attribute leaves the new reference's style alone, while an unknown word sets
  // Default.
  if (readStringAttribute(node, u"ResizeStyle", text))
    reference->setResizeStyle(readWordOrFirst(kRibbonPanelResizeStyleWords, text.view()));
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev")) applyRevision(reference, child);
  });
  keepUnread(node, reference);
}

// Returns false at the first step that fails; the element may by then be in the parent with part
// of its content.
bool writeRibbonPanelSource(CKvUtXmlNode* parent, CKvRibbonPanelSource* panel) {
  CKvUtXmlNode* node = parent->addChild(u"RibbonPanelSource", nullptr);
  // A null node makes ok false, and every later step tests ok first, so none of them touches the
  // node.
  bool ok = node && writeStringAttribute(node, u"UID", panel->getUID()) &&
            writeStringAttribute(node, u"Text", panel->getText()) &&
            writeFlagAttribute(node, u"HiddenInEditor", panel->getHiddenInEditor()) &&
            writeStringAttribute(node, u"KeyTip", panel->getKeyTip()) &&
            writeModifiedRevOf(node, panel) &&
            writeLocalizedText(node, u"Name", panel->getName(), panel->getNameXlate(),
                               panel->getNameUID()) &&
            writeLauncher(node, panel->getDialogBoxLauncher());
  ok = ok && writeAliases(node, panel);
  // Items are written in index order, which is the order the reader appends them in.
  for (int32_t i = 0; ok && i < panel->getItemCount(); ++i)
    ok = writeRibbonItem(node, panel->getItemAt(i));
  return ok && writeKept(node, panel);
}

bool writeRibbonPanelSourceReference(CKvUtXmlNode* parent,
                                     CKvRibbonPanelSourceReference* reference) {
  CKvUtXmlNode* node = parent->addChild(u"RibbonPanelSourceReference", nullptr);
  return node && writeStringAttribute(node, u"UID", reference->getUID()) &&
         writeStringAttribute(node, u"PanelId", reference->getPanelId()) &&
         writeStringAttribute(node, u"ResizeStyle",
                              wordOf(kRibbonPanelResizeStyleWords, reference->getResizeStyle())) &&
         writeModifiedRevOf(node, reference) && writeKept(node, reference);
}

}  // namespace cuikit
