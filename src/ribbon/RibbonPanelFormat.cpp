#include "RibbonPanelFormat.h"

#include "../json/JsonRead.h"
namespace cuikit {

const Word kRibbonPanelResizeStyleWords[3] = {
    {u"Default", 0}, {u"NoCollapse", 1}, {u"CollapseLast", 2}};

namespace {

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
}

bool writeLauncher(CKvUtXmlNode* parent, CKvRibbonDialogBoxLauncher* launcher) {
  if (launcher->getCommandID().isEmpty()) return true;
  CKvUtXmlNode* node = parent->addChild(u"DialogBoxLauncher", nullptr);
  return node && writeStringAttribute(node, u"UID", launcher->getUID()) &&
         writeStringAttribute(node, u"CommandID", launcher->getCommandID()) &&
         writeStringAttribute(node, u"CommandType",
                              wordOf(kRibbonCommandTypeWords, launcher->getCommandType())) &&
         writeStringAttribute(node, u"KeyTip", launcher->getKeyTip()) &&
         writeModifiedRevOf(node, launcher);
}

}  // namespace

void readRibbonPanelSource(CKvUtXmlNode* node, CKvRibbonPanelSourceCollection* panels) {
  PdString text;
  if (!readStringAttribute(node, u"UID", text)) return;
  CKvRibbonPanelSource* panel = panels->createPanelSourceAt(-1, text.constPtr());
  if (readStringAttribute(node, u"Text", text)) panel->setText(text.constPtr());
  if (readStringAttribute(node, u"HiddenInEditor", text)) panel->setHiddenInEditor(flagOf(text));
  if (readStringAttribute(node, u"KeyTip", text)) panel->setKeyTip(text.constPtr());
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev")) {
      applyRevision(panel, child);
    } else if (nameIs(child, "Alias")) {
      panel->addAlias(child->getText().constPtr());
    } else if (nameIs(child, "Name")) {
      readNameTriple(child, TRIPLE_SETTER(panel, Name));
    } else if (nameIs(child, "RibbonRow")) {
      if (CKvRibbonItem* row = panel->createItemAt(-1, RibbonItemType::Row))
        readRibbonRow(child, static_cast<CKvRibbonRow*>(row));
    } else if (nameIs(child, "RibbonPanelBreak")) {
      if (CKvRibbonItem* item = panel->createItemAt(-1, RibbonItemType::PanelBreak))
        readRibbonPanelBreak(child, item);
    } else if (nameIs(child, "DialogBoxLauncher")) {
      readLauncher(child, panel->getDialogBoxLauncher());
    }
  });
}

void readRibbonPanelSourceReference(CKvUtXmlNode* node, CKvRibbonTabSource* tab) {
  CKvRibbonPanelSourceReference* reference = tab->createPanelReferenceAt(-1);
  PdString text;
  if (readStringAttribute(node, u"UID", text)) reference->setUID(text.constPtr());
  if (readStringAttribute(node, u"PanelId", text)) reference->setPanelId(text.constPtr());
  if (readStringAttribute(node, u"ResizeStyle", text))
    reference->setResizeStyle(readWordOrFirst(kRibbonPanelResizeStyleWords, text.view()));
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev")) applyRevision(reference, child);
  });
}

bool writeRibbonPanelSource(CKvUtXmlNode* parent, CKvRibbonPanelSource* panel) {
  CKvUtXmlNode* node = parent->addChild(u"RibbonPanelSource", nullptr);
  bool ok = node && writeStringAttribute(node, u"UID", panel->getUID()) &&
            writeStringAttribute(node, u"Text", panel->getText()) &&
            writeFlagAttribute(node, u"HiddenInEditor", panel->getHiddenInEditor()) &&
            writeStringAttribute(node, u"KeyTip", panel->getKeyTip()) &&
            writeModifiedRevOf(node, panel) &&
            writeLocalizedText(node, u"Name", panel->getName(), panel->getNameXlate(),
                               panel->getNameUID()) &&
            writeLauncher(node, panel->getDialogBoxLauncher());
  ok = ok && writeAliases(node, panel);
  for (int32_t i = 0; ok && i < panel->getItemCount(); ++i)
    ok = writeRibbonItem(node, panel->getItemAt(i));
  return ok;
}

