// The filer over pugixml. Node wrappers live as long as their filer and come from one arena of
// the filer, released in one piece with the document. The first walk of an element's children
// wraps them all at once, side by side in one array, so that walking a node by index stays
// linear without a list of pointers; a node that gains children keeps such a list instead.
#include "XmlFiler.h"

#include "XmlFilerInternal.h"

#include <pugixml.hpp>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>
#include <typeinfo>
#include <vector>

#include "FileSystem.h"
#include "FindingLog.h"
#include "NodeArena.h"
#include "Paths.h"
#include "Text.h"
#include "XmlEncoding.h"
#include "XmlNamesInternal.h"

namespace {

using cuikit::asciiEqualsIgnoringCase;
using cuikit::asciiLower;
using cuikit::equalsIgnoringCase;
using cuikit::valueUtf8;
using cuikit::xmlnames::findNamed;
using cuikit::xmlnames::NarrowName;
using cuikit::xmlnames::utf8;

class XmlFilerImpl;

class XmlNode final : public CKvUtXmlNode {
 public:
  XmlNode(XmlFilerImpl* filer, pugi::xml_node node) : m_filer(filer), m_node(node) {}

  PdString getName() const override { return PdString::fromUtf8(m_node.name()); }
  std::string getNarrowName() const override { return m_node.name(); }

  PdString getText() const override {
    m_read = true;
    return cuikit::xmlnames::elementText(m_node);
  }

  bool setText(const PdVariant& value) override {
    if (value.isInt32()) return setTextUtf8(std::to_string(value.getInt32()).c_str());
    return setTextUtf8(valueUtf8(value.getString().view()));
  }

  bool setTextUtf8(const char* text) {
    for (pugi::xml_node child = m_node.first_child(); child;) {
      pugi::xml_node next = child.next_sibling();
      if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
        m_node.remove_child(child);
      child = next;
    }
    if (!*text) return true;
    pugi::xml_node pcdata = m_node.prepend_child(pugi::node_pcdata);
    return pcdata && pcdata.set_value(text);
  }

  bool getAttribute(const PdChar* name, PdVariant& value) const override {
    const char* found = attributeValue(name);
    if (!found) return false;
    value.setString(PdString::fromUtf8(found));
    return true;
  }

  // The value of the attribute of that name (ignoring case, an exact match first); null when
  // absent.
  const char* attributeValue(const PdChar* name) const {
    m_read = true;
    if (!name) return nullptr;
    unsigned at = 0;
    pugi::xml_attribute found = cuikit::xmlnames::findAttribute(m_node, name, at);
    if (!found) return nullptr;
    if (at < 64) m_readAttributes |= uint64_t(1) << at;
    return found.value();
  }

  // attributeValue of a few names (UTF-8) in one pass over the attributes (a record's numbers).
  void attributeValues(std::span<const char* const> names, const char** out) const {
    m_read = true;
    cuikit::xmlnames::attributeValues(m_node, names, out, &m_readAttributes);
  }

  // Whether the reader asked for the attribute at that position; past the 64th every one
  // counts as asked for.
  bool attributeRead(unsigned at) const { return at >= 64 || (m_readAttributes >> at) & 1; }
  // Whether a reader looked into the element: its text, an attribute or its children.
  bool wasRead() const { return m_read; }
  void markRead() { m_read = true; }
  void releaseChildren();
  // The wrapper of the index-th child element when one was made; null before the children
  // were walked.
  XmlNode* wrappedChild(size_t index) const {
    return m_kids != Kids::Unknown && index < m_childCount ? childAt(index) : nullptr;
  }

  bool setAttribute(const PdChar* name, const PdVariant& value) override {
    pugi::xml_attribute a = namedAttribute(name);
    if (!a) return false;
    if (value.isInt32()) return a.set_value(static_cast<int>(value.getInt32()));
    return a.set_value(valueUtf8(value.getString().view()));
  }

  // The attribute of exactly that name, appended when absent; empty for an empty name.
  pugi::xml_attribute namedAttribute(const PdChar* name) {
    if (!name || !*name) return pugi::xml_attribute();
    return namedAttribute(NarrowName(name).c_str());
  }
  pugi::xml_attribute namedAttribute(const char* name) {
    if (!name || !*name) return pugi::xml_attribute();
    pugi::xml_attribute a = m_node.attribute(name);
    if (!a) a = m_node.append_attribute(name);
    return a;
  }

