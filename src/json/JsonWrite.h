// What each family contributes to the dump and the summary.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "../host/PdTypes.h"
#include "../host/XmlFilerInternal.h"

class CKvCustSection;

namespace cuikit {

using ExtraContent = UnreadContent;
using Json = nlohmann::ordered_json;

inline Json jsonText(const PdString& text) { return text.toUtf8(); }
Json jsonTriple(const PdString& text, int32_t xlate, const PdString& uid);
Json jsonRevision(int32_t major, int32_t minor, int32_t user);
Json jsonTexts(const PdStringArray& texts);
// A list read through an interface's count and indexed getter.
template <class Count, class At>
Json jsonTextList(Count count, At at) {
  Json list = Json::array();
  for (int32_t i = 0; i < count(); ++i) list.push_back(jsonText(at(i)));
  return list;
}
// The kept content of an element, as "extra" holds it.
Json jsonExtra(const ExtraContent& content);
// The version stamp of any element with the three version getters.
template <class T>
Json jsonRevisionOf(const T* element) {
  return jsonRevision(element->getMajorVersion(), element->getMinorVersion(),
                      element->getUserVersion());
}
template <class T>
Json jsonAliasesOf(T* element) {
  return jsonTextList([&] { return element->getAliasCount(); },
                      [&](int32_t i) { return element->getAliasAt(i); });
}

}  // namespace cuikit
