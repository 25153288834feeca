/*
 * Reads a "ToolbarRoot" element into toolbars and writes toolbars back as such a document. Reading
 * goes from the root to each toolbar and on to its buttons, flyouts and controls, appending in
 * document order. Writing follows the same path through chains of calls that stop at the first
 * failure. Buttons and separators have a direct path for our own classes and one through the
 * interfaces for other implementations. Content the readers don't use is kept with its object and
 * written after the known content.
 */
#include "ToolbarFormat.h"

#include "../host/FindingLog.h"
#include "../section/MenuGroup.h"
#include "MenuFormatInternal.h"
#include "ToolbarDockSideFormat.h"
#include "ToolbarImpl.h"

namespace cuikit {

namespace {

// The reader falls back to 0, hidden, for a word outside this table. The writer turns any nonzero
// value into 1 first, as the table has no other numbers.
constexpr Word kVisibleWords[] = {{u"show", 1}, {u"hide", 0}};
constexpr int32_t kFloating = 1;

// Our own items take the texts as they are; another implementation's get each through its
// setter, so that they hold what ours would.
void handTexts(CToolbarSeperatorImpl* separator, ToolbarItemTexts texts) {
  separator->takeTexts(std::move(texts));
}
// A separator has only a UID to hand over, so the base interface is enough.
void handTexts(CKvToolbarItemBase* separator, ToolbarItemTexts texts) {
  separator->setUID(texts.uid.constPtr());
}
void handTexts(CToolbarButtonImpl* button, ToolbarButtonTexts texts) {
  button->takeTexts(std::move(texts));
}
void handTexts(CKvToolbarButton* button, ToolbarButtonTexts texts) {
  button->setUID(texts.uid.constPtr());
  applyTriple(texts.name, TRIPLE_SETTER(button, Name));
  button->setMenuMacroID(texts.macroID.constPtr());
}

// Separator and Button are our own classes when the toolbar is ours (no casts then), else the
// interfaces.
template <class Separator>
void readSeparator(CKvUtXmlNode* node, Separator* separator) {
  handTexts(separator, {stringAttribute(node, u"UID")});
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev")) applyRevision(separator, child);
  });
  keepUnread(node, separator);
}

template <class Button>
void readButton(CKvUtXmlNode* node, Button* button) {
  // The texts are gathered first and handed over in one go after the children, while the revision
  // goes straight to the button.
  ToolbarButtonTexts texts;
  texts.uid = stringAttribute(node, u"UID");
  readMacroIdAttribute(node, texts.macroID);
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev")) {
      applyRevision(button, child);
    } else if (nameIs(child, "Name")) {
      texts.name = readTriple(child);
    } else if (nameIs(child, "MenuItem")) {
      // Fills the same text as the macro attribute above, so when both are present the child is
      // read second.
      readMacroRef(child, texts.macroID);
    }
  });
  handTexts(button, std::move(texts));
  keepUnread(node, button);
}

// A "ToolbarButton" element: a button, or a separator when it says so; another
// implementation's toolbar that makes no item reads nothing.
void readButtonElement(CKvUtXmlNode* node, CKvToolbar* toolbar, CToolbarImpl* own) {
  if (readFlagAttribute(node, u"IsSeparator")) {
    // own is the toolbar itself as our class, so append gives the concrete type and no cast is
    // needed.
    if (own) return readSeparator(node, own->append<CToolbarSeperatorImpl>());
    if (CKvToolbarItemBase* separator = toolbar->createItemAt(-1, ToolbarItemType::Separator))
      readSeparator(node, separator);
    return;
  }
  if (own) return readButton(node, own->append<CToolbarButtonImpl>());
  if (auto* button =
          static_cast<CKvToolbarButton*>(toolbar->createItemAt(-1, ToolbarItemType::Button)))
    readButton(node, button);
}

