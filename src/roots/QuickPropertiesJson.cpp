/*
 * Describes the quick properties tree for JSON, with one function template per level. Each names
 * its fields and gives io.list callbacks to count, fetch and create the entries of the level
 * below, together with the template that describes them. Unlike the XML writer, this form covers
 * every category list and every property list, not only the first.
 */
#include "QuickPropertiesJson.h"

#include "../json/JsonFields.h"
#include "../section/MenuGroup.h"
#include "QuickProperties.h"

namespace cuikit {

namespace {

// "modifiedRev" and "name", which every level below the root has.
template <class IO, class T>
void describeCommon(IO& io, T* element) {
  io.modifiedRev(element);
  io.triple("name", TRIPLE(element, Name));
}

template <class IO>
void describeProperty(IO& io, CKvQuickObjectProperty* property) {
  io.integer("dispid", FIELD(property, Dispid));
  io.integer("compareByGuid", FIELD(property, CompareByGuid));
  describeCommon(io, property);
}

template <class IO>
void describePropertyList(IO& io, CKvSubQuickProperties* sub) {
  // New entries are created at -1, so they end up in the order in which they are built.
  io.list(
      "properties", [&] { return sub->getPropertyCount(); },
      [&](int32_t i) { return sub->getPropertyAt(i); },
      [&](BuildObject&) { return sub->createPropertyAt(-1); }, describeProperty<IO>);
}

template <class IO>
void describeCategory(IO& io, CKvQuickObjectPropertyCategory* category) {
  io.integer("categoryId", FIELD(category, CategoryId));
  describeCommon(io, category);
  // Lists stay separate: a category with lists of 3 and 1 properties gives two entries here, not
  // four properties in one.
  io.list(
      "propertyLists", [&] { return category->getSubQuickPropertiesCount(); },
      [&](int32_t i) { return category->getSubQuickPropertiesAt(i); },
      [&](BuildObject&) { return category->createSubQuickPropertiesAt(-1); },
      describePropertyList<IO>);
}

template <class IO>
void describeCategoryList(IO& io, CKvQuickProperties* list) {
  io.list(
      "categories", [&] { return list->getCategoryCount(); },
      [&](int32_t i) { return list->getCategoryAt(i); },
      [&](BuildObject&) { return list->createCategoryAt(-1); }, describeCategory<IO>);
}

template <class IO>
void describeType(IO& io, CKvQuickObjectType* type) {
  io.kept("typeFlag", [&] { return type->getTypeFlag(); });  // it has no setter
  io.integer("hostValue", FIELD(type, HostValue));
  describeCommon(io, type);
  io.text("quickClassName", FIELD(type, QuickClassName));
  io.text("hostText", FIELD(type, HostText));
  io.list(
      "categoryLists", [&] { return type->getQuickPropertiesCount(); },
      [&](int32_t i) { return type->getQuickPropertiesAt(i); },
      [&](BuildObject&) { return type->createQuickPropertiesAt(-1); }, describeCategoryList<IO>);
}

template <class IO>
void describeQuickProperties(IO& io, const char* key, CKvCustSection* section) {
  CQuickPropertiesRoot* root = section->getMenuGroup()->getQuickPropertiesRoot();
  // The callbacks refer to the local variable root, so io.list must finish with them before this
  // function returns. Types are created with a null uid, as in the XML reader, and start from the
  // same default revision.
  io.list(
      key, [&] { return root->getObjectTypeCount(); },
      [&](int32_t i) { return root->getObjectTypeAt(i); },
      [&](BuildObject&) { return root->createObjectTypeAt(-1, nullptr); }, describeType<IO>);
}

}  // namespace

// The generic first lambda lets the same description be instantiated for each io type. The second
// picks the quick properties root, not the section, as the object whose kept store is used.
const JsonForm kQuickPropertiesJson = jsonFormOf(
    [](auto& io, const char* key, CKvCustSection* s) { describeQuickProperties(io, key, s); },
    [](CKvCustSection* s) { return keptStoreOf(s->getMenuGroup()->getQuickPropertiesRoot()); });

}  // namespace cuikit