  CKvUtXmlNode* addChild(const PdChar* name, const PdChar* nameSpace) override;

  int32_t getChildCount() override {
    m_read = true;
    return static_cast<int32_t>(childCount());
  }

  // The child found counts as read: a reader may ask for one only to learn it is there.
  CKvUtXmlNode* findChild(const PdChar* name) override {
    m_read = true;
    if (!name) return nullptr;
    ChildCursor found = findNamed(
        ChildCursor{this, 0, childCount()},
        [](ChildCursor c) {
          return ChildCursor{c.parent, c.at + 1, c.count};
        },
        name);
    if (!found) return nullptr;
    XmlNode* child = childAt(found.at);
    child->m_read = true;
    return child;
  }

  CKvUtXmlNode* getChild(int32_t index) override {
    m_read = true;
    return index >= 0 && static_cast<size_t>(index) < childCount() ? childAt(size_t(index))
                                                                   : nullptr;
  }

  pugi::xml_node node() const { return m_node; }

 private:
  // A position among the child elements, walked like a pugixml handle by findNamed.
  struct ChildCursor {
    XmlNode* parent = nullptr;
    size_t at = 0;
    size_t count = 0;
    explicit operator bool() const { return at < count; }
    const char* name() const { return parent->childAt(at)->m_node.name(); }
  };

  // How the child elements' wrappers are held: not made yet, side by side in the load's array,
  // or in a list of their own.
  enum class Kids : uint8_t { Unknown, Block, List };

  size_t childCount() {
    if (m_kids == Kids::Unknown) wrapChildren();
    return m_childCount;
  }
  // Within childCount().
  XmlNode* childAt(size_t index) const {
    return m_kids == Kids::Block ? m_block + index : m_list[index];
  }
  // Wraps the child elements side by side in one array of the arena.
  void wrapChildren();
  // Turns the child elements into a list of their wrappers.
  void listChildren();
  // The slots of the list of `count` children: at least four, a power of two, so that the
  // node needs no field for it.
  static uint32_t listSlots(uint32_t count) { return std::bit_ceil(std::max(count, 4u)); }

  XmlFilerImpl* m_filer;
  pugi::xml_node m_node;
  union {
    XmlNode* m_block = nullptr;
    XmlNode** m_list;
  };
  uint32_t m_childCount = 0;
  Kids m_kids = Kids::Unknown;
  // What a reader looked at, for the content it did not (unreadContentOf).
  mutable bool m_read = false;
  mutable uint64_t m_readAttributes = 0;
};

// pugixml's output as the filer writes it. A carriage return in element text comes out raw
// (attribute values are escaped already) and would read back as a line feed, so it is written
// as a character reference.
struct CarriageReturnWriter : pugi::xml_writer {
  void write(const void* data, size_t size) override {
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
      const void* found = std::memchr(bytes, '\r', size);
      size_t run = found ? size_t(static_cast<const char*>(found) - bytes) : size;
      put(bytes, run);
      if (!found) break;
      put("&#13;", 5);
      bytes += run + 1;
      size -= run + 1;
    }
  }
  virtual void put(const char* bytes, size_t size) = 0;
};

// Into a C file, remembering whether every write went through.
struct CheckedFileWriter final : CarriageReturnWriter {
  explicit CheckedFileWriter(FILE* f) : file(f) {}
  void put(const char* bytes, size_t size) override {
    ok = std::fwrite(bytes, 1, size, file) == size && ok;
  }
  FILE* file;
  bool ok = true;
};

// Into memory, the same bytes as the file.
struct StringWriter final : CarriageReturnWriter {
  explicit StringWriter(std::string& o) : out(o) {}
  void put(const char* bytes, size_t size) override { out.append(bytes, size); }
  std::string& out;
};

class XmlFilerImpl final : public CKvUtXmlFiler {
 public:
  bool load(const PdChar* path) override {
    reset();
    if (!path) return false;
    std::optional<std::string> read = cuikit::readWholeFile(cuikit::toPath(path));
    return read && loadBytes(std::move(*read));
  }

