/*
 * Checks and converts the values of one JSON object at a time, adding each problem it finds to a
 * shared error list instead of throwing. The readers fetch their value through take, which also
 * notes the key in m_taken; when the object goes out of scope, the destructor compares the keys
 * present with those notes and reports the rest. Nested values get a BuildObject of their own with
 * a longer place and the same error list, so that list must outlive them all.
 */
#include "JsonRead.h"

#include <algorithm>

namespace cuikit {

// Works character by character, so the "~" of an escape just written is not escaped again: "a/b~c"
// becomes "a~1b~0c".
std::string pointerStep(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

std::string wordsOf(WordTable table) {
  std::string out;
  for (const Word& w : table) {
    if (!out.empty()) out += ", ";
    out += PdString(w.word).toUtf8();
  }
  return out;
}

// Keeps a pointer to the value, not a copy, so the JSON must outlive this object. A null m_json
// marks a value that is no object, and take then finds nothing.
BuildObject::BuildObject(const Json& json, std::string place, BuildErrors& errors)
    : m_json(json.is_object() ? &json : nullptr), m_place(std::move(place)), m_errors(errors) {
  if (!m_json) m_errors.add(m_place, "expected an object");
}

// Unknown keys are known only once reading has ended, so the error list is complete after this
// runs, not before. An exception leaving a destructor would end the program, hence the catch.
BuildObject::~BuildObject() {
  if (!m_json) return;
  try {
    for (const auto& [key, value] : m_json->items())
      if (std::find(m_taken.begin(), m_taken.end(), key) == m_taken.end())
        m_errors.add(m_place + "/" + pointerStep(key), "unknown key");
  } catch (...) {
  }
}

const Json* BuildObject::take(const char* key) {
  if (!m_json) return nullptr;
  auto it = m_json->find(key);
  if (it == m_json->end()) return nullptr;
  // Noted before the value's type is checked, so a key with a wrong value gets its own error and
  // not an "unknown key" as well.
  m_taken.emplace_back(key);
  return &*it;
}

bool BuildObject::text(const char* key, PdString& out) {
  const Json* value = take(key);
  if (!value) return false;
  if (!value->is_string()) {
    error(key, "expected a text");
    return false;
  }
  out = PdString::fromUtf8(value->get<std::string>());
  return true;
}

bool BuildObject::extra(const char* key, ExtraContent& out) {
  const Json* value = take(key);
  if (!value) return false;
  BuildObject kept(*value, placeOf(key), m_errors);
  if (!kept.isObject()) return false;
  bool ok = true;
  if (const Json* list = kept.take("attributes")) {
    if (!list->is_array()) {
      kept.error("attributes", "expected a list of [name, value] pairs");
      ok = false;
    }
    for (size_t i = 0; ok && i < list->size(); ++i) {
      const Json& pair = (*list)[i];
      std::string place = kept.placeOf("attributes") + "/" + std::to_string(i);
      if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
        m_errors.add(place, "expected a [name, value] pair of texts");
        ok = false;
      } else if (!isXmlName(pair[0].get_ref<const std::string&>())) {
        m_errors.add(place, "\"" + pair[0].get<std::string>() + "\" is not an attribute name");
        ok = false;
      } else {
        out.attributes.emplace_back(pair[0].get<std::string>(), pair[1].get<std::string>());
      }
    }
  }
  // ok carries over from the attributes: after a bad pair the "elements" key is still taken, and
  // so not called unknown, but its entries are not read.
  if (const Json* list = kept.take("elements")) {
    if (!list->is_array()) {
      kept.error("elements", "expected a list of XML elements");
      ok = false;
    }
    for (size_t i = 0; ok && i < list->size(); ++i) {
      const Json& xml = (*list)[i];
      if (!xml.is_string() || !isElementText(xml.get_ref<const std::string&>())) {
        m_errors.add(kept.placeOf("elements") + "/" + std::to_string(i),
                     "expected the text of one XML element");
        ok = false;
      } else {
        out.elements.push_back(xml.get<std::string>());
      }
    }
  }
  return ok;
}

bool BuildObject::requiredText(const char* key, PdString& out) {
  // A value that is no object was already reported by the constructor, so a missing key adds
  // nothing there.
  if (isObject() && !m_json->contains(key)) {
    error(key, "missing: it is required");
    return false;
  }
  return text(key, out);
}

bool integerOf(const Json& value, int32_t& out) {
  if (value.is_boolean()) {
    out = value.get<bool>() ? 1 : 0;
    return true;
  }
  if (value.is_number_integer()) {
    // Unsigned values above the int64 range compare as out of range too.
    if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT32_MAX)) return false;
    // Unsigned values too large for int32 are gone by now, so this conversion cannot wrap. 1.0
    // never gets here: it is stored as a floating-point number and refused.
    int64_t n = value.get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) return false;
    out = int32_t(n);
    return true;
  }
  return false;
}

bool BuildObject::integer(const char* key, int32_t& out) {
  const Json* value = take(key);
  if (!value) return false;
  if (!integerOf(*value, out)) {
    // Tells two refusals apart: 3000000000 is a whole number outside the range, while 1.5 or a
    // text is no whole number at all.
    error(key, value->is_number_integer() ? "the number is outside the 32-bit range"
                                          : "expected a whole number");
    return false;
  }
  return true;
}

bool BuildObject::word(const char* key, WordTable table, int32_t& out) {
  const Json* value = take(key);
  if (!value) return false;
  if (value->is_string()) {
    PdString text = PdString::fromUtf8(value->get<std::string>());
    // INT32_MIN stands for "no such word", so a table cannot use it as the value of a word.
    int32_t found = readWord(table, text.view(), INT32_MIN);
    if (found == INT32_MIN) {
      error(key, "\"" + value->get<std::string>() + "\" is not one of: " + wordsOf(table));
      return false;
    }
    out = found;
    return true;
  }
  if (!integerOf(*value, out)) {
    error(key, "expected a number or one of: " + wordsOf(table));
    return false;
  }
  return true;
}

bool BuildObject::revision(const char* key, int32_t out[3]) {
  const Json* value = take(key);
  if (!value) return false;
  bool ok = value->is_array() && value->size() == 3;
  // The size is checked first, so the index stays inside the array, and the loop stops at the
  // first part that is no 32-bit whole number.
  for (size_t i = 0; ok && i < 3; ++i) ok = integerOf((*value)[i], out[i]);
  if (!ok) error(key, "expected [major, minor, user] as three whole numbers");
  return ok;
}

}  // namespace cuikit
