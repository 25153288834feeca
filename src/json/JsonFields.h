// The fields of an element, described once and walked two ways. A family writes one
// describe(io, element) per element kind that lists each field with its getter and setter, in
// the order of the dump; JsonDumper reads every getter into a JSON object, JsonBuilder reads a
// description's object and hands each value it finds to the setter. What only one side does
// (a key read to create the element, a number the model keeps, a field set after the others, a
// step of the builder's own) is one call in the describe function: createdBy, kept, later,
// buildOnly.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "JsonRead.h"
#include "JsonWrite.h"

namespace cuikit {

// The getter and the setter of a field: FIELD(obj, Name) is obj->getName() and obj->setName(v);
// FIELD_OF names both; TRIPLE gives the three pairs of a name triple (text, xlate, UID).
#define FIELD_OF(obj, get, set) [&] { return obj->get(); }, [&](auto v) { return obj->set(v); }
#define FIELD(obj, Name) FIELD_OF(obj, get##Name, set##Name)
#define TRIPLE(obj, Name) FIELD(obj, Name), FIELD(obj, Name##Xlate), FIELD(obj, Name##UID)

// How the builder tells a value its validating setter refused: "<what> <value> is refused:
// <rule>". A value equal to `unset`, when there is one, stands for "not set" and is left alone.
struct Refusal {
  const char* what;
  const char* rule;
  std::optional<int32_t> unset = std::nullopt;
};

// Reads an element through its getters into one JSON object, keys in the order described.
class JsonDumper {
 public:
  explicit JsonDumper(Json& out) : m_out(out) {}

  template <class Get, class Set>
  void text(const char* key, Get get, Set) {
    m_out[key] = jsonText(get());
  }
  // The getter's own type is kept: a bool prints as true/false, a number as a number.
  template <class Get, class Set>
  void integer(const char* key, Get get, Set) {
    m_out[key] = get();
  }
  template <class Get, class Set>
  void integer(const char* key, Get get, Set, const Refusal&) {
    m_out[key] = get();
  }
  template <class Get, class Set>
  void word(const char* key, WordTable, Get get, Set) {
    m_out[key] = get();
  }
  template <class GetText, class SetText, class GetXlate, class SetXlate, class GetUid,
            class SetUid>
  void triple(const char* key, GetText getText, SetText, GetXlate getXlate, SetXlate, GetUid getUid,
              SetUid) {
    m_out[key] = jsonTriple(getText(), getXlate(), getUid());
  }
  // [major, minor, user] from a getter that answers a Revision.
  template <class Get, class Set>
  void revision(const char* key, Get get, Set) {
    Revision rev = get();
    m_out[key] = jsonRevision(rev.major, rev.minor, rev.user);
  }
  // "modifiedRev": the stamp of any element with the three version getters.
  template <class Element>
  void modifiedRev(Element* element) {
    m_out["modifiedRev"] = jsonRevisionOf(element);
  }
  template <class Count, class At, class Add>
  void texts(const char* key, Count count, At at, Add) {
    m_out[key] = jsonTextList(count, at);
  }
  template <class Element>
  void aliases(Element* element) {
    m_out["aliases"] = jsonAliasesOf(element);
  }
  // "extra": what the element keeps that the model does not read; only when there is some.
  template <class Element>
  void extra(Element* element) {
    keptContent("extra", element);
  }
  // The same under another key, for a second store of one element (null: none).
  template <class Holder>
  void keptContent(const char* key, Holder* holder) {
    if (const ExtraContent* content = holder ? extraContentOf(holder) : nullptr)
      m_out[key] = jsonExtra(*content);
  }
  // A list of elements, each an object described by describe(io, element), then its "extra".
  template <class Count, class At, class Create, class Describe>
  void list(const char* key, Count count, At at, Create, Describe describe) {
    Json list = Json::array();
    for (int32_t i = 0; i < count(); ++i) {
      Json item = Json::object();
      JsonDumper io(item);
      describe(io, at(i));
      io.extra(at(i));
      list.push_back(std::move(item));
    }
    m_out[key] = std::move(list);
  }
  // One nested object describing `element`.
  template <class Element, class Describe>
  void object(const char* key, Element element, Describe describe) {
    Json item = Json::object();
    JsonDumper io(item);
    describe(io, element);
    m_out[key] = std::move(item);
  }

  // A key the builder read to create the element: dumped here, not set again.
  template <class Get>
  void createdBy(const char* key, Get get) {
    m_out[key] = valueOf(get());
  }
  // A number the model keeps: dumped here; the builder only checks it.
  template <class Get>
  void kept(const char* key, Get get) {
    m_out[key] = get();
  }
  // The builder sets these fields after the rest of the object (an order the model needs);
  // they are dumped here. f captures by value what it uses.
  template <class F>
  void later(F f) {
    f();
  }
  // A step only the builder takes, with the description's object.
  template <class F>
  void buildOnly(F) {}

 private:
  static Json valueOf(const PdString& text) { return jsonText(text); }
  template <class T>
  static Json valueOf(T value) {
    return value;
  }

  Json& m_out;
};

// Reads one object of a description into an element through its setters.
class JsonBuilder {
 public:
  explicit JsonBuilder(BuildObject& object) : m_object(object) {}
  JsonBuilder(const JsonBuilder&) = delete;
  JsonBuilder& operator=(const JsonBuilder&) = delete;

  // The fields left for later; the list and object readers call it after describe.
  void finish();

