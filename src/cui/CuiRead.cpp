/*
 * Turns CUI XML into a section's model, and supplies the name and attribute helpers that readers
 * use. Control starts in load, which parses a document and passes its root to readRoot; that hands
 * header and menu group elements on, and these look up a family's reader for a child before trying
 * the names handled here. Attribute reads first ask the filer for its own stored UTF-8 text, and
 * go through the node interface when the answer is NodeAccess::Foreign. The walk fills m_section,
 * so load or attach must have set it before a read operation runs. What a reader did not look at
 * is gathered after its children have been read.
 */
#include "CuiRead.h"

#include <cstring>

#include "../families/Families.h"
#include "../host/FindingLog.h"
#include "../host/Paths.h"
#include "../host/Text.h"
#include "../host/XmlFilerInternal.h"
#include "../section/CustSection.h"
#include "../section/MenuGroup.h"

namespace cuikit {

namespace {
// A stored name against a wanted one, in place, stopping at the first letter that differs.
bool storedNameIs(const char* stored, std::string_view name) {
  // The test for the terminator comes first, so a stored name shorter than the wanted one ends the
  // loop there and nothing past its end is read.
  size_t i = 0;
  for (; i < name.size(); ++i)
    if (!stored[i] || asciiLower(stored[i]) != asciiLower(name[i])) return false;
  // The wanted name has matched in full; the stored one must end here too, or "MenuRoots" would
  // pass for "MenuRoot".
  return !stored[i];
}
}  // namespace

bool nameIs(CKvUtXmlNode* node, std::string_view name) {
  if (!node) return false;
  // The filer's own nodes are compared in place (the readers test each child against a list
  // of names).
  if (const char* stored = storedNameOf(node)) return storedNameIs(stored, name);
  return asciiEqualsIgnoringCase(node->getNarrowName(), name);
}

NodeName::NodeName(CKvUtXmlNode* node) {
  // A null node leaves size 0 and no stored name, so is() answers false even for an empty wanted
  // name.
  if (!node) return;
  m_stored = storedNameOf(node);
  if (!m_stored) {
    // Another implementation's name is held in the object, while m_stored merely points at the
    // filer's text and needs the node to stay alive.
    m_foreign = node->getNarrowName();
    m_isForeign = true;
  }
  const char* name = m_isForeign ? m_foreign.c_str() : m_stored ? m_stored : "";
  m_size = m_isForeign ? m_foreign.size() : std::strlen(name);
  m_first = asciiLower(name[0]);
}

NodeName::NodeName(ElementView node) : m_stored(node ? node.name() : "") {
  m_size = std::strlen(m_stored);
  m_first = asciiLower(m_stored[0]);
}

// Relies on is() having compared the lengths first: memcmp reads name.size() bytes of m_stored. A
// name that differs in case fails memcmp and gets its second chance in storedNameIs.
bool NodeName::matches(std::string_view name) const {
  if (m_isForeign) return asciiEqualsIgnoringCase(m_foreign, name);
  // The same length already: the exact name (what the writers write) is compared as bytes.
  return m_stored &&
         (std::memcmp(m_stored, name.data(), name.size()) == 0 || storedNameIs(m_stored, name));
}

bool readStringAttribute(CKvUtXmlNode* node, const PdChar* name, PdString& out) {
  out = PdString();
  if (!node) return false;
  // Yes and No are final answers from the filer's own node; Foreign alone goes on to the interface
  // below.
  if (NodeAccess got = attributeTextOf(node, name, out); got != NodeAccess::Foreign)
    return got == NodeAccess::Yes;
  PdVariant value;
  // A value that is not a string counts as absent, and out stays empty as set at the top.
  if (!node->getAttribute(name, value) || !value.isString()) return false;
  out = value.getString();
  return true;
}

bool hasStringAttribute(CKvUtXmlNode* node, const PdChar* name) {
  PdString text;
  return readStringAttribute(node, name, text);
}

namespace {
// Calls read with a value found as UTF-8 (null when absent). A short ASCII value (a number, a
// flag) is widened on the stack instead of copied into a new text.
template <class Read>
int32_t withUtf8Value(const char* utf8, Read read) {
  // Absent is read as empty text, which makes both integerOf and flagOfText give 0.
  if (!utf8) return read(Text());
  // The text passed to read points into this buffer, so read must finish with it before returning.
  char16_t wide[32];
  size_t n = 0;
  for (; n < std::size(wide) && utf8[n] && static_cast<unsigned char>(utf8[n]) < 0x80; ++n)
    wide[n] = static_cast<char16_t>(utf8[n]);
  // The loop stops at the terminator, at a non-ASCII byte or at a full buffer. 32 ASCII characters
  // still end here, since utf8[32] is the terminator; with 33, or with "12é", the whole value is
  // converted below.
  if (!utf8[n]) return read(Text(wide, n));
  return read(PdString::fromUtf8(utf8).view());
}

// withUtf8Value of an attribute's text, or, for another implementation's node, its text asked
// for again.
template <class Read>
int32_t withValue(CKvUtXmlNode* node, const PdChar* name, NodeAccess got, const char* utf8,
                  Read read) {
  // The node gave no UTF-8 pointer, so utf8 means nothing here and the attribute is fetched by its
  // wide name.
  if (got == NodeAccess::Foreign) return read(stringAttribute(node, name).view());
  return withUtf8Value(got == NodeAccess::Yes ? utf8 : nullptr, read);
}

template <class Read>
int32_t withAttributeText(CKvUtXmlNode* node, const PdChar* name, Read read) {
  const char* utf8 = nullptr;
  NodeAccess got = node ? attributeUtf8Of(node, name, utf8) : NodeAccess::No;
  return withValue(node, name, got, utf8, read);
}

int32_t integerOf(Text text) { return leadingInteger(text); }
// The order is shared with kNames in readRevision and with the major, minor, user order of the
// results; change them together.
constexpr const char* kRevisionNames[] = {"MajorVersion", "MinorVersion", "UserVersion"};
int32_t flagOfText(Text text) { return int32_t(equalsIgnoringCase(text, u"true")); }
}  // namespace

int32_t readIntAttribute(CKvUtXmlNode* node, const PdChar* name) {
  return withAttributeText(node, name, integerOf);
}

int32_t readFlagAttribute(CKvUtXmlNode* node, const PdChar* name) {
  return withAttributeText(node, name, flagOfText);
}

// The three numbers in one pass over the element's attributes (a load reads two stamps a
// macro record).
Revision readRevision(CKvUtXmlNode* node) {
  static constexpr const PdChar* kNames[] = {u"MajorVersion", u"MinorVersion", u"UserVersion"};
  const char* values[3] = {};
  NodeAccess got = node ? attributesUtf8Of(node, kRevisionNames, values) : NodeAccess::No;
  // Index i picks the same attribute in both name lists: the UTF-8 value if the filer found one,
  // the wide name if the node is foreign. A null node gives three zeros.
  auto number = [&](int i) { return withValue(node, kNames[i], got, values[i], integerOf); };
  return {number(0), number(1), number(2)};
}

// Names past kMost are dropped so that m_values cannot overflow, and an index passed to the
// accessors must stay below that limit and the number of names. The span does not own the names,
// so their array must outlive this object.
AttributeValues::AttributeValues(CKvUtXmlNode* node, std::span<const char* const> names)
    : m_node(node), m_names(names.first(std::min(names.size(), kMost))) {
  m_got = attributesUtf8Of(node, m_names, m_values);
}

// m_got is fixed at Yes because there is no node to ask again: the accessors must never take their
// Foreign branch with m_node null. An empty view leaves the values null, so each attribute reads
// as absent.
AttributeValues::AttributeValues(ElementView node, std::span<const char* const> names,
                                 uint64_t& read)
    : m_node(nullptr), m_names(names.first(std::min(names.size(), kMost))), m_got(NodeAccess::Yes) {
  if (node) node.attributes(m_names, m_values, &read);
}

bool AttributeValues::has(size_t i) const {
  if (m_got == NodeAccess::Foreign)
    return hasStringAttribute(m_node, PdString::fromUtf8(m_names[i]).constPtr());
  return m_values[i] != nullptr;
}

bool AttributeValues::text(size_t i, PdString& out) const {
  if (m_got == NodeAccess::Foreign)
    return readStringAttribute(m_node, PdString::fromUtf8(m_names[i]).constPtr(), out);
  out = m_values[i] ? PdString::fromUtf8(m_values[i]) : PdString();
  return m_values[i] != nullptr;
}

// An absent attribute leaves out as it was, unlike text(), which empties it.
bool AttributeValues::append(size_t i, std::u16string& out) const {
  if (m_got == NodeAccess::Foreign)
    return appendAttribute(m_node, PdString::fromUtf8(m_names[i]).constPtr(), out);
  if (m_values[i]) appendUtf8(out, m_values[i]);
  return m_values[i] != nullptr;
}

PdString AttributeValues::text(size_t i) const {
  PdString out;
  text(i, out);
  return out;
}

int32_t AttributeValues::integer(size_t i) const {
  if (m_got == NodeAccess::Foreign)
    return readIntAttribute(m_node, PdString::fromUtf8(m_names[i]).constPtr());
  return withUtf8Value(m_values[i], integerOf);
}

int32_t AttributeValues::flag(size_t i) const {
  if (m_got == NodeAccess::Foreign)
    return readFlagAttribute(m_node, PdString::fromUtf8(m_names[i]).constPtr());
  return withUtf8Value(m_values[i], flagOfText);
}

// An attribute present but empty answers true with empty text; the result tells presence, not
// content.
bool readStringAttribute(ElementView node, const PdChar* name, PdString& out) {
  const char* value = node ? node.attribute(name) : nullptr;
  out = value ? PdString::fromUtf8(value) : PdString();
  return value != nullptr;
}

bool appendAttribute(CKvUtXmlNode* node, const PdChar* name, std::u16string& out) {
  // Read into a text of its own, because readStringAttribute replaces what its output held and
  // this function must add to it.
  PdString value;
  if (!readStringAttribute(node, name, value)) return false;
  out += value.view();
  return true;
}

bool appendAttribute(ElementView node, const PdChar* name, std::u16string& out) {
  const char* value = node ? node.attribute(name) : nullptr;
  if (value) appendUtf8(out, value);
  return value != nullptr;
}

int32_t readFlagAttribute(ElementView node, const PdChar* name) {
  return withUtf8Value(node ? node.attribute(name) : nullptr, flagOfText);
}

Revision readRevision(ElementView node) {
  const char* values[3] = {};
  if (node) node.attributes(kRevisionNames, values);
  return {withUtf8Value(values[0], integerOf), withUtf8Value(values[1], integerOf),
          withUtf8Value(values[2], integerOf)};
}

// Without a "MacroRef" uid is left untouched. With one that lacks "MenuMacroID" the answer is
// still true and uid becomes empty.
bool readMacroRef(ElementView menuItem, PdString& uid) {
  ElementView ref = menuItem ? menuItem.findChild(u"MacroRef") : ElementView();
  if (!ref) return false;
  uid = stringAttribute(ref, u"MenuMacroID");
  return true;
}

bool readMacroRef(CKvUtXmlNode* menuItem, PdString& uid) {
  CKvUtXmlNode* ref = menuItem ? menuItem->findChild(u"MacroRef") : nullptr;
  if (!ref) return false;
  uid = stringAttribute(ref, u"MenuMacroID");
  return true;
}

// Unlike readMacroRef, this empties uid when it answers false, so a caller trying both forms must
// not expect an earlier value to survive.
bool readMacroIdAttribute(CKvUtXmlNode* element, PdString& uid) {
  return readStringAttribute(element, u"MenuMacroID", uid);
}

bool readImageName(CKvUtXmlNode* image, PdString& name) {
  // A "Name" that is present but empty is accepted here, and the element's text is then not
  // consulted.
  if (readStringAttribute(image, u"Name", name)) return true;
  // The text is held in a variable because trim gives a view into it; "  open.bmp " yields
  // "open.bmp".
  PdString held = image->getText();
  Text text = trim(held.view());
  if (text.empty()) return false;
  name = PdString(text);
  return true;
}

LoadedDocument::LoadedDocument(const PdChar* path, bool keepWhitespaceText)
    : m_filer(CKvUtXmlFiler::createInstance()) {
  if (!m_filer) return;
  // Both settings are made before load, as they govern how the document is parsed and held.
  m_filer->setLoadOption(keepWhitespaceText);
  markReadOnce(m_filer);
  if (m_filer->load(path)) m_root = m_filer->getRootNode();
  // If no filer could be created, the constructor has already returned, so a null root can come
  // without a parse error.
  if (!m_root) m_error = parseErrorOf(m_filer);
}

LoadedDocument::LoadedDocument(std::string bytes, bool keepWhitespaceText)
    : m_filer(CKvUtXmlFiler::createInstance()) {
  if (!m_filer) return;
  m_filer->setLoadOption(keepWhitespaceText);
  markReadOnce(m_filer);
  if (loadFilerBytes(m_filer, std::move(bytes))) m_root = m_filer->getRootNode();
  if (!m_root) m_error = parseErrorOf(m_filer);
}

LoadedDocument::~LoadedDocument() { CKvUtXmlFiler::destroyInstance(m_filer); }

void reportXmlError(const char* kind, const XmlParseError& error, std::string_view original,
                    std::string_view outcome) {
  // The offset counts bytes of the text as it was before parsing, so original must be that text
  // for line and column to be right.
  TextPlace place = placeOfOffset(original, error.offset);
  reportError(kind, "XML error: " + error.description + "; " + std::string(outcome), place.line,
              place.column);
}

}  // namespace cuikit

