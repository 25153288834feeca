// Writing parts: the document frame every part shares and the common element writers.
#pragma once

#include "../host/XmlFiler.h"
#include "../macros/Element.h"

namespace cuikit {

// What a part writer did. "Nothing" leaves the part out of a package; "Failed" fails the save.
enum class PartResult { Written, Nothing, Failed };

// Names handed over by writeImage while a package is written; null when nobody collects.
using ImageList = PdStringArray;

// How a family joins the package writer: its part from the section's model.
using SectionWriter = PartResult (*)(const PdString& path, CKvCustSection* section,
                                     ImageList* images);

// While one lives on this thread, a part document's save hands its document over instead of
// writing the file it names: the package writer makes the part's bytes from it in memory.
class PartCapture {
 public:
  PartCapture();
  ~PartCapture();  // destroys a document not taken
  PartCapture(const PartCapture&) = delete;
  PartCapture& operator=(const PartCapture&) = delete;
  // The document handed over, now the caller's (CKvUtXmlFiler::destroyInstance); null when none
  // was.
  CKvUtXmlFiler* take();
  void keep(CKvUtXmlFiler* filer);

 private:
  PartCapture* m_outer;
  CKvUtXmlFiler* m_filer = nullptr;
};

// Declaration, warning comment and root element with the schema namespace declarations.
class PartDocument {
 public:
  explicit PartDocument(const PdChar* rootName);
  ~PartDocument();
  PartDocument(const PartDocument&) = delete;
  PartDocument& operator=(const PartDocument&) = delete;
  CKvUtXmlNode* root() const { return m_root; }
  PartResult save(const PdString& path);

 private:
  CKvUtXmlFiler* m_filer;
  CKvUtXmlNode* m_root;
};

bool writeStringAttribute(CKvUtXmlNode* node, const PdChar* name, const PdString& text);
bool writeAttributeText(CKvUtXmlNode* node, const PdChar* name, Text text);
bool writeIntAttribute(CKvUtXmlNode* node, const PdChar* name, int32_t value);
// "true" or "false".
bool writeFlagAttribute(CKvUtXmlNode* node, const PdChar* name, int32_t flag);
// Empty text writes nothing and succeeds.
bool writeText(CKvUtXmlNode* node, Text text);
inline bool writeText(CKvUtXmlNode* node, const PdString& text) {
  return writeText(node, text.view());
}
bool writeRevision(CKvUtXmlNode* node, int32_t major, int32_t minor, int32_t user);
bool writeModifiedRev(CKvUtXmlNode* node, int32_t major, int32_t minor, int32_t user);
// The "ModifiedRev" of any element with the three version getters.
template <class T>
bool writeModifiedRevOf(CKvUtXmlNode* node, const T* element) {
  return writeModifiedRev(node, element->getMajorVersion(), element->getMinorVersion(),
                          element->getUserVersion());
}
// One "Alias" element per alias, the alias as its text.
template <class T>
bool writeAliases(CKvUtXmlNode* node, T* element) {
  for (int32_t i = 0; i < element->getAliasCount(); ++i) {
    CKvUtXmlNode* alias = node->addChild(u"Alias", nullptr);
    if (!alias || !writeText(alias, element->getAliasAt(i))) return false;
  }
  return true;
}
// Nothing when text and UID are both empty; else the element with "xlate", "UID" and the text.
bool writeLocalizedText(CKvUtXmlNode* node, const PdChar* element, Text text, int32_t xlate,
                        Text uid);
inline bool writeLocalizedText(CKvUtXmlNode* node, const PdChar* element, const PdString& text,
                               int32_t xlate, const PdString& uid) {
  return writeLocalizedText(node, element, text.view(), xlate, uid.view());
}
bool writeKeyCombo(CKvUtXmlNode* node, const PdString& keys, const PdString& character,
                   bool isVirtual);
// Nothing when the name is empty; else the element with "Name", and the name is collected.
bool writeImage(CKvUtXmlNode* node, const PdChar* element, Text name, ImageList* images);
inline bool writeImage(CKvUtXmlNode* node, const PdChar* element, const PdString& name,
                       ImageList* images) {
  return writeImage(node, element, name.view(), images);
}
// What the element keeps that the model does not read, after what the writer wrote into its
// node; each writer calls it last for the element's node.
template <class Element>
bool writeKept(CKvUtXmlNode* node, const Element* element) {
  const ExtraContent* content = extraContentOf(element);
  return !content || !node || appendUnreadContent(node, *content) != NodeAccess::No;
}
// "MenuItem" holding "MacroRef" with "MenuMacroID", also when the UID is empty.
bool writeMacroRef(CKvUtXmlNode* node, const PdString& uid);

}  // namespace cuikit

class CKvCustSection;

namespace cuikit {
// "Header.cui": file version, content sources, header revision and partial files.
PartResult writeHeaderPart(const PdString& path, CKvCustSection* section, ImageList* images);
}  // namespace cuikit
