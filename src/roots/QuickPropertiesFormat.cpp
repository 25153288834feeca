/*
 * Translates quick properties between XML nodes and the object tree held by a menu group. Reading
 * goes from the root element down, appends one object per child and passes each finished object to
 * keepUnread; writing walks the same levels and closes each object's element with writeKept. The
 * QuickProperties list elements in between have no such step. The write helpers return false at
 * the first failure, which ends the whole part before it is saved.
 */
#include "QuickPropertiesFormat.h"

#include "../section/MenuGroup.h"
#include "FormatInternal.h"

namespace cuikit {

namespace {

// "ModifiedRev" and "Name", the children every level below the root may have.
template <class T>
bool readCommon(CKvUtXmlNode* child, T* element) {
  // True means the child is used up, so callers test for their own element names only after a
  // false.
  if (nameIs(child, "ModifiedRev")) {
    applyRevision(element, child);
    return true;
  }
  if (nameIs(child, "Name")) {
    readNameTriple(child, TRIPLE_SETTER(element, Name));
    return true;
  }
  return false;
}

void readProperties(CKvUtXmlNode* node, CKvSubQuickProperties* list) {
  // The element name of a child is not tested: each one visited becomes a property, appended in
  // document order.
  forEachChild(node, [&](CKvUtXmlNode* child) {
    CKvQuickObjectProperty* property = list->createPropertyAt(-1);
    property->setDispid(readIntAttribute(child, u"Dispid"));
    property->setCompareByGuid(readFlagAttribute(child, u"CompareByGuid"));
    forEachChild(child, [&](CKvUtXmlNode* part) { readCommon(part, property); });
    keepUnread(child, property);
  });
}

void readCategories(CKvUtXmlNode* node, CKvQuickProperties* list) {
  forEachChild(node, [&](CKvUtXmlNode* child) {
    CKvQuickObjectPropertyCategory* category = list->createCategoryAt(-1);
    category->setCategoryId(readIntAttribute(child, u"CategoryId"));
    forEachChild(child, [&](CKvUtXmlNode* part) {
      // An element called QuickProperties is a property list inside a category but a category list
      // inside an object type, so the level being read decides which reader gets it.
      if (!readCommon(part, category) && nameIs(part, "QuickProperties"))
        readProperties(part, category->createSubQuickPropertiesAt(-1));
    });
    keepUnread(child, category);
  });
}

template <class T>
bool writeCommon(CKvUtXmlNode* node, T* element) {
  return writeModifiedRevOf(node, element) &&
         writeLocalizedText(node, u"Name", element->getName(), element->getNameXlate(),
                            element->getNameUID());
}

bool writeProperties(CKvUtXmlNode* parent, CKvSubQuickProperties* list) {
  // Added even for an empty list, so the list is still there, with no properties, after reading
  // back.
  CKvUtXmlNode* node = parent->addChild(u"QuickProperties", nullptr);
  if (!node) return false;
  for (int32_t i = 0; i < list->getPropertyCount(); ++i) {
    CKvQuickObjectProperty* property = list->getPropertyAt(i);
    CKvUtXmlNode* child = node->addChild(u"QuickObjectProperty", nullptr);
    // The null test has to come first because the calls after it use child; once one step fails,
    // the rest are skipped.
    if (!child || !writeIntAttribute(child, u"Dispid", property->getDispid()) ||
        !writeFlagAttribute(child, u"CompareByGuid", property->getCompareByGuid()) ||
        !writeCommon(child, property) || !writeKept(child, property))
      return false;
  }
  return true;
}

bool writeCategories(CKvUtXmlNode* parent, CKvQuickProperties* list) {
  CKvUtXmlNode* node = parent->addChild(u"QuickProperties", nullptr);
  if (!node) return false;
  for (int32_t i = 0; i < list->getCategoryCount(); ++i) {
    CKvQuickObjectPropertyCategory* category = list->getCategoryAt(i);
    CKvUtXmlNode* child = node->addChild(u"QuickObjectPropertyCategory", nullptr);
    if (!child || !writeIntAttribute(child, u"CategoryId", category->getCategoryId()) ||
        !writeCommon(child, category))
      return false;
    // The count guards getSubQuickPropertiesAt(0). A category without lists gets no
    // QuickProperties element, while one whose first list is empty gets an empty element.
    if ((category->getSubQuickPropertiesCount() > 0 &&
         !writeProperties(child, category->getSubQuickPropertiesAt(0))) ||
        !writeKept(child, category))
      return false;
  }
  return true;
}

bool writeObjectType(CKvUtXmlNode* parent, CKvQuickObjectType* type) {
  CKvUtXmlNode* node = parent->addChild(u"QuickObjectType", nullptr);
  if (!node || !writeCommon(node, type)) return false;
  if (!type->getQuickClassName().isEmpty()) {
    CKvUtXmlNode* name = node->addChild(u"QuickClassName", nullptr);
    if (!name || !writeText(name, type->getQuickClassName())) return false;
  }
  return (type->getQuickPropertiesCount() == 0 ||
          writeCategories(node, type->getQuickPropertiesAt(0))) &&
         writeKept(node, type);
}

}  // namespace

bool readQuickPropertiesRoot(CKvUtXmlNode* node, CQuickPropertiesRoot* root) {
  forEachChild(node, [&](CKvUtXmlNode* child) {
    // The new type starts at revision 18.2.0 with xlate 1 and keeps these if the child has no
    // ModifiedRev or Name of its own.
    CKvQuickObjectType* type = root->createObjectTypeAt(-1, nullptr);
    forEachChild(child, [&](CKvUtXmlNode* part) {
      // Leaves only the lambda for this part; the loop goes on with the next one.
      if (readCommon(part, type)) return;
      if (nameIs(part, "QuickClassName"))
        type->setQuickClassName(part->getText().constPtr());
      else if (nameIs(part, "QuickProperties"))
        readCategories(part, type->createQuickPropertiesAt(-1));
    });
    keepUnread(child, type);
  });
  keepUnread(node, root);
  return true;
}

void readQuickPropertiesSection(CKvUtXmlNode* node, CKvCustSection* section) {
  readQuickPropertiesRoot(node, section->getMenuGroup()->getQuickPropertiesRoot());
}

PartResult writeQuickPropertiesRoot(const PdString& path, CQuickPropertiesRoot* root) {
  // A root without types still gets a part if it carries extra content; Nothing is returned only
  // when both are missing.
  if (root->getObjectTypeCount() == 0 && !extraContentOf(root)) return PartResult::Nothing;
  PartDocument doc(u"QuickPropertiesRoot");
  if (!doc.root()) return PartResult::Failed;
  for (int32_t i = 0; i < root->getObjectTypeCount(); ++i)
    if (!writeObjectType(doc.root(), root->getObjectTypeAt(i))) return PartResult::Failed;
  if (!writeKept(doc.root(), root)) return PartResult::Failed;
  return doc.save(path);
}

PartResult writeQuickPropertiesPart(const PdString& path, CKvCustSection* section, ImageList*) {
  return writeQuickPropertiesRoot(path, section->getMenuGroup()->getQuickPropertiesRoot());
}

}  // namespace cuikit