bool writeRibbonPanelSourceReference(CKvUtXmlNode* parent,
                                     CKvRibbonPanelSourceReference* reference) {
  CKvUtXmlNode* node = parent->addChild(u"RibbonPanelSourceReference", nullptr);
  return node && writeStringAttribute(node, u"UID", reference->getUID()) &&
         writeStringAttribute(node, u"PanelId", reference->getPanelId()) &&
         writeStringAttribute(node, u"ResizeStyle",
                              wordOf(kRibbonPanelResizeStyleWords, reference->getResizeStyle())) &&
         writeModifiedRevOf(node, reference);
}

Json dumpRibbonPanelSource(CKvRibbonPanelSource* panel) {
  CKvRibbonDialogBoxLauncher* launcher = panel->getDialogBoxLauncher();
  return Json{
      {"uid", jsonText(panel->getUID())},
      {"text", jsonText(panel->getText())},
      {"hiddenInEditor", panel->getHiddenInEditor()},
      {"keyTip", jsonText(panel->getKeyTip())},
      {"modifiedRev", jsonRevisionOf(panel)},
      {"name", jsonTriple(panel->getName(), panel->getNameXlate(), panel->getNameUID())},
      {"aliases", jsonAliasesOf(panel)},
      {"items", dumpRibbonItems(panel)},
      {"dialogBoxLauncher", Json{{"uid", jsonText(launcher->getUID())},
                                 {"commandType", launcher->getCommandType()},
                                 {"commandID", jsonText(launcher->getCommandID())},
                                 {"keyTip", jsonText(launcher->getKeyTip())},
                                 {"modifiedRev", jsonRevisionOf(launcher)}}},
  };
}

Json dumpRibbonPanelSourceReference(CKvRibbonPanelSourceReference* reference) {
  return Json{{"uid", jsonText(reference->getUID())},
              {"panelId", jsonText(reference->getPanelId())},
              {"resizeStyle", reference->getResizeStyle()},
              {"modifiedRev", jsonRevisionOf(reference)}};
}

}  // namespace cuikit

namespace cuikit {

void buildRibbonPanelSource(BuildObject& p, CKvRibbonPanelSourceCollection* panels) {
  PdString uid;
  if (!p.requiredText("uid", uid)) return;
  CKvRibbonPanelSource* panel = panels->createPanelSourceAt(-1, uid.constPtr());
  if (!panel) return p.error("uid", "the panel cannot be created");
  p.text("text", SETTER(panel, Text));
  p.integer("hiddenInEditor", SETTER(panel, HiddenInEditor));
  p.text("keyTip", SETTER(panel, KeyTip));
  p.modifiedRev(panel);
  p.triple("name", TRIPLE_SETTER(panel, Name));
  p.texts("aliases", ADDER(panel, Alias));
  static const RibbonKinds kPanelKinds{
      "rows and panel breaks", 1u << RibbonItemType::Row | 1u << RibbonItemType::PanelBreak};
  buildRibbonItems(p, "items", panel, &kPanelKinds);
  CKvRibbonDialogBoxLauncher* launcher = panel->getDialogBoxLauncher();
  p.object("dialogBoxLauncher", [&](BuildObject& l) {
    l.text("uid", SETTER(launcher, UID));
    buildRibbonCommand(l, launcher);
    l.text("keyTip", SETTER(launcher, KeyTip));
    l.modifiedRev(launcher);
  });
}

void buildRibbonPanelSourceReference(BuildObject& r, CKvRibbonTabSource* tab) {
  CKvRibbonPanelSourceReference* reference = tab->createPanelReferenceAt(-1);
  r.text("uid", SETTER(reference, UID));
  r.text("panelId", SETTER(reference, PanelId));
  r.word("resizeStyle", kRibbonPanelResizeStyleWords, SETTER(reference, ResizeStyle));
  r.modifiedRev(reference);
}

}  // namespace cuikit
