/*
 * Holds quick properties in memory as a tree: the root has object types, these have category
 * lists, a category list has categories, a category has property lists, and those have the
 * properties. Each level keeps its children in an OwningList and hands its section pointer to the
 * children it creates. Lists report whether an operation changed anything, and the change is
 * recorded only then, whereas the setters that record a change do so without comparing old and new
 * values. Index -1 means the end of a list throughout.
 */
#pragma once

#include "../macros/Element.h"
#include "QuickProperties.h"

namespace cuikit {
// Object types report their changes to the quick properties root of the owner's menu group.
void markQuickPropertiesRoot(CKvCustSection* owner);
}  // namespace cuikit

// Below the object type every level keeps a flag of its own instead of marking a root;
// nothing reads these flags upward.
class CKvQuickObjectPropertyImpl final : public CKvQuickObjectProperty,
                                         public cuikit::WithExtraContent {
 public:
  explicit CKvQuickObjectPropertyImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getDispid() const override { return m_dispid; }
  int32_t getCompareByGuid() const override { return m_compareByGuid; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  PdString getName() const override { return m_name.text; }
  int32_t getNameXlate() const override { return m_name.xlate; }
  PdString getNameUID() const override { return m_name.uid; }
  void setDispid(int32_t dispid) override { m_dispid = dispid; }
  void setCompareByGuid(int32_t compare) override { m_compareByGuid = compare; }
  void setMajorVersion(int32_t v) override { raise(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { raise(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { raise(m_revision.user, v); }
  // The whole triple is handed to setTripleText, not just its text, so this setter cannot go
  // through raise, which replaces a single field.
  void setName(const PdChar* text) override {
    cuikit::setTripleText(m_name, text, true);
    m_modified = true;
  }
  void setNameXlate(int32_t xlate) override { raise(m_name.xlate, xlate); }
  // The explicit PdString is needed to compile: raise deduces T from both arguments, and a bare
  // character pointer would conflict with the string field.
  void setNameUID(const PdChar* uid) override { raise(m_name.uid, PdString(uid)); }
  void copyFrom(CKvQuickObjectProperty* other) override;
  // Once true it stays true for the life of the object, since nothing in this class lowers the
  // flag.
  bool isModified() const override { return m_modified; }

 private:
  template <class T>
  void raise(T& field, T value) {
    // The value was passed by value, so a string can be moved into the field without a second
    // copy.
    field = std::move(value);
    m_modified = true;
  }

  bool m_modified = false;
  CKvCustSection* m_owner;
  // Together with the name this is the key that findProperty searches by; nothing enforces that
  // the pair is unique.
  int32_t m_dispid = 0;
  int32_t m_compareByGuid = 0;
  cuikit::Revision m_revision;
  cuikit::NameTriple m_name;
};

// One property list of a category. It has no extra content of its own, in line with the XML reader
// and writer, which keep such content for the category and the properties but not for the list
// element between them.
class CKvSubQuickPropertiesImpl final : public CKvSubQuickProperties {
 public:
  explicit CKvSubQuickPropertiesImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getPropertyCount() const override { return m_properties.count(); }
  CKvQuickObjectProperty* getPropertyAt(int32_t index) const override {
    return m_properties.checkedAt(index);
  }
  CKvQuickObjectProperty* findProperty(int32_t dispid, const PdChar* name) const override;
  void addProperty(CKvQuickObjectProperty* property) override { insertPropertyAt(property, -1); }
  CKvQuickObjectProperty* createPropertyAt(int32_t index) override;
  void insertPropertyAt(CKvQuickObjectProperty* property, int32_t index) override;
  // The flag goes up only if the list reports that it really removed something.
  void removeProperty(CKvQuickObjectProperty* property) override {
    raiseIf(m_properties.remove(property));
  }
  void removePropertyAt(int32_t index) override { raiseIf(m_properties.removeAt(index)); }
  // Removes the first match only. If two properties share dispid 5 and the same name, a second
  // call is needed for the other one.
  void removePropertyByDispidName(int32_t dispid, const PdChar* name) override {
    removeProperty(findProperty(dispid, name));
  }
  void moveProperty(int32_t from, int32_t to) override { raiseIf(m_properties.move(from, to)); }
  void copyFrom(CKvSubQuickProperties* other) override;
  bool isModified() const override { return m_modified; }

 private:
  // The old value is part of the expression so that an operation without effect cannot clear a
  // flag raised earlier.
  void raiseIf(bool changed) { m_modified = m_modified || changed; }

  bool m_modified = false;
  // Passed to the properties that createPropertyAt and copyFrom build.
  CKvCustSection* m_owner;
  // The order here is the order in which properties are written out, so moveProperty changes the
  // saved result.
  cuikit::OwningList<CKvQuickObjectProperty> m_properties;
};

// A category with its id, name and revision, and any number of property lists. The id and the name
// are what the category lookups of the list and the object type compare.
class CKvQuickObjectPropertyCategoryImpl final : public CKvQuickObjectPropertyCategory,
                                                 public cuikit::WithExtraContent {
 public:
  explicit CKvQuickObjectPropertyCategoryImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getCategoryId() const override { return m_categoryId; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  PdString getName() const override { return m_name.text; }
  int32_t getNameXlate() const override { return m_name.xlate; }
  PdString getNameUID() const override { return m_name.uid; }
  void setCategoryId(int32_t id) override { m_categoryId = id; }
  void setMajorVersion(int32_t v) override { raise(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { raise(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { raise(m_revision.user, v); }
  void setName(const PdChar* text) override {
    cuikit::setTripleText(m_name, text, true);
    m_modified = true;
  }
  void setNameXlate(int32_t xlate) override { raise(m_name.xlate, xlate); }
  void setNameUID(const PdChar* uid) override { raise(m_name.uid, PdString(uid)); }
  int32_t getSubQuickPropertiesCount() const override { return m_lists.count(); }
  CKvSubQuickProperties* getSubQuickPropertiesAt(int32_t index) const override {
    return m_lists.checkedAt(index);
  }
  // Adding is an insertion at -1, so the check on adoption and the flag are handled in one place.
  void addSubQuickProperties(CKvSubQuickProperties* list) override {
    insertSubQuickPropertiesAt(list, -1);
  }
  CKvSubQuickProperties* createSubQuickPropertiesAt(int32_t index) override;
  void insertSubQuickPropertiesAt(CKvSubQuickProperties* list, int32_t index) override;
  // The pointer must be the one held by the list, as returned by getSubQuickPropertiesAt or
  // createSubQuickPropertiesAt; a list with equal contents is a different entry.
  void removeSubQuickProperties(CKvSubQuickProperties* list) override {
    raiseIf(m_lists.remove(list));
  }
  void removeSubQuickPropertiesAt(int32_t index) override { raiseIf(m_lists.removeAt(index)); }
  void moveSubQuickProperties(int32_t from, int32_t to) override {
    raiseIf(m_lists.move(from, to));
  }
  void copyFrom(CKvQuickObjectPropertyCategory* other) override;
  bool isModified() const override { return m_modified; }

 private:
  void raiseIf(bool changed) { m_modified = m_modified || changed; }
  template <class T>
  void raise(T& field, T value) {
    field = std::move(value);
    m_modified = true;
  }

  bool m_modified = false;
  CKvCustSection* m_owner;
  int32_t m_categoryId = 0;
  cuikit::Revision m_revision;
  cuikit::NameTriple m_name;
  // Each entry is a separate list; copying keeps them apart and in order.
  cuikit::OwningList<CKvSubQuickProperties> m_lists;
};

// One category list of an object type. Its lookups cover this list alone, while the methods of the
// same name in the object type go through all of its lists.
class CKvQuickPropertiesImpl final : public CKvQuickProperties {
 public:
  explicit CKvQuickPropertiesImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getCategoryCount() const override { return m_categories.count(); }
  CKvQuickObjectPropertyCategory* getCategoryAt(int32_t index) const override {
    return m_categories.checkedAt(index);
  }
  CKvQuickObjectPropertyCategory* findCategoryById(int32_t id) const override;
  CKvQuickObjectPropertyCategory* findCategoryByName(const PdChar* name) const override;
  void addCategory(CKvQuickObjectPropertyCategory* category) override {
    insertCategoryAt(category, -1);
  }
  CKvQuickObjectPropertyCategory* createCategoryAt(int32_t index) override;
  void insertCategoryAt(CKvQuickObjectPropertyCategory* category, int32_t index) override;
  void removeCategory(CKvQuickObjectPropertyCategory* category) override {
    raiseIf(m_categories.remove(category));
  }
  void removeCategoryAt(int32_t index) override { raiseIf(m_categories.removeAt(index)); }
  // Moving can change what a lookup returns: of two categories with the same id or name, the one
  // nearer the front is found.
  void moveCategory(int32_t from, int32_t to) override { raiseIf(m_categories.move(from, to)); }
  void copyFrom(CKvQuickProperties* other) override;
  bool isModified() const override { return m_modified; }

 private:
  void raiseIf(bool changed) { m_modified = m_modified || changed; }

  bool m_modified = false;
  CKvCustSection* m_owner;
  cuikit::OwningList<CKvQuickObjectPropertyCategory> m_categories;
};

// An object type has no modified flag. Its changes are marked on the root straight away, except
// for the host value and host text, which are stored without a mark.
class CKvQuickObjectTypeImpl final : public CKvQuickObjectType, public cuikit::WithExtraContent {
 public:
  explicit CKvQuickObjectTypeImpl(CKvCustSection* owner) : m_owner(owner) {}
  void copyFrom(CKvQuickObjectType* other) override;
  int32_t getQuickPropertiesCount() const override { return m_lists.count(); }
  CKvQuickProperties* getQuickPropertiesAt(int32_t index) const override {
    return m_lists.checkedAt(index);
  }
  void addQuickProperties(CKvQuickProperties* list) override;
  CKvQuickProperties* createQuickPropertiesAt(int32_t index) override;
  // A pointer that the list does not hold leads to no mark on the root.
  void removeQuickProperties(CKvQuickProperties* list) override { markIf(m_lists.remove(list)); }
  void removeQuickPropertiesAt(int32_t index) override { markIf(m_lists.removeAt(index)); }
  // Stays 0, because nothing in this class assigns the field.
  int32_t getTypeFlag() const override { return m_typeFlag; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  PdString getName() const override { return m_name.text; }
  int32_t getNameXlate() const override { return m_name.xlate; }
  PdString getNameUID() const override { return m_name.uid; }
  PdString getQuickClassName() const override { return m_className; }
  CKvQuickObjectPropertyCategory* findCategoryById(int32_t id) const override;
  CKvQuickObjectPropertyCategory* findCategoryByName(const PdChar* name) const override;
  void setMajorVersion(int32_t v) override { store(m_revision.major, v); }
  void setMinorVersion(int32_t v) override { store(m_revision.minor, v); }
  void setUserVersion(int32_t v) override { store(m_revision.user, v); }
  void setName(const PdChar* text) override {
    cuikit::setTripleText(m_name, text, true);
    cuikit::markQuickPropertiesRoot(m_owner);
  }
  void setNameXlate(int32_t xlate) override { store(m_name.xlate, xlate); }
  void setNameUID(const PdChar* uid) override { store(m_name.uid, PdString(uid)); }
  // Converted to PdString first, for the same reason as in setNameUID: store takes its type from
  // both arguments.
  void setQuickClassName(const PdChar* name) override { store(m_className, PdString(name)); }
  // The host value and host text are left out of the XML part and appear only in the JSON form.
  void setHostValue(int32_t value) override { m_hostValue = value; }
  int32_t getHostValue() const override { return m_hostValue; }
  void setHostText(const PdChar* text) override { m_hostText = PdString(text); }
  // Returns a reference to the member, so a caller can change the text in place; the reference is
  // good only as long as this object exists.
  PdString& getHostText() override { return m_hostText; }

 private:
  void markIf(bool changed) {
    if (changed) cuikit::markQuickPropertiesRoot(m_owner);
  }
  template <class T>
  void store(T& field, T value) {
    // The field is assigned before the root is marked, so the new value is already in place when
    // the mark is made.
    field = std::move(value);
    cuikit::markQuickPropertiesRoot(m_owner);
  }

  int32_t m_typeFlag = 0;
  int32_t m_hostValue = 0;
  CKvCustSection* m_owner;
  cuikit::Revision m_revision;
  cuikit::NameTriple m_name;
  PdString m_className;
  PdString m_hostText;
  cuikit::OwningList<CKvQuickProperties> m_lists;
};

// The top of the tree and the place where the modified state of quick properties is kept. Changes
// to the list of types set the flag directly; changes inside a type arrive through
// markQuickPropertiesRoot.
class CQuickPropertiesRootImpl final : public CQuickPropertiesRoot,
                                       public cuikit::WithExtraContent {
 public:
  explicit CQuickPropertiesRootImpl(CKvCustSection* owner) : m_owner(owner) {}
  int32_t getObjectTypeCount() const override { return m_types.count(); }
  CKvQuickObjectType* findObjectTypeByNameUID(const PdChar* uid) const override;
  CKvQuickObjectType* getObjectTypeAt(int32_t index) const override {
    return m_types.checkedAt(index);
  }
  CKvQuickObjectType* findObjectTypeByClassName(const PdChar* name) const override;
  void insertObjectTypeAt(CKvQuickObjectType* type, int32_t index) override;
  void addObjectType(CKvQuickObjectType* type) override { insertObjectTypeAt(type, -1); }
  void removeObjectType(CKvQuickObjectType* type) override { markIf(m_types.remove(type)); }
  void removeObjectTypeAt(int32_t index) override { markIf(m_types.removeAt(index)); }
  void moveObjectType(int32_t from, int32_t to) override { markIf(m_types.move(from, to)); }
  CKvCustSection* getOwner() const override { return m_owner; }
  CKvQuickObjectType* createObjectTypeAt(int32_t index, const PdChar* uid) override;
  void copyFrom(CQuickPropertiesRoot* other) override;
  // The new root shares the section but is not attached to the menu group, so the caller has to
  // take charge of it. It starts unmodified and without types.
  CQuickPropertiesRoot* createEmpty() const override {
    return new CQuickPropertiesRootImpl(m_owner);
  }
  bool isModified() const override { return m_modified; }
  // The only method here that can lower the flag; the others just raise it.
  void setModified(bool modified) override { m_modified = modified; }

 private:
  // Keeps an earlier true, so a failed removal or move does not hide a change that came before it.
  void markIf(bool changed) { m_modified = m_modified || changed; }

  cuikit::OwningList<CKvQuickObjectType> m_types;
  CKvCustSection* m_owner;
  bool m_modified = false;
};
