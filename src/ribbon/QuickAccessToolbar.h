// Quick access toolbars: small named strips of ribbon items beside the ribbon, and their
// root in the menu group.
//
//   CKvQuickAccessToolbarRoot* qats = section->getMenuGroup()->getQuickAccessToolbarRoot();
//   CKvQuickAccessToolbar* qat = qats->createQuickAccessToolbarAt(-1, u"QAT_MAIN");
//   qat->createItemAt(-1, RibbonItemType::QuickAccessToolbarStandardItem)->setId(u"Save");
#pragma once

#include "RibbonItem.h"

// Interface of one toolbar: its identity, revision, two localized texts, aliases and owned items.
// Name and Description are each a text, an Xlate number and a UID, set one part at a time.
class CUIKIT_API CKvQuickAccessToolbar {
 public:
  virtual ~CKvQuickAccessToolbar() = default;
  virtual PdString getUID() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  virtual PdString getDescription() const = 0;
  virtual int32_t getDescriptionXlate() const = 0;
  virtual PdString getDescriptionUID() const = 0;
  virtual PdString getName() const = 0;
  virtual int32_t getNameXlate() const = 0;
  virtual PdString getNameUID() const = 0;
  // Stores the text as given, with no check against the UIDs of other toolbars, and a lookup by
  // UID returns the first match.
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  // An empty text also clears the Description UID.
  virtual void setDescription(const PdChar* text) = 0;
  // Changes this one part and leaves the text and the UID alone.
  virtual void setDescriptionXlate(int32_t xlate) = 0;
  virtual void setDescriptionUID(const PdChar* uid) = 0;
  // Keeps the Name UID.
  virtual void setName(const PdChar* text) = 0;
  virtual void setNameXlate(int32_t xlate) = 0;
  virtual void setNameUID(const PdChar* uid) = 0;
  // The toolbar's entries, owned.
  virtual int32_t getItemCount() const = 0;
  virtual CKvRibbonItem* getItemAt(int32_t index) const = 0;
  virtual void addItem(CKvRibbonItem* item) = 0;
  // An index of -1 appends, which is how the file reader keeps the file's order. The kind is a
  // RibbonItemType value; test the result for null before filling it, as the reader does.
  virtual CKvRibbonItem* createItemAt(int32_t index, int32_t kind) = 0;
  virtual void insertItemAt(CKvRibbonItem* item, int32_t index) = 0;
  virtual void removeItem(CKvRibbonItem* item) = 0;
  virtual void removeItemAt(int32_t index) = 0;
  virtual void moveItem(int32_t from, int32_t to) = 0;
  virtual void addAlias(const PdChar* alias) = 0;
  virtual void insertAliasAt(const PdChar* alias, int32_t index) = 0;
  virtual void removeAliasAt(int32_t index) = 0;
  virtual void removeAlias(const PdChar* alias) = 0;
  virtual int32_t getAliasCount() const = 0;
  virtual PdString getAliasAt(int32_t index) const = 0;
  virtual void clearAliases() = 0;
  virtual CKvCustSection* getOwner() const = 0;
  // Worked out from the owner at each call, not stored in the toolbar.
  virtual PdString getMenuGroupName() const = 0;
  // Replaces the fields (the UID too), the aliases and the items, but keeps this toolbar's own
  // owner. Null or the toolbar itself changes nothing.
  virtual void copyFrom(CKvQuickAccessToolbar* other) = 0;
};

// The ordered list of a menu group's toolbars, reached through the section's menu group.
class CUIKIT_API CKvQuickAccessToolbarRoot {
 public:
  virtual ~CKvQuickAccessToolbarRoot() = default;
  virtual int32_t getQuickAccessToolbarCount() const = 0;
  // The first toolbar whose UID matches ignoring case; null for a null or empty UID.
  virtual CKvQuickAccessToolbar* findQuickAccessToolbarByUID(const PdChar* uid) const = 0;
  virtual CKvQuickAccessToolbar* getQuickAccessToolbarAt(int32_t index) const = 0;
  // The UID is given at creation, and -1 as index appends.
  virtual CKvQuickAccessToolbar* createQuickAccessToolbarAt(int32_t index, const PdChar* uid) = 0;
  virtual void removeQuickAccessToolbarAt(int32_t index) = 0;
  virtual void moveQuickAccessToolbar(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  // Ignores null and itself; the copied toolbars get this root's owner, not the source's.
  virtual void copyFrom(CKvQuickAccessToolbarRoot* other) = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};