void readFlyout(CKvUtXmlNode* node, CKvToolbar* toolbar) {
  auto* flyout = static_cast<CKvToolbarFlyout*>(toolbar->createItemAt(-1, ToolbarItemType::Flyout));
  flyout->setUID(stringAttribute(node, u"UID").constPtr());
  // Set whether or not the attributes are present, unlike in readControl, which calls a setter
  // only for an attribute it found.
  flyout->setUseOwnIcon(readFlagAttribute(node, u"UseOwnIcon"));
  flyout->setTargetAlias(stringAttribute(node, u"pTargetAlias").constPtr());
  forEachChild(node, [&](CKvUtXmlNode* child) {
    PdString image;
    if (nameIs(child, "ModifiedRev")) {
      applyRevision(flyout, child);
    } else if (nameIs(child, "FlyoutName")) {
      readNameTriple(child, TRIPLE_SETTER(flyout, FlyoutName));
    } else if (nameIs(child, "Description")) {
      readNameTriple(child, TRIPLE_SETTER(flyout, Description));
    } else if (nameIs(child, "SmallImage")) {
      // An image element whose name can't be read leaves the flyout's image as it was.
      if (readImageName(child, image)) flyout->setSmallImage(image.constPtr());
    } else if (nameIs(child, "LargeImage")) {
      if (readImageName(child, image)) flyout->setLargeImage(image.constPtr());
    }
  });
  keepUnread(node, flyout);
}

void readControl(CKvUtXmlNode* node, CKvToolbar* toolbar) {
  auto* control =
      static_cast<CKvToolbarControl*>(toolbar->createItemAt(-1, ToolbarItemType::Control));
  PdString text;
  if (readStringAttribute(node, u"UID", text)) control->setUID(text.constPtr());
  if (readStringAttribute(node, u"Control", text)) control->setControl(text.constPtr());
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev")) applyRevision(control, child);
  });
  keepUnread(node, control);
}

void readToolbar(CKvUtXmlNode* node, CKvToolbar* toolbar) {
  PdString text;
  // An absent attribute keeps the value the toolbar was created with; the fallback is for a word
  // that is present but unknown.
  if (readStringAttribute(node, u"ToolbarVisible", text))
    toolbar->setVisible(readWord(kVisibleWords, text.view(), 0));
  // "left" stores 4, and a word outside the table stores 1, floating, because the table has no 0.
  if (readStringAttribute(node, u"ToolbarOrient", text))
    toolbar->setToolbarOrient(readWord(kToolbarDockSideWords, text.view(), kFloating));
  if (hasStringAttribute(node, u"xval")) toolbar->setXVal(readIntAttribute(node, u"xval"));
  if (hasStringAttribute(node, u"yval")) toolbar->setYVal(readIntAttribute(node, u"yval"));
  if (hasStringAttribute(node, u"rows")) toolbar->setRows(readIntAttribute(node, u"rows"));
  // Cast once per toolbar rather than once per item. It is null for another implementation, which
  // sends readButtonElement through createItemAt.
  auto* own = dynamic_cast<CToolbarImpl*>(toolbar);
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "Alias")) {
      toolbar->addAlias(child->getText().constPtr());
    } else if (nameIs(child, "ModifiedRev")) {
      applyRevision(toolbar, child);
    } else if (nameIs(child, "Name")) {
      readNameTriple(child, TRIPLE_SETTER(toolbar, Name));
    } else if (nameIs(child, "Description")) {
      readNameTriple(child, TRIPLE_SETTER(toolbar, Description));
    } else if (nameIs(child, "ToolbarButton")) {
      // Buttons, flyouts and controls are appended as they come, so their mixed order in the file
      // becomes the item order.
      readButtonElement(child, toolbar, own);
    } else if (nameIs(child, "ToolbarFlyout")) {
      readFlyout(child, toolbar);
    } else if (nameIs(child, "ToolbarControl")) {
      readControl(child, toolbar);
    }
  });
  keepUnread(node, toolbar);
}