using namespace cuikit;

bool CKvCUILoader::load(const PdChar* path, CKvCustSection* section) {
  // Cleared before parsing, so a load that fails does not leave the roots of an earlier document
  // in the sink.
  if (m_kept) m_kept->clear();
  LoadedDocument document(path, false);
  if (!document.root()) {
    // Read again to place the error: the parse changed the bytes it worked on.
    std::optional<std::string> bytes = readWholeFile(toPath(PdString(path)));
    // The cases are told apart in this order: no bytes at all, an empty file, then a parse error.
    // Each case reports its own kind, and load answers false whichever applies.
    if (!bytes)
      reportError("file-unreadable", "the file cannot be read");
    else if (bytes->empty())
      reportError("file-empty", "the file is empty");
    else if (document.parseError())
      reportXmlError("document-unreadable", *document.parseError(), *bytes,
                     "the document is not read");
    return false;
  }
  m_section = section;
  return readRoot(document.root());
}

void CKvCUILoader::keepUnknownRoot(CKvUtXmlNode* node) {
  // A root without elements holds nothing to keep, as an empty family writes no part.
  if (!m_kept || node->getChildCount() == 0) return;
  // The element name becomes the part name, so "Foo" is kept as "Foo.cui", while a prefixed name
  // such as "x:Foo" is refused below for its colon.
  std::string name = node->getName().toUtf8();
  // Only names that can stand as an entry of their own.
  if (name.empty() || name.find_first_of("/\\:") != std::string::npos) return;
  std::string bytes = elementDocument(node);
  if (!bytes.empty()) m_kept->keep(name + ".cui", std::move(bytes));
}

