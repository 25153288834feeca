// What the pop menu and toolbar readers and writers share: texts handed over whole and read in
// place.
#pragma once

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"

namespace cuikit {

// A triple as its localizable text element.
inline bool writeLocalizedText(CKvUtXmlNode* node, const PdChar* element,
                               const NameTriple& triple) {
  return writeLocalizedText(node, element, triple.text, triple.xlate, triple.uid);
}

// The texts of an element for its writer: our own element's in place, another
// implementation's asked of its getters once (Own::textsOf) and held in `held`.
template <class Own, class Element, class Texts>
const Texts& textsFor(const Element& element, Texts& held) {
  if (auto* own = dynamic_cast<const Own*>(&element)) return own->texts();
  return held = Own::textsOf(element);
}

}  // namespace cuikit
