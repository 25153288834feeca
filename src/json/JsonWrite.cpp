/*
 * Builds the JSON values for triples, version stamps, text lists and kept content in the shapes
 * that BuildObject reads back. The ordered JSON type keeps the keys in the order given here.
 */
#include "JsonWrite.h"

namespace cuikit {

Json jsonTriple(const PdString& text, int32_t xlate, const PdString& uid) {
  return Json{{"text", jsonText(text)}, {"xlate", xlate}, {"uid", jsonText(uid)}};
}

Json jsonRevision(int32_t major, int32_t minor, int32_t user) {
  return Json::array({major, minor, user});
}

Json jsonExtra(const ExtraContent& content) {
  // An explicit array keeps an empty list as [] and not null, which BuildObject::extra would
  // refuse.
  Json attributes = Json::array();
  for (const auto& [name, value] : content.attributes)
    attributes.push_back(Json::array({name, value}));
  Json elements = Json::array();
  for (const std::string& xml : content.elements) elements.push_back(xml);
  return Json{{"attributes", std::move(attributes)}, {"elements", std::move(elements)}};
}

Json jsonTexts(const PdStringArray& texts) {
  Json list = Json::array();
  for (const PdString& text : texts) list.push_back(jsonText(text));
  return list;
}

}  // namespace cuikit