// Button and Separator are our own classes (texts read in place, kept content found without a
// cast) or the interfaces.
template <class Button>
bool writeButton(CKvUtXmlNode* parent, const Button& button, const ToolbarButtonTexts& texts) {
  CKvUtXmlNode* node = parent->addChild(u"ToolbarButton", nullptr);
  // Each step runs only if the one before succeeded, and a false travels up to writeToolbarRoot,
  // which then saves nothing. IsSeparator is written even when 0, since separators share the
  // element name.
  return node && writeFlagAttribute(node, u"IsSeparator", 0) &&
         writeStringAttribute(node, u"UID", texts.uid) && writeModifiedRevOf(node, &button) &&
         writeLocalizedText(node, u"Name", texts.name) && writeMacroRef(node, texts.macroID) &&
         writeKept(node, &button);
}

template <class Separator>
bool writeSeparator(CKvUtXmlNode* parent, const Separator& separator, const PdString& uid) {
  CKvUtXmlNode* node = parent->addChild(u"ToolbarButton", nullptr);
  // The 1 is what readButtonElement tells a separator by. No name or macro is written for it.
  return node && writeFlagAttribute(node, u"IsSeparator", 1) &&
         writeStringAttribute(node, u"UID", uid) && writeModifiedRevOf(node, &separator) &&
         writeKept(node, &separator);
}

bool writeControl(CKvUtXmlNode* parent, const CKvToolbarControl& control) {
  CKvUtXmlNode* node = parent->addChild(u"ToolbarControl", nullptr);
  return node && writeStringAttribute(node, u"Control", control.getControl()) &&
         writeStringAttribute(node, u"UID", control.getUID()) &&
         writeModifiedRevOf(node, &control) && writeKept(node, &control);
}

// Flyouts are the one item kind here that uses images: the list comes down from writeToolbarRoot
// just for the two writeImage calls.
bool writeFlyout(CKvUtXmlNode* parent, const CKvToolbarFlyout& flyout, ImageList* images) {
  CKvUtXmlNode* node = parent->addChild(u"ToolbarFlyout", nullptr);
  return node && writeFlagAttribute(node, u"UseOwnIcon", flyout.getUseOwnIcon()) &&
         writeStringAttribute(node, u"pTargetAlias", flyout.getTargetAlias()) &&
         writeStringAttribute(node, u"UID", flyout.getUID()) && writeModifiedRevOf(node, &flyout) &&
         writeLocalizedText(node, u"FlyoutName", flyout.getFlyoutName(),
                            flyout.getFlyoutNameXlate(), flyout.getFlyoutNameUID()) &&
         writeLocalizedText(node, u"Description", flyout.getDescription(),
                            flyout.getDescriptionXlate(), flyout.getDescriptionUID()) &&
         writeImage(node, u"SmallImage", flyout.getSmallImage(), images) &&
         writeImage(node, u"LargeImage", flyout.getLargeImage(), images) &&
         writeKept(node, &flyout);
}

// Own buttons and separators are recognized by class and their texts are read in place. Other
// items, our own controls and flyouts included, are sorted by getItemType.
bool writeItem(CKvUtXmlNode* parent, CKvToolbarItemBase* item, ImageList* images) {
  if (auto* own = dynamic_cast<const CToolbarButtonImpl*>(item))
    return writeButton(parent, *own, own->texts());
  if (auto* own = dynamic_cast<const CToolbarSeperatorImpl*>(item))
    return writeSeparator(parent, *own, own->texts().uid);
  switch (item->getItemType()) {
    case ToolbarItemType::Button:
      if (auto* button = dynamic_cast<CKvToolbarButton*>(item))
        return writeButton(parent, *button, CToolbarButtonImpl::textsOf(*button));
      // True leaves the item out without failing the part: its type says button, but its class
      // doesn't offer that interface. An unknown type is treated the same way below.
      return true;
    case ToolbarItemType::Separator:
      return writeSeparator(parent, *item, item->getUID());
    case ToolbarItemType::Control:
      if (auto* control = dynamic_cast<CKvToolbarControl*>(item))
        return writeControl(parent, *control);
      return true;
    case ToolbarItemType::Flyout:
      if (auto* flyout = dynamic_cast<CKvToolbarFlyout*>(item))
        return writeFlyout(parent, *flyout, images);
      return true;
    default:
      return true;
  }
}

