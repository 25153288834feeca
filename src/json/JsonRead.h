// Reading a description (the JSON the dump prints) back into a model: the shared readers that
// every family's builder uses. Each reader takes a key of one JSON object, checks the value's
// type and hands it to a setter; keys that no reader took are reported as unknown.
#pragma once

#include <climits>
#include <string>
#include <type_traits>
#include <vector>

#include "../host/Findings.h"
#include "../macros/Element.h"
#include "JsonWrite.h"

namespace cuikit {

// The errors of one build, each with its place in the description.
class BuildErrors {
 public:
  void add(std::string place, std::string message) {
    m_list.push_back({std::move(place), std::move(message)});
  }
  bool empty() const { return m_list.empty(); }
  std::vector<CuikitFinding>& list() { return m_list; }

 private:
  std::vector<CuikitFinding> m_list;
};

// A key as a JSON pointer step ("~" and "/" escaped).
std::string pointerStep(const std::string& key);
// The words of a table for a message: "a, b, c".
std::string wordsOf(WordTable table);
// A whole number that fits 32 bits, or true/false as 1/0; false for anything else.
bool integerOf(const Json& value, int32_t& out);

// One JSON object of the description. A value that is not an object is reported at once and
// every reader then finds nothing.
class BuildObject {
 public:
  BuildObject(const Json& json, std::string place, BuildErrors& errors);
  ~BuildObject();
  BuildObject(const BuildObject&) = delete;
  BuildObject& operator=(const BuildObject&) = delete;

  const std::string& place() const { return m_place; }
  std::string placeOf(const char* key) const { return m_place + "/" + pointerStep(key); }
  BuildErrors& errors() { return m_errors; }
  void error(const char* key, const std::string& message) { m_errors.add(placeOf(key), message); }
  // The value of the key, taken (it is no longer unknown); null when absent.
  const Json* take(const char* key);

  // Each reader does nothing when the key is absent and reports a value of the wrong type.
  // Values answered through `out` are only written when present and valid.
  bool text(const char* key, PdString& out);
  bool integer(const char* key, int32_t& out);                // also true/false as 1/0
  bool word(const char* key, WordTable table, int32_t& out);  // a number or one of the words
  bool revision(const char* key, int32_t out[3]);
  // A text the element cannot be created without: reported when absent.
  bool requiredText(const char* key, PdString& out);

  template <class Set>
  void text(const char* key, Set set) {
    PdString value;
    if (text(key, value)) call(key, set, value.constPtr());
  }
  template <class Set>
  void integer(const char* key, Set set) {
    int32_t value = 0;
    if (integer(key, value)) call(key, set, value);
  }
  template <class Set>
  void word(const char* key, WordTable table, Set set) {
    int32_t value = 0;
    if (word(key, table, value)) call(key, set, value);
  }
  // {"text", "xlate", "uid"}, each part optional.
  template <class SetText, class SetXlate, class SetUid>
  void triple(const char* key, SetText setText, SetXlate setXlate, SetUid setUid) {
    const Json* value = take(key);
    if (!value) return;
    BuildObject part(*value, placeOf(key), m_errors);
    part.text("text", setText);
    part.integer("xlate", setXlate);
    part.text("uid", setUid);
  }
  // [major, minor, user] through the three setters every stamped element has.
  template <class Element>
  void modifiedRev(const char* key, Element* element) {
    int32_t rev[3];
    if (!revision(key, rev)) return;
    element->setMajorVersion(rev[0]);
    element->setMinorVersion(rev[1]);
    element->setUserVersion(rev[2]);
  }
  template <class Element>
  void modifiedRev(Element* element) {
    modifiedRev("modifiedRev", element);
  }
  // A list of texts, each handed to add in order.
  template <class Add>
  void texts(const char* key, Add add) {
    const Json* value = take(key);
    if (!value) return;
    if (!value->is_array()) return error(key, "expected a list of texts");
    for (size_t i = 0; i < value->size(); ++i) {
      const Json& item = (*value)[i];
      if (!item.is_string())
        m_errors.add(placeOf(key) + "/" + std::to_string(i), "expected a text");
      else
        add(PdString::fromUtf8(item.get<std::string>()).constPtr());
    }
  }
  // A list of objects, each read by each(BuildObject&).
  template <class Each>
  void list(const char* key, Each each) {
    const Json* value = take(key);
    if (!value) return;
    if (!value->is_array()) return error(key, "expected a list");
    for (size_t i = 0; i < value->size(); ++i) {
      BuildObject item((*value)[i], placeOf(key) + "/" + std::to_string(i), m_errors);
      if (item.isObject()) each(item);
    }
  }
  // One nested object read by each(BuildObject&).
  template <class Each>
  void object(const char* key, Each each) {
    const Json* value = take(key);
    if (!value) return;
    BuildObject item(*value, placeOf(key), m_errors);
    if (item.isObject()) each(item);
  }
  bool isObject() const { return m_json != nullptr; }
  // "extra": {"attributes": [[name, value], …], "elements": ["<X …/>", …]}, the content an
  // element keeps that the model does not read. False when absent or wrong (reported).
  bool extra(ExtraContent& out) { return extra("extra", out); }
  // The same form under another key.
  bool extra(const char* key, ExtraContent& out);

 private:
  // A setter that answers bool refuses values it does not take (the validating setters).
  template <class Set, class Value>
  void call(const char* key, Set& set, Value value) {
    if constexpr (std::is_same_v<std::invoke_result_t<Set&, Value>, bool>) {
      if (!set(value)) error(key, "the value is out of range");
    } else {
      set(value);
    }
  }

  const Json* m_json;
  std::string m_place;
  BuildErrors& m_errors;
  std::vector<std::string> m_taken;
};

}  // namespace cuikit