  bool loadBytes(std::string bytes) {
    reset();
    // Parsed in place: the document points into the bytes, which the filer keeps.
    m_bytes = std::move(bytes);
    if (!cuikit::decodeDeclaredEncoding(m_bytes, m_error)) return false;
    unsigned options = pugi::parse_default;
    if (m_keepWhitespace) options |= pugi::parse_ws_pcdata;
    pugi::xml_parse_result result =
        m_doc.load_buffer_inplace(m_bytes.data(), m_bytes.size(), options, pugi::encoding_auto);
    // A document that did not parse keeps nothing, not the part read before the error.
    if (!result) {
      reset();
      m_error = {result.description(), size_t(std::max<ptrdiff_t>(result.offset, 0))};
      return false;
    }
    return true;
  }

  const std::optional<cuikit::XmlParseError>& parseError() const { return m_error; }

  bool save(const PdChar* path) override {
    if (!path) return false;
    FILE* file = cuikit::openFile(cuikit::toPath(path), "wb");
    if (!file) return false;
    // Straight into the file's buffer; a short write anywhere fails the save.
    CheckedFileWriter writer(file);
    m_doc.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    bool ok = writer.ok;
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    return ok;
  }

  void saveBytes(std::string& out) {
    out.clear();
    StringWriter writer(out);
    m_doc.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
  }

  void setDeclaration(const PdChar* target, const PdChar* data) override {
    pugi::xml_node decl = m_doc.prepend_child(pugi::node_declaration);
    decl.set_name(target ? utf8(target).c_str() : "xml");
    // data is a list of name='value' pairs.
    std::string text = data ? utf8(data) : std::string();
    size_t pos = 0;
    while (pos < text.size()) {
      size_t eq = text.find('=', pos);
      if (eq == std::string::npos) break;
      size_t open = text.find_first_of("'\"", eq);
      if (open == std::string::npos) break;
      size_t close = text.find(text[open], open + 1);
      if (close == std::string::npos) break;
      std::string name = text.substr(pos, eq - pos);
      name.erase(0, name.find_first_not_of(' '));
      name.erase(name.find_last_not_of(' ') + 1);
      decl.append_attribute(name.c_str())
          .set_value(text.substr(open + 1, close - open - 1).c_str());
      pos = close + 1;
    }
  }

  // Ahead of the root element, also when the root already exists.
  void addComment(const PdChar* text) override {
    pugi::xml_node root = m_doc.document_element();
    pugi::xml_node comment = root ? m_doc.insert_child_before(pugi::node_comment, root)
                                  : m_doc.append_child(pugi::node_comment);
    comment.set_value(text ? valueUtf8(text) : "");
  }

  CKvUtXmlNode* getRootNode() override {
    if (!m_root) {
      pugi::xml_node element = m_doc.document_element();
      if (element) m_root = wrap(element);
    }
    return m_root;
  }

  CKvUtXmlNode* createRootNode(const PdChar* name, const PdChar* nameSpace) override {
    if (pugi::xml_node old = m_doc.document_element()) m_doc.remove_child(old);
    pugi::xml_node element = m_doc.append_child(utf8(name).c_str());
    if (nameSpace && *nameSpace)
      element.append_attribute("xmlns").set_value(utf8(nameSpace).c_str());
    m_root = wrap(element);
    return m_root;
  }

  void setLoadOption(bool keepWhitespaceText) override { m_keepWhitespace = keepWhitespaceText; }

  bool getLoadOption() const override { return m_keepWhitespace; }

  // Wrappers hold nothing but arena memory, so the arena drops them all at once, unvisited.
  XmlNode* wrap(pugi::xml_node node) {
    void* place = m_arena.allocate(sizeof(XmlNode), alignof(XmlNode));
    return new (place) XmlNode(this, node);
  }
  XmlNode* nodeBlock(size_t count) {
    return static_cast<XmlNode*>(m_arena.allocate(count * sizeof(XmlNode), alignof(XmlNode)));
  }
  // Every wrapper made from `at` on goes.
  void rewindTo(const void* at) { m_arena.rewindTo(at); }
  bool readOnce() const { return m_readOnce; }
  void setReadOnce() { m_readOnce = true; }
  XmlNode** nodeArray(size_t count) {
    return static_cast<XmlNode**>(m_arena.allocate(count * sizeof(XmlNode*), alignof(XmlNode*)));
  }