bool writeToolbar(CKvUtXmlNode* parent, CKvToolbar* toolbar, ImageList* images) {
  CKvUtXmlNode* node = parent->addChild(u"Toolbar", nullptr);
  // node is tested first, so a failed addChild ends the chain before anything is written to it.
  bool ok = node &&
            writeStringAttribute(node, u"ToolbarOrient",
                                 wordOf(kToolbarDockSideWords, toolbar->getToolbarOrient())) &&
            writeStringAttribute(node, u"ToolbarVisible",
                                 wordOf(kVisibleWords, toolbar->isVisible() ? 1 : 0)) &&
            writeIntAttribute(node, u"xval", toolbar->getXVal()) &&
            writeIntAttribute(node, u"yval", toolbar->getYVal()) &&
            writeIntAttribute(node, u"rows", toolbar->getRows()) &&
            writeStringAttribute(node, u"UID", toolbar->getUID()) &&
            writeModifiedRevOf(node, toolbar);
  ok = ok && writeAliases(node, toolbar);
  ok = ok &&
       writeLocalizedText(node, u"Description", toolbar->getDescription(),
                          toolbar->getDescriptionXlate(), toolbar->getDescriptionUID()) &&
       writeLocalizedText(node, u"Name", toolbar->getName(), toolbar->getNameXlate(),
                          toolbar->getNameUID());
  // Testing ok in the loop condition stops at the first item that fails. Null items are passed
  // over.
  for (int32_t i = 0; ok && i < toolbar->getItemCount(); ++i)
    if (CKvToolbarItemBase* item = toolbar->getItemAt(i)) ok = writeItem(node, item, images);
  return ok && writeKept(node, toolbar);
}

}  // namespace

// Shares its array with the reader and writer above, so the words exist once.
const WordTable kToolbarVisibleWords{kVisibleWords};

// Appends to the root: toolbars already there stay, and a UID that occurs twice is not looked for
// here.
void readToolbarRoot(CKvUtXmlNode* node, CKvToolbarRoot* root) {
  forEachChild(node, [&](CKvUtXmlNode* child) {
    PdString uid;
    if (!nameIs(child, "Toolbar")) return;
    // The UID is read before the toolbar is made because createToolbarAt takes it, which is why
    // readToolbar doesn't read it.
    if (!readStringAttribute(child, u"UID", uid))
      return reportWarning("element-skipped", "a \"Toolbar\" without a UID is skipped");
    readToolbar(child, root->createToolbarAt(-1, uid.constPtr()));
  });
  keepUnread(node, root);
}

void readToolbarSection(CKvUtXmlNode* node, CKvCustSection* section) {
  readToolbarRoot(node, section->getMenuGroup()->getToolbarRoot());
}

PartResult writeToolbarRoot(const PdString& path, CKvToolbarRoot* root, ImageList* images) {
  // Kept content alone is enough for a part, so a root without toolbars but with such content
  // still goes on to the save. With neither, path is not used at all.
  if (root->getToolbarCount() == 0 && !extraContentOf(root)) return PartResult::Nothing;
  PartDocument doc(u"ToolbarRoot");
  if (!doc.root()) return PartResult::Failed;
  // path is used only by the save at the end, so a toolbar that fails returns before any file is
  // written.
  for (int32_t i = 0; i < root->getToolbarCount(); ++i)
    if (CKvToolbar* toolbar = root->getToolbarAt(i))
      if (!writeToolbar(doc.root(), toolbar, images)) return PartResult::Failed;
  if (!writeKept(doc.root(), root)) return PartResult::Failed;
  return doc.save(path);
}

PartResult writeToolbarPart(const PdString& path, CKvCustSection* section, ImageList* images) {
  return writeToolbarRoot(path, section->getMenuGroup()->getToolbarRoot(), images);
}

}  // namespace cuikit