bool CKvCUILoader::readRoot(CKvUtXmlNode* node) {
  int32_t count = node->getChildCount();
  for (int32_t i = 0; i < count; ++i) {
    CKvUtXmlNode* child = node->getChild(i);
    // nameIs answers false for a null child, so the loop needs no test of its own.
    if (nameIs(child, "FileVersion")) {
      m_section->setFileMajorVersion(readIntAttribute(child, u"MajorVersion"));
      m_section->setFileMinorVersion(readIntAttribute(child, u"MinorVersion"));
      m_section->setFileIncrementalVersion(readIntAttribute(child, u"IncrementalVersion"));
      m_section->setFileUserVersion(readIntAttribute(child, u"UserVersion"));
    } else if (nameIs(child, "Header")) {
      if (!readHeader(child)) return false;
    } else if (nameIs(child, "MenuGroup")) {
      if (!readMenuGroup(child)) return false;
    }
  }
  // Must come after the loop, since it takes what the readers have not looked at by then. A header
  // or menu group that answers false returns earlier and skips it.
  keepUnread(node, m_section);
  return true;
}

bool CKvCUILoader::readHeader(CKvUtXmlNode* node) {
  forEachChild(node, [&](CKvUtXmlNode* child) {
    // The family lookup goes first, so an element that has a family row never reaches the names
    // tested below.
    if (const FamilyRow* family = familyOfElement(CuiPlace::Header, child)) {
      family->read(child, m_section);
    } else if (nameIs(child, "FileReferences")) {
      forEachChild(child, [&](CKvUtXmlNode* refs) {
        // The return leaves just this call of the lambda; the walk goes on with the next sibling.
        if (!nameIs(refs, "ToolTipFileReferences")) return;
        forEachChild(refs, [&](CKvUtXmlNode* sources) {
          if (!nameIs(sources, "ContentSources")) return;
          forEachChild(sources, [&](CKvUtXmlNode* source) {
            if (nameIs(source, "ContentSource"))
              m_section->addContentSource(source->getText().constPtr());
          });
        });
      });
    } else if (nameIs(child, "CommonConfiguration")) {
      forEachChild(child, [&](CKvUtXmlNode* items) {
        if (!nameIs(items, "CommonItems")) return;
        forEachChild(items, [&](CKvUtXmlNode* item) {
          if (nameIs(item, "ModifiedRev")) {
            // The revision goes to the section itself, and a version attribute missing from the
            // element sets 0.
            applyRevision(m_section, item);
          } else if (nameIs(item, "PartialMenuFile")) {
            m_section->addPartialFileName(item->getText().constPtr());
          }
        });
      });
    }
  });
  return true;
}

bool CKvCUILoader::readMenuGroup(CKvUtXmlNode* node) {
  CKvMenuGroup* group = m_section->getMenuGroup();
  if (!group) return false;
  PdString text;
  // A missing attribute leaves the group's value alone, while one present but empty sets an empty
  // text.
  if (readStringAttribute(node, u"Name", text)) group->setName(text.constPtr());
  if (readStringAttribute(node, u"DisplayName", text)) group->setDisplayName(text.constPtr());
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (const FamilyRow* family = familyOfElement(CuiPlace::MenuGroup, child)) {
      // Family readers are given the section, not the group, even for elements inside the group.
      family->read(child, m_section);
    } else if (nameIs(child, "MenuRoot")) {
      forEachChild(child, [&](CKvUtXmlNode* section) {
        if (const FamilyRow* family = familyOfElement(CuiPlace::MenuRoot, section))
          family->read(section, m_section);
        else
          keepUnknownRoot(section);
      });
    }
  });
  keepUnread(node, group);
  return true;
}