 private:
  void reset() {
    m_error.reset();
    m_doc.reset();
    m_bytes = std::string();
    m_root = nullptr;
    m_arena.release();
  }

  std::string m_bytes;
  pugi::xml_document m_doc;
  cuikit::NodeArena m_arena;
  XmlNode* m_root = nullptr;
  bool m_keepWhitespace = true;
  bool m_readOnce = false;
  std::optional<cuikit::XmlParseError> m_error;
};

void XmlNode::wrapChildren() {
  uint32_t count = 0;
  for (pugi::xml_node child = m_node.first_child(); child; child = child.next_sibling())
    count += child.type() == pugi::node_element;
  m_block = count ? m_filer->nodeBlock(count) : nullptr;
  for (pugi::xml_node child = m_node.first_child(); child; child = child.next_sibling())
    if (child.type() == pugi::node_element) new (m_block + m_childCount++) XmlNode(m_filer, child);
  m_kids = Kids::Block;
}

void XmlNode::listChildren() {
  if (m_kids == Kids::Unknown) wrapChildren();
  if (m_kids == Kids::List) return;
  XmlNode** list = m_filer->nodeArray(listSlots(m_childCount));
  for (uint32_t i = 0; i < m_childCount; ++i) list[i] = m_block + i;
  m_list = list;
  m_kids = Kids::List;
}

// The children's wrappers were made after this node's, and those of their descendants after
// them, so rewinding the arena to the children's block frees them all. The XML library gives a
// page of its nodes back once everything in it is removed.
void XmlNode::releaseChildren() {
  if (!m_filer->readOnce()) return;
  if (m_kids == Kids::Block && m_block) m_filer->rewindTo(m_block);
  if (m_kids != Kids::List) {
    m_block = nullptr;
    m_childCount = 0;
    m_kids = Kids::Unknown;
  }
  m_read = true;
  if (m_kids == Kids::Unknown) m_node.remove_children();
}

// The namespace a node is in by default: the nearest "xmlns" attribute above or on it.
std::string defaultNamespace(pugi::xml_node node) {
  for (; node; node = node.parent())
    if (pugi::xml_attribute a = node.attribute("xmlns")) return a.value();
  return {};
}

CKvUtXmlNode* XmlNode::addChild(const PdChar* name, const PdChar* nameSpace) {
  if (!name || !*name) return nullptr;
  listChildren();
  pugi::xml_node element = m_node.append_child(NarrowName(name).c_str());
  if (!element) return nullptr;
  if (nameSpace && *nameSpace) {
    std::string ns = utf8(nameSpace);
    if (ns != defaultNamespace(m_node)) element.append_attribute("xmlns").set_value(ns.c_str());
  }
  XmlNode* child = m_filer->wrap(element);
  if (m_childCount == listSlots(m_childCount)) {
    // The old array stays in the arena until the document goes.
    XmlNode** grown = m_filer->nodeArray(listSlots(m_childCount + 1));
    std::copy(m_list, m_list + m_childCount, grown);
    m_list = grown;
  }
  m_list[m_childCount++] = child;
  return child;
}

}  // namespace

CKvUtXmlFiler* CKvUtXmlFiler::createInstance() { return new (std::nothrow) XmlFilerImpl(); }

void CKvUtXmlFiler::destroyInstance(CKvUtXmlFiler* filer) { delete filer; }

