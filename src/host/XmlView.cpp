// The filer's light element views (XmlFilerInternal.h): pugixml's nodes read in place.
#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <optional>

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

void ElementView::attributes(std::span<const PdChar* const> names, const char** out) const {
  constexpr size_t kMost = 8;
  std::fill(out, out + names.size(), nullptr);
  size_t left = 0;
  if (names.size() <= kMost) {
    std::optional<xmlnames::AsciiName> narrow[kMost];
    for (size_t i = 0; i < names.size(); ++i)
      if (narrow[i].emplace(names[i]); *narrow[i]) ++left;
    for (pugi::xml_attribute a = pugi::xml_node(m_node).first_attribute(); a && left;
         a = a.next_attribute())
      for (size_t i = 0; i < names.size(); ++i)
        if (!out[i] && *narrow[i] && std::strcmp(a.name(), narrow[i]->c_str()) == 0) {
          out[i] = a.value();
          --left;
          break;
        }
  }
  // A name not there exactly goes by the folding rules.
  for (size_t i = 0; i < names.size(); ++i)
    if (!out[i]) out[i] = attribute(names[i]);
}

PdString ElementView::text() const { return xmlnames::elementText(pugi::xml_node(m_node)); }

void ElementView::appendText(std::u16string& out) const {
  xmlnames::appendElementText(pugi::xml_node(m_node), out);
}

}  // namespace cuikit
