/*
 * Builds, searches and deep-copies the quick properties tree. A copy runs down the levels: each
 * copyFrom empties its own child list, creates a fresh child per source entry and calls copyFrom
 * on that child. Every object created on the way receives the section pointer of the object that
 * creates it, so a copied tree belongs to the target's section and not to the source's. Object
 * types pass their changes on through markQuickPropertiesRoot, while the other levels raise a flag
 * in themselves.
 */
#include "QuickPropertiesImpl.h"

namespace cuikit {

// An object type has no pointer to the root that contains it. The mark travels through the section
// to the root of its menu group, whichever root the type actually sits in.
void markQuickPropertiesRoot(CKvCustSection* owner) {
  markRoot(owner, [](CKvMenuGroup* g) { return g->getQuickPropertiesRoot(); });
}

}  // namespace cuikit

using namespace cuikit;

namespace {

void copyName(NameTriple& name, const PdString& text, int32_t xlate, const PdString& uid) {
  // Replaces all three parts together, so nothing of the old name survives a copy.
  name = {text, xlate, uid};
}

}  // namespace

void CKvQuickObjectPropertyImpl::copyFrom(CKvQuickObjectProperty* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_dispid = other->getDispid();
  m_compareByGuid = other->getCompareByGuid();
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  copyName(m_name, other->getName(), other->getNameXlate(), other->getNameUID());
}

CKvQuickObjectProperty* CKvSubQuickPropertiesImpl::findProperty(int32_t dispid,
                                                                const PdChar* name) const {
  Text wanted = textOf(name);
  // Both the dispid and the name must match, and the name is compared exactly: looking for 5 and
  // "Color" does not find 5 and "color".
  return m_properties.findFirst([&](CKvQuickObjectProperty& p) {
    return p.getDispid() == dispid && p.getName().view() == wanted;
  });
}

CKvQuickObjectProperty* CKvSubQuickPropertiesImpl::createPropertyAt(int32_t index) {
  // The caller gets a pointer to an entry that stays in the list; index -1 appends.
  CKvQuickObjectProperty* property =
      m_properties.insertAt(index, new CKvQuickObjectPropertyImpl(m_owner));
  m_modified = true;
  return property;
}

void CKvSubQuickPropertiesImpl::insertPropertyAt(CKvQuickObjectProperty* property, int32_t index) {
  // A refused adoption leaves the flag as it was.
  if (!m_properties.adopt(index, property)) return;
  m_modified = true;
}

void CKvSubQuickPropertiesImpl::copyFrom(CKvSubQuickProperties* other) {
  // The self test is essential: clearing the list below would empty the source before the loop
  // could read it.
  if (!other || other == this) return;
  m_properties.clear();
  for (int32_t i = 0; i < other->getPropertyCount(); ++i)
    m_properties.append(new CKvQuickObjectPropertyImpl(m_owner))->copyFrom(other->getPropertyAt(i));
  m_modified = true;
}

CKvSubQuickProperties* CKvQuickObjectPropertyCategoryImpl::createSubQuickPropertiesAt(
    int32_t index) {
  CKvSubQuickProperties* list = m_lists.insertAt(index, new CKvSubQuickPropertiesImpl(m_owner));
  m_modified = true;
  return list;
}

void CKvQuickObjectPropertyCategoryImpl::insertSubQuickPropertiesAt(CKvSubQuickProperties* list,
                                                                    int32_t index) {
  if (!m_lists.adopt(index, list)) return;
  m_modified = true;
}

void CKvQuickObjectPropertyCategoryImpl::copyFrom(CKvQuickObjectPropertyCategory* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_categoryId = other->getCategoryId();
  // The fields are assigned directly instead of through the setters; the flag is raised once at
  // the end.
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  copyName(m_name, other->getName(), other->getNameXlate(), other->getNameUID());
  m_lists.clear();
  for (int32_t i = 0; i < other->getSubQuickPropertiesCount(); ++i)
    m_lists.append(new CKvSubQuickPropertiesImpl(m_owner))
        ->copyFrom(other->getSubQuickPropertiesAt(i));
  m_modified = true;
}

CKvQuickObjectPropertyCategory* CKvQuickPropertiesImpl::findCategoryById(int32_t id) const {
  // Ids are not checked for duplicates on insertion, so the first match in list order wins. A new
  // category has id 0 until it is set, so a search for 0 can find one that was never given an id.
  return m_categories.findFirst(
      [&](CKvQuickObjectPropertyCategory& c) { return c.getCategoryId() == id; });
}

CKvQuickObjectPropertyCategory* CKvQuickPropertiesImpl::findCategoryByName(
    const PdChar* name) const {
  Text wanted = textOf(name);
  // Unlike the lookups in the root, this one does not turn away an empty text, which matches the
  // first category without a name.
  return m_categories.findFirst(
      [&](CKvQuickObjectPropertyCategory& c) { return c.getName().view() == wanted; });
}

