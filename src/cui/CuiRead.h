// Reading CUI documents and parts: the loaders, the attribute rules every reader uses and
// the common element readers.
#pragma once

#include "../host/XmlFiler.h"
#include "../host/XmlFilerInternal.h"
#include "../macros/Element.h"

class CKvCustSection;

class CKvDataLoader {
 public:
  virtual ~CKvDataLoader() = default;
  virtual bool load(const PdChar* path, CKvCustSection* section) = 0;
};

namespace cuikit {
// Where a CUI loader puts the roots no family reads, each as a part of its own: clear() when a
// load starts, then keep(part name, the root as a document) for each. The caller decides where
// they go (a package keeps them as entries).
class KeptRootSink {
 public:
  virtual ~KeptRootSink() = default;
  virtual void clear() = 0;
  virtual void keep(std::string partName, std::string bytes) = 0;
};
}  // namespace cuikit

// Reads a single CUI document; the package loader reads its parts with the same walk.
class CKvCUILoader : public CKvDataLoader {
 public:
  CKvCUILoader() = default;
  // Roots of "MenuRoot" that no family reads go to `kept`, each as a part of its own.
  explicit CKvCUILoader(cuikit::KeptRootSink* kept) : m_kept(kept) {}
  bool load(const PdChar* path, CKvCustSection* section) override;
  virtual bool readRoot(CKvUtXmlNode* node);
  virtual bool readHeader(CKvUtXmlNode* node);
  virtual bool readMenuGroup(CKvUtXmlNode* node);
  // The section the read operations fill (load sets it).
  void attach(CKvCustSection* section) { m_section = section; }

 protected:
  CKvCustSection* m_section = nullptr;

 private:
  void keepUnknownRoot(CKvUtXmlNode* node);
  cuikit::KeptRootSink* m_kept = nullptr;
};

// A ".TDT" file loads as an empty model.
class CKvTDTLoader : public CKvDataLoader {
 public:
  bool load(const PdChar*, CKvCustSection*) override { return true; }
};

namespace cuikit {

// How a family joins the readers: its element (or part root) into the section's model.
using SectionReader = void (*)(CKvUtXmlNode* node, CKvCustSection* section);

// Element name, ignoring case.
bool nameIs(CKvUtXmlNode* node, std::string_view name);

// An element's name taken once, for a reader that tests it against a list of names.
class NodeName {
 public:
  explicit NodeName(CKvUtXmlNode* node);
  explicit NodeName(ElementView node);
  // As nameIs. Names are compared ignoring ASCII case only, so one of another length never
  // matches: a reader's list of names is mostly told apart by the length.
  bool is(std::string_view name) const {
    return m_size == name.size() && (!m_size || m_first == asciiLower(name[0])) && matches(name);
  }

 private:
  bool matches(std::string_view name) const;

  const char* m_stored = nullptr;  // the filer's own node's
  std::string m_foreign;           // another implementation's node's
  bool m_isForeign = false;
  size_t m_size = 0;
  char m_first = 0;  // the first letter, lower case
};

// Empties `out`, then fills it and answers true only when the attribute is present as text.
bool readStringAttribute(CKvUtXmlNode* node, const PdChar* name, PdString& out);
bool hasStringAttribute(CKvUtXmlNode* node, const PdChar* name);
// The leading integer of the text; absent gives 0.
int32_t readIntAttribute(CKvUtXmlNode* node, const PdChar* name);
// 1 when the text equals "true" ignoring case, else 0.
int32_t readFlagAttribute(CKvUtXmlNode* node, const PdChar* name);
inline int32_t flagOf(const PdString& text) { return equalsIgnoringCase(text.view(), u"true"); }

// "MajorVersion", "MinorVersion", "UserVersion" of a "Revision" or "ModifiedRev" element.
Revision readRevision(CKvUtXmlNode* node);

// A few attributes of one element (ASCII names, at most eight) found in one pass over its
// attributes; each is then taken as the readers of one attribute above take it.
class AttributeValues {
 public:
  AttributeValues(CKvUtXmlNode* node, std::span<const char* const> names);
  // The same on a light view, whose reader learns in `read` which of the element's attributes it
  // asked for (as unreadContentOf takes them); the filer's node records that itself.
  AttributeValues(ElementView node, std::span<const char* const> names, uint64_t& read);
  AttributeValues(CKvUtXmlNode* node, std::span<const char* const> names, uint64_t&)
      : AttributeValues(node, names) {}
  bool has(size_t i) const;
  bool text(size_t i, PdString& out) const;          // readStringAttribute
  bool append(size_t i, std::u16string& out) const;  // appendAttribute
  PdString text(size_t i) const;                     // stringAttribute
  int32_t integer(size_t i) const;                   // readIntAttribute
  int32_t flag(size_t i) const;                      // readFlagAttribute

