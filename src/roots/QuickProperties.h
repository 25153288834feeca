// Quick properties: per kind of object, the properties the host offers in its quick
// properties display, by category. A five-level tree: root, object types, category lists,
// categories, property lists, properties.
//
//   CQuickPropertiesRoot* root = section->getMenuGroup()->getQuickPropertiesRoot();
//   CKvQuickObjectType* type = root->createObjectTypeAt(-1, u"QP_LINE");
//   type->setQuickClassName(u"LineEntity");
//   CKvQuickObjectPropertyCategory* general =
//   type->createQuickPropertiesAt(-1)->createCategoryAt(-1); general->setName(u"General");
//   general->createSubQuickPropertiesAt(-1)->createPropertyAt(-1)->setDispid(62);
//
// Change tracking differs by level: object types mark the root of their owner's menu group;
// category lists, categories, property lists and properties keep flags of their own that
// nothing aggregates; the root's isModified reports only its own flag.
#pragma once

#include "../host/PdTypes.h"

class CKvCustSection;

class CUIKIT_API CKvQuickObjectProperty {
 public:
  virtual ~CKvQuickObjectProperty() = default;
  virtual int32_t getDispid() const = 0;
  virtual int32_t getCompareByGuid() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual PdString getName() const = 0;
  virtual int32_t getNameXlate() const = 0;
  virtual PdString getNameUID() const = 0;
  virtual void setDispid(int32_t dispid) = 0;
  virtual void setCompareByGuid(int32_t compare) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  // An empty text also clears the Name UID.
  virtual void setName(const PdChar* text) = 0;
  virtual void setNameXlate(int32_t xlate) = 0;
  virtual void setNameUID(const PdChar* uid) = 0;
  virtual void copyFrom(CKvQuickObjectProperty* other) = 0;
  virtual bool isModified() const = 0;
};

class CUIKIT_API CKvSubQuickProperties {
 public:
  virtual ~CKvSubQuickProperties() = default;
  virtual int32_t getPropertyCount() const = 0;
  // Callers stay in range; out of range answers null rather than reading past the list.
  virtual CKvQuickObjectProperty* getPropertyAt(int32_t index) const = 0;
  // Dispid and exact Name text.
  virtual CKvQuickObjectProperty* findProperty(int32_t dispid, const PdChar* name) const = 0;
  // The list takes the property.
  virtual void addProperty(CKvQuickObjectProperty* property) = 0;
  virtual CKvQuickObjectProperty* createPropertyAt(int32_t index) = 0;
  virtual void insertPropertyAt(CKvQuickObjectProperty* property, int32_t index) = 0;
  virtual void removeProperty(CKvQuickObjectProperty* property) = 0;
  virtual void removePropertyAt(int32_t index) = 0;
  virtual void removePropertyByDispidName(int32_t dispid, const PdChar* name) = 0;
  virtual void moveProperty(int32_t from, int32_t to) = 0;
  virtual void copyFrom(CKvSubQuickProperties* other) = 0;
  virtual bool isModified() const = 0;
};

class CUIKIT_API CKvQuickObjectPropertyCategory {
 public:
  virtual ~CKvQuickObjectPropertyCategory() = default;
  virtual int32_t getCategoryId() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual PdString getName() const = 0;
  virtual int32_t getNameXlate() const = 0;
  virtual PdString getNameUID() const = 0;
  virtual void setCategoryId(int32_t id) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  // An empty text also clears the Name UID.
  virtual void setName(const PdChar* text) = 0;
  virtual void setNameXlate(int32_t xlate) = 0;
  virtual void setNameUID(const PdChar* uid) = 0;
  virtual int32_t getSubQuickPropertiesCount() const = 0;
  // Callers stay in range; out of range answers null rather than reading past the list.
  virtual CKvSubQuickProperties* getSubQuickPropertiesAt(int32_t index) const = 0;
  // The category takes the list.
  virtual void addSubQuickProperties(CKvSubQuickProperties* list) = 0;
  virtual CKvSubQuickProperties* createSubQuickPropertiesAt(int32_t index) = 0;
  virtual void insertSubQuickPropertiesAt(CKvSubQuickProperties* list, int32_t index) = 0;
  virtual void removeSubQuickProperties(CKvSubQuickProperties* list) = 0;
  virtual void removeSubQuickPropertiesAt(int32_t index) = 0;
  virtual void moveSubQuickProperties(int32_t from, int32_t to) = 0;
  virtual void copyFrom(CKvQuickObjectPropertyCategory* other) = 0;
  virtual bool isModified() const = 0;
};

