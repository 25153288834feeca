// Contextual tab selectors: a host rule (a selected table cell, an open text editor, ...)
// and the tabs shown while it holds. The collection keeps one selector per rule, in rule
// order, and starts with a selector for each predefined rule.
//
//   CKvRibbonTabSelectorCollection* selectors =
//       section->getMenuGroup()->getRibbonRoot()->getTabSelectorCollection();
//   selectors->findTabSelectorByRule(u"AcTableCellSelected")->insertTabAt(-1, u"RBN_TABLE");
#pragma once

#include "../host/PdTypes.h"

class CKvCustSection;

class CUIKIT_API CKvRibbonTabSelector {
 public:
  virtual ~CKvRibbonTabSelector() = default;
  virtual PdString getUID() const = 0;
  virtual PdString getRule() const = 0;
  virtual PdString getDisplayText() const = 0;
  virtual int32_t getMajorVersion() const = 0;
  virtual int32_t getMinorVersion() const = 0;
  virtual int32_t getUserVersion() const = 0;
  // The setters mark nothing. setRule does not move a held selector in its collection.
  virtual void setUID(const PdChar* uid) = 0;
  virtual void setRule(const PdChar* rule) = 0;
  virtual void setDisplayText(const PdChar* text) = 0;
  virtual void setMajorVersion(int32_t value) = 0;
  virtual void setMinorVersion(int32_t value) = 0;
  virtual void setUserVersion(int32_t value) = 0;
  virtual int32_t getTabCount() const = 0;
  // The empty text out of range.
  virtual PdString getTabAt(int32_t index) const = 0;
  // Trimmed; blank tabs and tabs already listed (ignoring case) are dropped.
  virtual void insertTabAt(int32_t index, const PdChar* tab) = 0;
  virtual void removeTabAt(int32_t index) = 0;
  virtual void clearTabs() = 0;
  virtual bool hasTabs() const = 0;
  virtual void moveTab(int32_t from, int32_t to) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual PdString getMenuGroupName() const = 0;
  virtual void copyFrom(CKvRibbonTabSelector* other) = 0;
};

class CUIKIT_API CKvRibbonTabSelectorCollection {
 public:
  virtual ~CKvRibbonTabSelectorCollection() = default;
  virtual int32_t getTabSelectorCount() const = 0;
  // Exact rule (letter case counts); null for a null or empty rule.
  virtual CKvRibbonTabSelector* findTabSelectorByRule(const PdChar* rule) const = 0;
  // In rule order; a negative index gives the first, one past the end null.
  virtual CKvRibbonTabSelector* getTabSelectorAt(int32_t index) const = 0;
  // The selector of the rule, made when missing; an existing one gets the display text.
  virtual CKvRibbonTabSelector* defineTabSelector(const PdChar* rule,
                                                  const PdChar* displayText) = 0;
  // Taken under its rule unless that rule is already held: then it stays the caller's.
  virtual void addTabSelector(CKvRibbonTabSelector* selector) = 0;
  virtual void insertTabSelectorAt(CKvRibbonTabSelector* selector, int32_t index) = 0;
  // Removes (and deletes) the selector held under the given selector's current rule.
  virtual void removeTabSelector(CKvRibbonTabSelector* selector) = 0;
  virtual void removeTabSelectorAt(int32_t index) = 0;
  virtual void removeTabSelectorByRule(const PdChar* rule) = 0;
  virtual CKvCustSection* getOwner() const = 0;
  virtual void copyFrom(CKvRibbonTabSelectorCollection* other) = 0;
  virtual bool isModified() const = 0;
  virtual void setModified(bool modified) = 0;
};