namespace cuikit {

namespace {
// One of the filer's own nodes, or null.
XmlNode* ownNode(CKvUtXmlNode* node) {
  return node && typeid(*node) == typeid(XmlNode) ? static_cast<XmlNode*>(node) : nullptr;
}
}  // namespace

ElementView ElementView::of(CKvUtXmlNode* node) {
  XmlNode* own = ownNode(node);
  return own ? ElementView(own->node().internal_object()) : ElementView();
}

const char* storedNameOf(CKvUtXmlNode* node) {
  XmlNode* own = ownNode(node);
  return own ? own->node().name() : nullptr;
}

NodeAccess attributeTextOf(CKvUtXmlNode* node, const PdChar* name, PdString& out) {
  const char* value = nullptr;
  NodeAccess got = attributeUtf8Of(node, name, value);
  if (got == NodeAccess::Yes) out = PdString::fromUtf8(value);
  return got;
}

bool loadFilerBytes(CKvUtXmlFiler* filer, std::string bytes) {
  auto* own = dynamic_cast<XmlFilerImpl*>(filer);
  return own && own->loadBytes(std::move(bytes));
}

bool saveFilerBytes(CKvUtXmlFiler* filer, std::string& out) {
  auto* own = dynamic_cast<XmlFilerImpl*>(filer);
  if (!own) return false;
  try {
    own->saveBytes(out);
  } catch (const std::bad_alloc&) {
    out.clear();
    return false;
  }
  return true;
}

std::string elementDocument(CKvUtXmlNode* node) {
  XmlNode* own = ownNode(node);
  if (!own) return {};
  pugi::xml_document doc;
  doc.append_child(pugi::node_declaration).append_attribute("version").set_value("1.0");
  doc.append_copy(own->node());
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_indent, pugi::encoding_utf8);
  return out.str();
}

std::optional<XmlParseError> parseErrorOf(CKvUtXmlFiler* filer) {
  auto* own = dynamic_cast<XmlFilerImpl*>(filer);
  return own ? own->parseError() : std::nullopt;
}

NodeAccess attributeUtf8Of(CKvUtXmlNode* node, const PdChar* name, const char*& out) {
  XmlNode* own = ownNode(node);
  if (!own) return NodeAccess::Foreign;
  const char* value = own->attributeValue(name);
  if (!value) return NodeAccess::No;
  out = value;
  return NodeAccess::Yes;
}

NodeAccess attributesUtf8Of(CKvUtXmlNode* node, std::span<const char* const> names,
                            const char** out) {
  XmlNode* own = ownNode(node);
  if (!own) return NodeAccess::Foreign;
  own->attributeValues(names, out);
  return NodeAccess::Yes;
}

NodeAccess setAttributeTextOf(CKvUtXmlNode* node, const PdChar* name, std::u16string_view text) {
  XmlNode* own = ownNode(node);
  if (!own) return NodeAccess::Foreign;
  pugi::xml_attribute a = own->namedAttribute(name);
  return a && a.set_value(valueUtf8(text)) ? NodeAccess::Yes : NodeAccess::No;
}

namespace {
bool isBlank(const char* text) {
  return std::string_view(text).find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The white space that indents child elements, which every save writes anew; the text of an
// element without child elements stays as it is. pugixml's walk is not recursive, so deep
// nesting costs no stack.
struct IndentationFinder : pugi::xml_tree_walker {
  std::vector<pugi::xml_node> found;
  bool for_each(pugi::xml_node& node) override {
    if (node.type() != pugi::node_pcdata || !isBlank(node.value())) return true;
    for (pugi::xml_node sibling = node.parent().first_child(); sibling;
         sibling = sibling.next_sibling())
      if (sibling.type() == pugi::node_element) {
        found.push_back(node);
        break;
      }
    return true;
  }
};

// One element as XML text, without indentation.
std::string elementText(pugi::xml_node element) {
  pugi::xml_document copy;
  pugi::xml_node node = copy.append_copy(element);
  IndentationFinder finder;
  node.traverse(finder);
  for (pugi::xml_node blank : finder.found) blank.parent().remove_child(blank);
  std::ostringstream text;
  node.print(text, "", pugi::format_raw, pugi::encoding_utf8);
  return text.str();
}
}  // namespace

void markReadOnce(CKvUtXmlFiler* filer) {
  if (auto* own = dynamic_cast<XmlFilerImpl*>(filer)) own->setReadOnce();
}

void releaseChildren(CKvUtXmlNode* node) {
  if (XmlNode* own = ownNode(node)) own->releaseChildren();
}

void markRead(CKvUtXmlNode* node) {
  if (XmlNode* own = ownNode(node)) own->markRead();
}

namespace {
// The attributes of an element whose positions `read` does not claim.
template <class Read>
void keepAttributes(pugi::xml_node element, Read read, UnreadContent& out) {
  unsigned at = 0;
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute(), ++at) {
    // Namespace declarations belong to the document; every part writes its own.
    std::string_view name = a.name();
    if (name == "xmlns" || name.rfind("xmlns:", 0) == 0 || read(at)) continue;
    out.attributes.emplace_back(a.name(), a.value());
  }
}

// The child elements `read` does not claim, each as its XML text; `read` takes the element and
// its place among the element children.
template <class Read>
NodeAccess keepChildren(pugi::xml_node element, Read read, UnreadContent& out) {
  size_t index = 0;
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    if (!read(child, index++)) out.elements.push_back(elementText(child));
  }
  return out.empty() ? NodeAccess::No : NodeAccess::Yes;
}

