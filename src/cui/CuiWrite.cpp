#include "CuiWrite.h"

#include <utility>

#include "../host/XmlFilerInternal.h"
#include "../section/CustSection.h"

namespace cuikit {

namespace {
constexpr const char16_t* kWarning =
    u"\nWarning! Do not edit the contents of this file.\n"
    u"If you attempt to edit this file using an XML editor, you could lose\n"
    u"customization and migration functionality. If you need to change\n"
    u"information in the customization file, use the Customize User Interface\n"
    u"dialog in the product.\n"
    u"To access the Customize User Interface dialog, click the Tools menu,\n"
    u"Customization panel, User Interface button, or enter CUI on the command line.\n";
}  // namespace

PartDocument::PartDocument(const PdChar* rootName)
    : m_filer(CKvUtXmlFiler::createInstance()), m_root(nullptr) {
  if (!m_filer) return;
  m_filer->setDeclaration(u"xml", u"version='1.0'");
  m_filer->addComment(kWarning);
  m_root = m_filer->createRootNode(rootName, nullptr);
  if (!m_root) return;
  writeStringAttribute(m_root, u"xmlns:xsi", u"http://www.w3.org/2001/XMLSchema-instance");
  writeStringAttribute(m_root, u"xmlns:xsd", u"http://www.w3.org/2001/XMLSchema");
}

PartDocument::~PartDocument() { CKvUtXmlFiler::destroyInstance(m_filer); }

namespace {
thread_local PartCapture* t_capture = nullptr;
}  // namespace

PartCapture::PartCapture() : m_outer(t_capture) { t_capture = this; }
PartCapture::~PartCapture() {
  CKvUtXmlFiler::destroyInstance(m_filer);
  t_capture = m_outer;
}
CKvUtXmlFiler* PartCapture::take() { return std::exchange(m_filer, nullptr); }
void PartCapture::keep(CKvUtXmlFiler* filer) {
  CKvUtXmlFiler::destroyInstance(m_filer);
  m_filer = filer;
}

PartResult PartDocument::save(const PdString& path) {
  if (!m_filer || !m_root) return PartResult::Failed;
  if (t_capture) {
    t_capture->keep(std::exchange(m_filer, nullptr));
    return PartResult::Written;
  }
  return m_filer->save(path.constPtr()) ? PartResult::Written : PartResult::Failed;
}

bool writeStringAttribute(CKvUtXmlNode* node, const PdChar* name, const PdString& text) {
  return writeAttributeText(node, name, text.view());
}

bool writeAttributeText(CKvUtXmlNode* node, const PdChar* name, Text text) {
  if (!node) return false;
  if (NodeAccess set = setAttributeTextOf(node, name, text); set != NodeAccess::Foreign)
    return set == NodeAccess::Yes;
  return node->setAttribute(name, PdVariant(PdString(text)));
}

bool writeIntAttribute(CKvUtXmlNode* node, const PdChar* name, int32_t value) {
  return node && node->setAttribute(name, PdVariant(value));
}

bool writeFlagAttribute(CKvUtXmlNode* node, const PdChar* name, int32_t flag) {
  if (!node) return false;
  const char16_t* word = flag ? u"true" : u"false";
  if (NodeAccess set = setAttributeTextOf(node, name, word); set != NodeAccess::Foreign)
    return set == NodeAccess::Yes;
  return writeStringAttribute(node, name, word);
}

bool writeText(CKvUtXmlNode* node, Text text) {
  if (text.empty()) return true;
  if (!node) return false;
  if (NodeAccess set = setTextOf(node, text); set != NodeAccess::Foreign)
    return set == NodeAccess::Yes;
  return node->setText(PdVariant(PdString(text)));
}

namespace {
bool writeStamp(CKvUtXmlNode* node, const PdChar* element, int32_t major, int32_t minor,
                int32_t user) {
  CKvUtXmlNode* child = node ? node->addChild(element, nullptr) : nullptr;
  return child && writeIntAttribute(child, u"MajorVersion", major) &&
         writeIntAttribute(child, u"MinorVersion", minor) &&
         writeIntAttribute(child, u"UserVersion", user);
}
}  // namespace

bool writeRevision(CKvUtXmlNode* node, int32_t major, int32_t minor, int32_t user) {
  return writeStamp(node, u"Revision", major, minor, user);
}

bool writeModifiedRev(CKvUtXmlNode* node, int32_t major, int32_t minor, int32_t user) {
  return writeStamp(node, u"ModifiedRev", major, minor, user);
}

bool writeLocalizedText(CKvUtXmlNode* node, const PdChar* element, Text text, int32_t xlate,
                        Text uid) {
  if (text.empty() && uid.empty()) return true;
  CKvUtXmlNode* child = node ? node->addChild(element, nullptr) : nullptr;
  return child && writeFlagAttribute(child, u"xlate", xlate) &&
         writeAttributeText(child, u"UID", uid) && writeText(child, text);
}

bool writeKeyCombo(CKvUtXmlNode* node, const PdString& keys, const PdString& character,
                   bool isVirtual) {
  CKvUtXmlNode* combo = node ? node->addChild(u"KeyCombo", nullptr) : nullptr;
  return combo && writeStringAttribute(combo, u"accKeys", keys) &&
         writeStringAttribute(combo, isVirtual ? u"VirtualChar" : u"AccelChar", character) &&
         writeFlagAttribute(combo, u"bUseVirtual", isVirtual);
}

bool writeImage(CKvUtXmlNode* node, const PdChar* element, Text name, ImageList* images) {
  if (name.empty()) return true;
  CKvUtXmlNode* child = node ? node->addChild(element, nullptr) : nullptr;
  if (!child || !writeAttributeText(child, u"Name", name)) return false;
  if (images) images->push_back(PdString(name));
  return true;
}

bool writeMacroRef(CKvUtXmlNode* node, const PdString& uid) {
  CKvUtXmlNode* item = node ? node->addChild(u"MenuItem", nullptr) : nullptr;
  CKvUtXmlNode* ref = item ? item->addChild(u"MacroRef", nullptr) : nullptr;
  return ref && writeStringAttribute(ref, u"MenuMacroID", uid);
}

PartResult writeHeaderPart(const PdString& path, CKvCustSection* section, ImageList*) {
  PartDocument doc(u"CustSection");
  CKvUtXmlNode* root = doc.root();
  if (!root) return PartResult::Failed;
  CKvUtXmlNode* version = root->addChild(u"FileVersion", nullptr);
  bool ok =
      writeIntAttribute(version, u"MajorVersion", section->getFileMajorVersion()) &&
      writeIntAttribute(version, u"MinorVersion", section->getFileMinorVersion()) &&
      writeIntAttribute(version, u"IncrementalVersion", section->getFileIncrementalVersion()) &&
      writeIntAttribute(version, u"UserVersion", section->getFileUserVersion());
  CKvUtXmlNode* header = root->addChild(u"Header", nullptr);
  if (!ok || !header) return PartResult::Failed;
  if (section->getContentSourceCount() > 0) {
    CKvUtXmlNode* refs = header->addChild(u"FileReferences", nullptr);
    CKvUtXmlNode* tips = refs ? refs->addChild(u"ToolTipFileReferences", nullptr) : nullptr;
    CKvUtXmlNode* sources = tips ? tips->addChild(u"ContentSources", nullptr) : nullptr;
    if (!sources) return PartResult::Failed;
    for (int32_t i = 0; i < section->getContentSourceCount(); ++i)
      if (!writeText(sources->addChild(u"ContentSource", nullptr), section->getContentSourceAt(i)))
        return PartResult::Failed;
  }
  CKvUtXmlNode* common = header->addChild(u"CommonConfiguration", nullptr);
  CKvUtXmlNode* items = common ? common->addChild(u"CommonItems", nullptr) : nullptr;
  if (!items || !writeModifiedRevOf(items, section)) return PartResult::Failed;
  for (int32_t i = 0; i < section->getPartialFileCount(); ++i)
    if (!writeText(items->addChild(u"PartialMenuFile", nullptr), section->getPartialFileNameAt(i)))
      return PartResult::Failed;
  if (!writeKept(root, section)) return PartResult::Failed;
  return doc.save(path);
}

}  // namespace cuikit
