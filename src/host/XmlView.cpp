// The filer's light element views (XmlFilerInternal.h): pugixml's nodes read in place.
#include <pugixml.hpp>

#include <string>

#include "XmlFilerInternal.h"
#include "XmlNamesInternal.h"

namespace cuikit {

namespace {
// Starts with the node itself, so an element comes back unchanged, while text, comments and the
// like are passed over; null when the siblings run out.
pugi::xml_node_struct* elementFrom(pugi::xml_node node) {
  while (node && node.type() != pugi::node_element) node = node.next_sibling();
  return node.internal_object();
}
}  // namespace

const char* ElementView::name() const { return pugi::xml_node(m_node).name(); }

ElementView ElementView::firstChild() const {
  return ElementView(elementFrom(pugi::xml_node(m_node).first_child()));
}

ElementView ElementView::nextSibling() const {
  return ElementView(elementFrom(pugi::xml_node(m_node).next_sibling()));
}

const char* ElementView::attribute(const PdChar* name) const {
  unsigned at = 0;
  // A null name must not reach findAttribute, which reads its characters at once.
  pugi::xml_attribute found =
      name ? xmlnames::findAttribute(pugi::xml_node(m_node), name, at) : pugi::xml_attribute();
  // An attribute that is present but empty gives "", and only an absent one gives null; the text
  // stays in the document's storage.
  return found ? found.value() : nullptr;
}

void ElementView::attributes(std::span<const char* const> names, const char** out,
                             uint64_t* read) const {
  xmlnames::attributeValues(pugi::xml_node(m_node), names, out, read);
}

ElementView ElementView::findChild(const PdChar* name) const {
  if (!name) return ElementView();
  // Stepping by nextSibling keeps the search to elements. An exact match wins over an earlier one
  // differing in case: "Item" among "item", "Item" finds the second.
  return xmlnames::findNamed(
      firstChild(), [](ElementView child) { return child.nextSibling(); }, name);
}

PdString ElementView::text() const { return xmlnames::elementText(pugi::xml_node(m_node)); }

void ElementView::appendText(std::u16string& out) const {
  xmlnames::appendElementText(pugi::xml_node(m_node), out);
}

}  // namespace cuikit