bool namedAsRead(pugi::xml_node child, ReadChildren readChildren) {
  for (std::string_view name : readChildren)
    if (asciiEqualsIgnoringCase(child.name(), name)) return true;
  return false;
}

// A node's unread content: the attributes its reader did not ask for, and the children
// `readChild` does not claim.
template <class ReadChild>
NodeAccess ownUnreadContent(CKvUtXmlNode* node, ReadChild readChild, UnreadContent& out) {
  XmlNode* own = ownNode(node);
  if (!own) return NodeAccess::Foreign;
  keepAttributes(
      own->node(), [&](unsigned at) { return own->attributeRead(at); }, out);
  return keepChildren(
      own->node(), [&](pugi::xml_node child, size_t index) { return readChild(own, child, index); },
      out);
}
}  // namespace

NodeAccess unreadContentOf(CKvUtXmlNode* node, UnreadContent& out) {
  return ownUnreadContent(
      node,
      [](XmlNode* own, pugi::xml_node, size_t index) {
        XmlNode* wrapped = own->wrappedChild(index);
        return wrapped && wrapped->wasRead();
      },
      out);
}

NodeAccess unreadContentOf(CKvUtXmlNode* node, ReadChildren readChildren, UnreadContent& out) {
  return ownUnreadContent(
      node,
      [&](XmlNode*, pugi::xml_node child, size_t) { return namedAsRead(child, readChildren); },
      out);
}

NodeAccess unreadContentOf(ElementView view, uint64_t readAttributes, ReadChildren readChildren,
                           UnreadContent& out) {
  if (!view) return NodeAccess::Foreign;
  pugi::xml_node element(view.m_node);
  keepAttributes(
      element, [&](unsigned at) { return at >= 64 || (readAttributes >> at) & 1; }, out);
  return keepChildren(
      element, [&](pugi::xml_node child, size_t) { return namedAsRead(child, readChildren); }, out);
}

NodeAccess appendUnreadContent(CKvUtXmlNode* node, const UnreadContent& content) {
  XmlNode* own = ownNode(node);
  if (!own) return NodeAccess::Foreign;
  pugi::xml_node element = own->node();
  for (const auto& [name, value] : content.attributes) {
    // What the writer wrote stands; a kept attribute of the same name would be a second one.
    bool present = false;
    for (pugi::xml_attribute a = element.first_attribute(); a && !present; a = a.next_attribute())
      present = asciiEqualsIgnoringCase(a.name(), name);
    if (present || !isXmlName(name)) continue;
    element.append_attribute(name.c_str()).set_value(value.c_str());
  }
  for (const std::string& xml : content.elements)
    if (isElementText(xml) &&
        element.append_buffer(xml.data(), xml.size(), kFragmentOptions, pugi::encoding_utf8)
                .status != pugi::status_ok)
      return NodeAccess::No;
  return NodeAccess::Yes;
}

NodeAccess setAttributeUtf8Of(CKvUtXmlNode* node, const char* name, std::string_view value) {
  XmlNode* own = ownNode(node);
  if (!own) return NodeAccess::Foreign;
  pugi::xml_attribute a = own->namedAttribute(name);
  if (!a) return NodeAccess::No;
  const bool plain =
      std::all_of(value.begin(), value.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
  const bool set = plain ? a.set_value(value.data(), value.size())
                         : a.set_value(valueUtf8(PdString::fromUtf8(value).view()));
  return set ? NodeAccess::Yes : NodeAccess::No;
}

NodeAccess setTextOf(CKvUtXmlNode* node, std::u16string_view text) {
  XmlNode* own = ownNode(node);
  if (!own) return NodeAccess::Foreign;
  return own->setTextUtf8(valueUtf8(text)) ? NodeAccess::Yes : NodeAccess::No;
}

}  // namespace cuikit
