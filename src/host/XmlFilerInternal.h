// Direct paths into the filer's own nodes for the part readers and writers: the same results
// as the node interface, without the variant and the text copies on the way. Each answers
// Foreign for a node of another implementation; the caller then goes through the interface.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "XmlFiler.h"

namespace pugi {
struct xml_node_struct;
}

namespace cuikit {

enum class NodeAccess { No, Yes, Foreign };

// load from bytes already in memory instead of a file; false for another implementation's filer.
bool loadFilerBytes(CKvUtXmlFiler* filer, std::string bytes);
// save into memory instead of a file, the same bytes; false for another implementation's filer
// or when memory runs out.
bool saveFilerBytes(CKvUtXmlFiler* filer, std::string& out);
// One of the filer's elements as a document of its own, with declaration; empty for any other
// node.
std::string elementDocument(CKvUtXmlNode* node);
// Why the filer's latest load did not parse: the XML library's words and the byte offset where
// it stopped. None when it parsed or when there were no bytes to parse (a file not read).
struct XmlParseError {
  std::string description;
  size_t offset = 0;
};
std::optional<XmlParseError> parseErrorOf(CKvUtXmlFiler* filer);
// The 1-based line and column (counted in characters) of a byte offset into UTF-8 text; a line
// ends at a line feed, a carriage return or both.
struct TextPlace {
  int32_t line = 0;
  int32_t column = 0;
};
TextPlace placeOfOffset(std::string_view text, size_t offset);

// While it lives, the XML library's blocks taken on this thread count against `bytes`, and one
// past them is refused: a parse then fails as out of memory instead of taking the machine's.
class XmlMemoryBudget {
 public:
  explicit XmlMemoryBudget(uint64_t bytes);
  ~XmlMemoryBudget();
  XmlMemoryBudget(const XmlMemoryBudget&) = delete;
  XmlMemoryBudget& operator=(const XmlMemoryBudget&) = delete;

 private:
  void* m_state = nullptr;
  void* m_outer = nullptr;
};

// The stored UTF-8 name of one of the filer's nodes; null for any other node.
const char* storedNameOf(CKvUtXmlNode* node);
// getAttribute as text: Yes with the value in `out`, No when absent (`out` untouched).
NodeAccess attributeTextOf(CKvUtXmlNode* node, const PdChar* name, PdString& out);
// getAttribute as the stored UTF-8 value, valid while the node is unchanged.
NodeAccess attributeUtf8Of(CKvUtXmlNode* node, const PdChar* name, const char*& out);
// attributeUtf8Of of several names (UTF-8) at once, each value null when absent: one pass over the
// attributes for a reader that takes a few of them.
NodeAccess attributesUtf8Of(CKvUtXmlNode* node, std::span<const char* const> names,
                            const char** out);
// setAttribute with a text value.
NodeAccess setAttributeTextOf(CKvUtXmlNode* node, const PdChar* name, std::u16string_view text);
// setAttribute under an ASCII name with a UTF-8 value, for a writer that holds its texts as
// bytes: printable ASCII goes as it is, any other value by the rules of a text value.
NodeAccess setAttributeUtf8Of(CKvUtXmlNode* node, const char* name, std::string_view value);
// What of an element its reader never looked at: the attributes it did not ask for and the
// child elements whose text, attributes and children it never read, each as the XML text of
// the element, all in document order (namespace declarations left out). Names and values are
// UTF-8. No when there is none.
struct UnreadContent {
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<std::string> elements;
  bool empty() const { return attributes.empty() && elements.empty(); }
  bool operator==(const UnreadContent&) const = default;
};
NodeAccess unreadContentOf(CKvUtXmlNode* node, UnreadContent& out);
class ElementView;
// unreadContentOf for a reader that walked the element's children through light views: the
// attributes it did not ask for as above, and every child element but those of the names in
// `readChildren` (ignoring ASCII case, as nameIs), which it read. Foreign for another
// implementation's node.
using ReadChildren = std::initializer_list<std::string_view>;
NodeAccess unreadContentOf(CKvUtXmlNode* node, ReadChildren readChildren, UnreadContent& out);
// The same for a light view, whose reader names the attributes it asked for by their positions
// (bit k the k-th; from the 64th on every one counts as asked for, as on the filer's nodes).
NodeAccess unreadContentOf(ElementView element, uint64_t readAttributes, ReadChildren readChildren,
                           UnreadContent& out);
// Marks the filer's document as read once: nothing looks at it after its reader, so the reader
// may free what it is done with (releaseChildren). No effect on another implementation's filer.
void markReadOnce(CKvUtXmlFiler* filer);
// Frees an element's children once its reader has taken what it wants of them and kept what it
// did not (unreadContentOf): their XML, and the wrappers made since the element's children
// were wrapped, which must all be wrappers of its descendants. The element stays, read and
// without children; every node below it is gone. Only on a document read once.
void releaseChildren(CKvUtXmlNode* node);
// Counts an element as read: what a reader leaves out on purpose (past a nesting limit) is
// not kept either.
void markRead(CKvUtXmlNode* node);

// A light handle on one of the filer's elements, for a reader that takes an element and all
// under it at once (a macro's record): walking it makes no wrapper and records nothing as read,
// so the reader marks the element read itself (markRead). Names and values are as the node
// interface finds them; empty for another implementation's node.
class ElementView {
 public:
  ElementView() = default;
  static ElementView of(CKvUtXmlNode* node);
  explicit operator bool() const { return m_node != nullptr; }
  bool operator==(const ElementView&) const = default;
  // The stored UTF-8 name.
  const char* name() const;
  // The first child element; the next element after this one.
  ElementView firstChild() const;
  ElementView nextSibling() const;
  // As getAttribute: the stored UTF-8 value, null when absent.
  const char* attribute(const PdChar* name) const;
  // attribute() of a few names (UTF-8) at once: the exact names in one pass over the attributes;
  // with `read`, the bit of each found attribute's position (the first 64) is set there.
  void attributes(std::span<const char* const> names, const char** out,
                  uint64_t* read = nullptr) const;
  // As findChild: the first child element of that name, ignoring case with an exact match
  // first.
  ElementView findChild(const PdChar* name) const;
  // As getText; or appended to a text.
  PdString text() const;
  void appendText(std::u16string& out) const;

 private:
  friend NodeAccess unreadContentOf(ElementView, uint64_t, ReadChildren, UnreadContent&);
  explicit ElementView(pugi::xml_node_struct* node) : m_node(node) {}
  pugi::xml_node_struct* m_node = nullptr;
};
// Appends kept content to an element being written: the attributes it does not have yet (by
// name, ignoring case), then the elements. Texts that are not one element, or names that are
// not names, are left out.
NodeAccess appendUnreadContent(CKvUtXmlNode* node, const UnreadContent& content);
// How a kept element's text is parsed, white space in text kept (pugixml's parse options).
extern const unsigned kFragmentOptions;
// Whether the text is one XML element, white space around it aside.
bool isElementText(std::string_view xml);
// Whether the text may stand as an element or attribute name.
bool isXmlName(std::string_view name);
// The UTF-8 of a value without what XML cannot hold (each such text reported once), in a buffer
// the thread reuses until its next call.
const char* valueUtf8(std::u16string_view text);
// setText with a text value.
NodeAccess setTextOf(CKvUtXmlNode* node, std::u16string_view text);

}  // namespace cuikit