CKvQuickObjectPropertyCategory* CKvQuickPropertiesImpl::createCategoryAt(int32_t index) {
  CKvQuickObjectPropertyCategory* category =
      m_categories.insertAt(index, new CKvQuickObjectPropertyCategoryImpl(m_owner));
  m_modified = true;
  return category;
}

void CKvQuickPropertiesImpl::insertCategoryAt(CKvQuickObjectPropertyCategory* category,
                                              int32_t index) {
  if (!m_categories.adopt(index, category)) return;
  m_modified = true;
}

void CKvQuickPropertiesImpl::copyFrom(CKvQuickProperties* other) {
  if (!other || other == this) return;
  m_categories.clear();
  for (int32_t i = 0; i < other->getCategoryCount(); ++i)
    m_categories.append(new CKvQuickObjectPropertyCategoryImpl(m_owner))
        ->copyFrom(other->getCategoryAt(i));
  m_modified = true;
}

void CKvQuickObjectTypeImpl::copyFrom(CKvQuickObjectType* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_revision = {other->getMajorVersion(), other->getMinorVersion(), other->getUserVersion()};
  copyName(m_name, other->getName(), other->getNameXlate(), other->getNameUID());
  // The type flag, host value and host text are not taken from the source; this object keeps its
  // own.
  m_className = other->getQuickClassName();
  m_lists.clear();
  for (int32_t i = 0; i < other->getQuickPropertiesCount(); ++i)
    m_lists.append(new CKvQuickPropertiesImpl(m_owner))->copyFrom(other->getQuickPropertiesAt(i));
  // One mark covers the whole copy, because the nested lists raise only their own flags.
  markQuickPropertiesRoot(m_owner);
}

void CKvQuickObjectTypeImpl::addQuickProperties(CKvQuickProperties* list) {
  if (!m_lists.adopt(-1, list)) return;
  markQuickPropertiesRoot(m_owner);
}

CKvQuickProperties* CKvQuickObjectTypeImpl::createQuickPropertiesAt(int32_t index) {
  CKvQuickProperties* list = m_lists.insertAt(index, new CKvQuickPropertiesImpl(m_owner));
  markQuickPropertiesRoot(m_owner);
  return list;
}

CKvQuickObjectPropertyCategory* CKvQuickObjectTypeImpl::findCategoryById(int32_t id) const {
  // Lists are searched in order and the search stops at the first hit: if lists 0 and 1 both hold
  // id 7, the category from list 0 is returned.
  for (const auto& list : m_lists)
    if (CKvQuickObjectPropertyCategory* found = list->findCategoryById(id)) return found;
  return nullptr;
}

CKvQuickObjectPropertyCategory* CKvQuickObjectTypeImpl::findCategoryByName(
    const PdChar* name) const {
  for (const auto& list : m_lists)
    if (CKvQuickObjectPropertyCategory* found = list->findCategoryByName(name)) return found;
  return nullptr;
}

CKvQuickObjectType* CQuickPropertiesRootImpl::findObjectTypeByNameUID(const PdChar* uid) const {
  Text wanted = textOf(uid);
  // Both readers create object types with a null uid, so an empty search text could otherwise hit
  // a type that merely has no UID.
  if (wanted.empty()) return nullptr;
  return m_types.findFirst(
      [&](CKvQuickObjectType& t) { return equalsIgnoringCase(t.getNameUID().view(), wanted); });
}

CKvQuickObjectType* CQuickPropertiesRootImpl::findObjectTypeByClassName(const PdChar* name) const {
  Text wanted = textOf(name);
  if (wanted.empty()) return nullptr;
  return m_types.findFirst([&](CKvQuickObjectType& t) {
    return equalsIgnoringCase(t.getQuickClassName().view(), wanted);
  });
}

void CQuickPropertiesRootImpl::insertObjectTypeAt(CKvQuickObjectType* type, int32_t index) {
  if (!m_types.adopt(index, type)) return;
  m_modified = true;
}

CKvQuickObjectType* CQuickPropertiesRootImpl::createObjectTypeAt(int32_t index, const PdChar* uid) {
  auto* type = new CKvQuickObjectTypeImpl(m_owner);
  // Starting values that a reader may overwrite afterwards. These setters mark the root of the
  // section's menu group, which is a different object from this one if this root came from
  // createEmpty.
  type->setNameXlate(1);
  type->setNameUID(uid);
  type->setMajorVersion(18);
  type->setMinorVersion(2);
  type->setUserVersion(0);
  m_types.insertAt(index, type);
  // Reading also comes through here, so a root that has just been filled counts as modified until
  // setModified(false) is called.
  m_modified = true;
  return type;
}

void CQuickPropertiesRootImpl::copyFrom(CQuickPropertiesRoot* other) {
  if (!other || other == this) return;
  copyExtraContent(this, other);
  m_types.clear();
  for (int32_t i = 0; i < other->getObjectTypeCount(); ++i)
    m_types.append(new CKvQuickObjectTypeImpl(m_owner))->copyFrom(other->getObjectTypeAt(i));
  m_modified = true;
}