 private:
  static constexpr size_t kMost = 8;
  CKvUtXmlNode* m_node;
  std::span<const char* const> m_names;
  NodeAccess m_got = NodeAccess::No;
  const char* m_values[kMost] = {};
};
// The names of a reader that asks AttributeValues for the "UID" alone.
inline constexpr const char* kUidAttribute[] = {"UID"};

// The same readings on a light view of an element (a reader that marks it read as a whole).
bool readStringAttribute(ElementView node, const PdChar* name, PdString& out);
int32_t readFlagAttribute(ElementView node, const PdChar* name);
Revision readRevision(ElementView node);
inline PdString elementText(CKvUtXmlNode* node) { return node->getText(); }
inline PdString elementText(ElementView node) { return node.text(); }
// The element's text, or an attribute's value (false when absent), appended to a text.
inline void appendText(CKvUtXmlNode* node, std::u16string& out) { out += node->getText().view(); }
inline void appendText(ElementView node, std::u16string& out) { node.appendText(out); }
bool appendAttribute(CKvUtXmlNode* node, const PdChar* name, std::u16string& out);
bool appendAttribute(ElementView node, const PdChar* name, std::u16string& out);
template <class F>
void forEachChild(ElementView node, F f) {
  for (ElementView child = node.firstChild(); child; child = child.nextSibling()) f(child);
}
template <class Node>
PdString stringAttribute(Node node, const PdChar* name) {
  PdString out;
  readStringAttribute(node, name, out);
  return out;
}
bool readMacroRef(ElementView menuItem, PdString& uid);
// A "ModifiedRev" element into any element with the three version setters.
template <class T, class Node>
void applyRevision(T* element, Node modifiedRev) {
  Revision rev = readRevision(modifiedRev);
  element->setMajorVersion(rev.major);
  element->setMinorVersion(rev.minor);
  element->setUserVersion(rev.user);
}

// A name triple element as a reader hands it over: its text, "xlate" (absent gives 0) and
// "UID", read in that order.
template <class Node>
NameTriple readTriple(Node node) {
  return {elementText(node), readFlagAttribute(node, u"xlate"), stringAttribute(node, u"UID")};
}

// A triple through a family's three setters, text first.
template <class SetText, class SetXlate, class SetUID>
void applyTriple(const NameTriple& triple, SetText setText, SetXlate setXlate, SetUID setUID) {
  setText(triple.text.constPtr());
  setXlate(triple.xlate);
  setUID(triple.uid.constPtr());
}

// A name triple element through the family's three setters.
template <class SetText, class SetXlate, class SetUID>
void readNameTriple(CKvUtXmlNode* node, SetText setText, SetXlate setXlate, SetUID setUID) {
  applyTriple(readTriple(node), setText, setXlate, setUID);
}

// The "MenuMacroID" of the first "MacroRef" in a "MenuItem"; false when there is none.
bool readMacroRef(CKvUtXmlNode* menuItem, PdString& uid);
// The macro an element names by a "MenuMacroID" attribute of its own, as generator scripts
// write it in place of the "MenuItem" child; false when there is none.
bool readMacroIdAttribute(CKvUtXmlNode* element, PdString& uid);
// The image name of a "SmallImage" or "LargeImage": its "Name", or else its trimmed text (the
// form generator scripts write); false when it has neither.
bool readImageName(CKvUtXmlNode* image, PdString& name);

// Keeps with the element what of its node the reader did not look at (XmlFilerInternal.h's
// unreadContentOf); each reader calls it once it has read the node, nested elements included.
// keepUnreadBy takes the content from `unread` (one of the filer's unreadContentOf forms), for
// a reader that walked the node through light views.
template <class Element, class Unread>
void keepUnreadBy(Element* element, Unread unread) {
  auto* holder = dynamic_cast<WithExtraContent*>(element);
  if (!holder) return;
  ExtraContent content;
  if (unread(content) == NodeAccess::Yes) holder->setExtraContent(&content);
}
template <class Element>
void keepUnread(CKvUtXmlNode* node, Element* element) {
  keepUnreadBy(element, [&](ExtraContent& content) { return unreadContentOf(node, content); });
}
// keepUnread for a reader written for both the filer's node, which records what was read, and
// a light view, whose reader says which attributes it asked for and names the children it read.
template <class Element>
void keepUnreadOf(CKvUtXmlNode* node, uint64_t, ReadChildren, Element* element) {
  keepUnread(node, element);
}
template <class Element>
void keepUnreadOf(ElementView node, uint64_t readAttributes, ReadChildren readChildren,
                  Element* element) {
  keepUnreadBy(element, [&](ExtraContent& content) {
    return unreadContentOf(node, readAttributes, readChildren, content);
  });
}
// A root's reader: read(child) for each child of the node, through light views when `views`
// allows and the node is the filer's own (the element then keeps every child but those named
// in `readChildren`), else through the node interface (keepUnread). `read` takes either.
template <class Element, class Read>
void readChildrenOf(CKvUtXmlNode* node, bool views, ReadChildren readChildren, Element* element,
                    Read read) {
  if (ElementView view = views ? ElementView::of(node) : ElementView()) {
    forEachChild(view, read);
    keepUnreadBy(element, [&](ExtraContent& content) {
      return unreadContentOf(node, readChildren, content);
    });
    return;
  }
  forEachChild(node, read);
  keepUnread(node, element);
}

// Setters named after a field, for readers that hand a value on: SETTER(obj, Name) is
// obj->setName(v); TRIPLE_SETTER gives the three setters of a name triple.
#define SETTER(obj, Name) [&](auto v) { return obj->set##Name(v); }
#define TRIPLE_SETTER(obj, Name) SETTER(obj, Name), SETTER(obj, Name##Xlate), SETTER(obj, Name##UID)

// Calls f for each child element in document order.
template <class F>
void forEachChild(CKvUtXmlNode* node, F f) {
  int32_t count = node->getChildCount();
  for (int32_t i = 0; i < count; ++i)
    if (CKvUtXmlNode* child = node->getChild(i)) f(child);
}

// Loads a document with its own filer, read once (a reader may free what it is done with);
// destroys the filer at the end of the scope.
class LoadedDocument {
 public:
  explicit LoadedDocument(const PdChar* path, bool keepWhitespaceText = true);
  // The document from bytes already read.
  LoadedDocument(std::string bytes, bool keepWhitespaceText);
  ~LoadedDocument();
  LoadedDocument(const LoadedDocument&) = delete;
  LoadedDocument& operator=(const LoadedDocument&) = delete;
  // Null when the file did not parse or has no root element.
  CKvUtXmlNode* root() const { return m_root; }
  // Why there is no root, when there were bytes to parse.
  const std::optional<XmlParseError>& parseError() const { return m_error; }

 private:
  CKvUtXmlFiler* m_filer;
  CKvUtXmlNode* m_root = nullptr;
  std::optional<XmlParseError> m_error;
};

// Records that a document did not parse: kind, the XML library's words placed in the original
// bytes (the parse changes the bytes it works on), and what became of the document.
void reportXmlError(const char* kind, const XmlParseError& error, std::string_view original,
                    std::string_view outcome);

}  // namespace cuikit