  template <class Get, class Set>
  void text(const char* key, Get, Set set) {
    m_object.text(key, set);
  }
  template <class Get, class Set>
  void integer(const char* key, Get, Set set) {
    m_object.integer(key, set);
  }
  template <class Get, class Set>
  void integer(const char* key, Get, Set set, const Refusal& refusal) {
    int32_t value = 0;
    if (m_object.integer(key, value) && value != refusal.unset && !set(value))
      m_object.error(key, std::string(refusal.what) + " " + std::to_string(value) +
                              " is refused: " + refusal.rule);
  }
  template <class Get, class Set>
  void word(const char* key, WordTable table, Get, Set set) {
    m_object.word(key, table, set);
  }
  template <class GetText, class SetText, class GetXlate, class SetXlate, class GetUid,
            class SetUid>
  void triple(const char* key, GetText, SetText setText, GetXlate, SetXlate setXlate, GetUid,
              SetUid setUid) {
    m_object.triple(key, setText, setXlate, setUid);
  }
  template <class Get, class Set>
  void revision(const char* key, Get, Set set) {
    int32_t rev[3];
    if (m_object.revision(key, rev)) set(Revision{rev[0], rev[1], rev[2]});
  }
  template <class Element>
  void modifiedRev(Element* element) {
    m_object.modifiedRev(element);
  }
  template <class Count, class At, class Add>
  void texts(const char* key, Count, At, Add add) {
    m_object.texts(key, add);
  }
  template <class Element>
  void aliases(Element* element) {
    m_object.texts("aliases", [&](const PdChar* alias) { element->addAlias(alias); });
  }
  template <class Element>
  void extra(Element* element) {
    keptContent("extra", element);
  }
  template <class Holder>
  void keptContent(const char* key, Holder* holder) {
    ExtraContent content;
    if (m_object.extra(key, content) && !(holder && setExtraContentOf(holder, &content)))
      m_object.error(key, "this element cannot keep content the model does not read");
  }
  // create(BuildObject&) makes the element for one entry (null when it cannot, having said
  // why), then describe(io, element) fills it.
  template <class Count, class At, class Create, class Describe>
  void list(const char* key, Count, At, Create create, Describe describe) {
    m_object.list(key, [&](BuildObject& entry) {
      auto* element = create(entry);
      if (!element) return;
      walk(entry, element, describe);
      JsonBuilder io(entry);
      io.extra(element);
    });
  }
  template <class Element, class Describe>
  void object(const char* key, Element element, Describe describe) {
    m_object.object(key, [&](BuildObject& entry) { walk(entry, element, describe); });
  }

  template <class Get>
  void createdBy(const char*, Get) {}
  // A given value that differs from the model's is an error.
  template <class Get>
  void kept(const char* key, Get get) {
    int32_t value = 0;
    if (m_object.integer(key, value) && value != get())
      m_object.error(key,
                     "is kept by the model and cannot be set; expected " + std::to_string(get()));
  }
  template <class F>
  void later(F f) {
    m_later.emplace_back(std::move(f));
  }
  template <class F>
  void buildOnly(F f) {
    f(m_object);
  }

  // One object of the description into element.
  template <class Element, class Describe>
  static void walk(BuildObject& entry, Element element, Describe describe) {
    JsonBuilder io(entry);
    describe(io, element);
    io.finish();
  }

 private:
  BuildObject& m_object;
  std::vector<std::function<void()>> m_later;
};

// The create step of an element made from its "uid": make(uid) answers the new element. A
// missing uid is reported; so is an element the model cannot make, as "<what> cannot be
// created".
template <class Make>
auto createFromUid(const char* what, Make make) {
  return [what, make](BuildObject& entry) -> decltype(make(nullptr)) {
    PdString uid;
    if (!entry.requiredText("uid", uid)) return nullptr;
    auto* element = make(uid.constPtr());
    if (!element && what) entry.error("uid", std::string(what) + " cannot be created");
    return element;
  };
}

// The two entry points of a family from its describe function, a template over the io:
// describe(io, key, section) describes the family's value under `key`.
template <class Describe>
Json dumpFamily(CKvCustSection* section, Describe describe) {
  Json out = Json::object();
  JsonDumper io(out);
  describe(io, "family", section);
  return std::move(out["family"]);
}
template <class Describe>
void buildFamily(BuildObject& description, const char* key, CKvCustSection* section,
                 Describe describe) {
  JsonBuilder io(description);
  describe(io, key, section);
  io.finish();
}

// A family's JSON form as the family registry holds it: its value of the dump, and its key of a
// description built into a section. Each family defines one in its Json.cpp with jsonFormOf over
// its describe function.
struct JsonForm {
  Json (*dump)(CKvCustSection* section);
  void (*build)(BuildObject& description, const char* key, CKvCustSection* section);
  // The store of the family's root element when its dump is a list, so that the root's kept
  // content stands under "rootExtra" in the dump; null when the dump is an object (it holds
  // its own "extra") or the family has no root element.
  WithExtraContent* (*listRoot)(CKvCustSection* section);
};

// A family's form from its one describe function, handed in as a generic lambda that calls it:
// the dump and the build are both that walk, so the two cannot drift apart.
template <class Describe>
JsonForm jsonFormOf(Describe, WithExtraContent* (*listRoot)(CKvCustSection* section)) {
  return {[](CKvCustSection* section) { return dumpFamily(section, Describe{}); },
          [](BuildObject& description, const char* key, CKvCustSection* section) {
            buildFamily(description, key, section, Describe{});
          },
          listRoot};
}
// The store of a root element: null for a host's own root.
template <class Root>
WithExtraContent* keptStoreOf(Root* root) {
  return dynamic_cast<WithExtraContent*>(root);
}

}  // namespace cuikit
