#include "JsonWrite.h"

namespace cuikit {

Json jsonTriple(const PdString& text, int32_t xlate, const PdString& uid) {
  return Json{{"text", jsonText(text)}, {"xlate", xlate}, {"uid", jsonText(uid)}};
}

Json jsonRevision(int32_t major, int32_t minor, int32_t user) {
  return Json::array({major, minor, user});
}

Json jsonTexts(const PdStringArray& texts) {
  Json list = Json::array();
  for (const PdString& text : texts) list.push_back(jsonText(text));
  return list;
}

}  // namespace cuikit