class CUIKIT_API CKvQuickProperties {
 public:
  virtual ~CKvQuickProperties() = default;
  virtual int32_t getCategoryCount() const = 0;
  // Callers stay in range; out of range answers null rather than reading past the list.
  virtual CKvQuickObjectPropertyCategory* getCategoryAt(int32_t index) const = 0;
  virtual CKvQuickObjectPropertyCategory* findCategoryById(int32_t id) const = 0;
  // Exact Name text.
  virtual CKvQuickObjectPropertyCategory* findCategoryByName(const PdChar* name) const = 0;
  // The list takes the category.
  virtual void addCategory(CKvQuickObjectPropertyCategory* category) = 0;
  virtual CKvQuickObjectPropertyCategory* createCategoryAt(int32_t index) = 0;
  virtual void insertCategoryAt(CKvQuickObjectPropertyCategory* category, int32_t index) = 0;
  virtual void removeCategory(CKvQuickObjectPropertyCategory* category) = 0;
  virtual void removeCategoryAt(int32_t index) = 0;
  virtual void moveCategory(int32_t from, int32_t to) = 0;
  virtual void copyFrom(CKvQuickProperties* other) = 0;
  virtual bool isModified() const = 0;
};

class CUIKIT_API CKvQuickObjectType {
 public:
  virtual ~CKvQuickObjectType() = default;
  // Revision, Name and QuickClassName and copies of the category lists; not the host fields.
  virtual void copyFrom(CKvQuickObjectType* other) = 0;
  virtual int32_t getQuickPropertiesCount() const = 0;
  // Callers stay in range; out of range answers null rather than reading past the list.
  virtual CKvQuickProperties* getQuickPropertiesAt(int32_t index) const = 0;
  // The object type takes the list.
  virtual void addQuickProperties(CKvQuickProperties* list) = 0;
  virtual CKvQuickProperties* createQuickPropertiesAt(int32_t index) = 0;
  virtual void removeQuickProperties(CKvQuickProperties* list) = 0;
  virtual void removeQuickPropertiesAt(int32_t index) = 0;
  virtual int32_t getTypeFlag() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual PdString getName() const = 0;
  virtual int32_t getNameXlate() const = 0;
  virtual PdString getNameUID() const = 0;
  virtual PdString getQuickClassName() const = 0;
  // The first match searching the category lists in order.
  virtual CKvQuickObjectPropertyCategory* findCategoryById(int32_t id) const = 0;
  // Exact Name text.
  virtual CKvQuickObjectPropertyCategory* findCategoryByName(const PdChar* name) const = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  // An empty text also clears the Name UID.
  virtual void setName(const PdChar* text) = 0;
  virtual void setNameXlate(int32_t xlate) = 0;
  virtual void setNameUID(const PdChar* uid) = 0;
  virtual void setQuickClassName(const PdChar* name) = 0;
  // The host's own value and text: kept, never stored or copied, marking nothing.
  virtual void setHostValue(int32_t value) = 0;
  virtual int32_t getHostValue() const = 0;
  virtual void setHostText(const PdChar* text) = 0;
  virtual PdString& getHostText() = 0;
};

class CUIKIT_API CQuickPropertiesRoot {
 public:
  virtual ~CQuickPropertiesRoot() = default;
  virtual int32_t getObjectTypeCount() const = 0;
  // Name UID ignoring case; null or empty finds nothing.
  virtual CKvQuickObjectType* findObjectTypeByNameUID(const PdChar* uid) const = 0;
  // Callers stay in range; out of range answers null rather than reading past the list.
  virtual CKvQuickObjectType* getObjectTypeAt(int32_t index) const = 0;
  // QuickClassName ignoring case; null or empty finds nothing.
  virtual CKvQuickObjectType* findObjectTypeByClassName(const PdChar* name) const = 0;
  // The root takes the object type.
  virtual void insertObjectTypeAt(CKvQuickObjectType* type, int32_t index) = 0;
  virtual void addObjectType(CKvQuickObjectType* type) = 0;
  virtual void removeObjectType(CKvQuickObjectType* type) = 0;
  virtual void removeObjectTypeAt(int32_t index) = 0;
  virtual void moveObjectType(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  // Name xlate 1, Name UID uid, revision 18.2.0.
  virtual CKvQuickObjectType* createObjectTypeAt(int32_t index, const PdChar* uid) = 0;
  virtual void copyFrom(CQuickPropertiesRoot* other) = 0;
  // A new empty root with the same owner; the caller owns it.
  virtual CQuickPropertiesRoot* createEmpty() const = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};
