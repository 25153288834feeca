// The filer's light element views (XmlFilerInternal.h): pugixml's nodes read in place.
#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <string>

#include "XmlFilerInternal.h"
#include "XmlNamesInternal.h"

namespace cuikit {

namespace {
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
  pugi::xml_attribute found =
      name ? xmlnames::findAttribute(pugi::xml_node(m_node), name, at) : pugi::xml_attribute();
  return found ? found.value() : nullptr;
}

void ElementView::attributes(std::span<const char* const> names, const char** out) const {
  std::fill(out, out + names.size(), nullptr);
  size_t left = names.size();
  // The attributes mostly stand in the order asked for: the name at the same place first.
  size_t place = 0;
  for (pugi::xml_attribute a = pugi::xml_node(m_node).first_attribute(); a && left;
       a = a.next_attribute(), ++place) {
    const char* stored = a.name();
    for (size_t k = 0; k < names.size(); ++k) {
      const size_t i = (place + k) % names.size();
      if (!out[i] && std::strcmp(stored, names[i]) == 0) {
        out[i] = a.value();
        --left;
        break;
      }
    }
  }
  // A name not there exactly goes by the folding rules.
  for (size_t i = 0; i < names.size() && left; ++i) {
    if (out[i]) continue;
    std::u16string wide(names[i], names[i] + std::strlen(names[i]));
    out[i] = attribute(wide.c_str());
  }
}

PdString ElementView::text() const { return xmlnames::elementText(pugi::xml_node(m_node)); }

void ElementView::appendText(std::u16string& out) const {
  xmlnames::appendElementText(pugi::xml_node(m_node), out);
}

}  // namespace cuikit
