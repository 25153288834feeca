#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "../macros/Element.h"
#include "RibbonTabSelector.h"

namespace cuikit {

void markRibbonTabSelectors(CKvCustSection* owner);

struct PredefinedTabRule {
  const char16_t* rule;
  const char16_t* displayText;
};
// The rules a new collection holds a selector for, in the order they are put in.
std::span<const PredefinedTabRule> predefinedTabRules();

}  // namespace cuikit

class CRibbonTabSelectorImpl final : public CKvRibbonTabSelector, public cuikit::WithExtraContent {
 public:
  explicit CRibbonTabSelectorImpl(CKvCustSection* owner) : m_owner(owner) {}
  PdString getUID() const override { return m_uid; }
  PdString getRule() const override { return m_rule; }
  PdString getDisplayText() const override { return m_displayText; }
  int32_t getMajorVersion() const override { return m_revision.major; }
  int32_t getMinorVersion() const override { return m_revision.minor; }
  int32_t getUserVersion() const override { return m_revision.user; }
  void setUID(const PdChar* uid) override { m_uid = PdString(uid); }
  void setRule(const PdChar* rule) override { m_rule = PdString(rule); }
  void setDisplayText(const PdChar* text) override { m_displayText = PdString(text); }
  void setMajorVersion(int32_t v) override { m_revision.major = v; }
  void setMinorVersion(int32_t v) override { m_revision.minor = v; }
  void setUserVersion(int32_t v) override { m_revision.user = v; }
  int32_t getTabCount() const override { return m_tabs.count(); }
  PdString getTabAt(int32_t index) const override { return m_tabs.at(index); }
  void insertTabAt(int32_t index, const PdChar* tab) override;
  void removeTabAt(int32_t index) override;
  void clearTabs() override;
  bool hasTabs() const override { return m_tabs.count() > 0; }
  void moveTab(int32_t from, int32_t to) override;
  CKvCustSection* getOwner() const override { return m_owner; }
  PdString getMenuGroupName() const override;
  void copyFrom(CKvRibbonTabSelector* other) override;

 private:
  PdString m_uid;
  PdString m_rule;
  PdString m_displayText;
  cuikit::Revision m_revision;
  cuikit::AliasList m_tabs;
  CKvCustSection* m_owner;
};

// Departs from the owning list: the selectors live in a map keyed by the rule they were put
// in under, ordered by unsigned code units and compared exactly.
class CRibbonTabSelectorCollectionImpl final : public CKvRibbonTabSelectorCollection {
 public:
  explicit CRibbonTabSelectorCollectionImpl(CKvCustSection* owner);
  int32_t getTabSelectorCount() const override { return static_cast<int32_t>(selectors().size()); }
  CKvRibbonTabSelector* findTabSelectorByRule(const PdChar* rule) const override;
  CKvRibbonTabSelector* getTabSelectorAt(int32_t index) const override;
  CKvRibbonTabSelector* defineTabSelector(const PdChar* rule, const PdChar* displayText) override;
  void addTabSelector(CKvRibbonTabSelector* selector) override;
  void insertTabSelectorAt(CKvRibbonTabSelector* selector, int32_t index) override;
  void removeTabSelector(CKvRibbonTabSelector* selector) override;
  void removeTabSelectorAt(int32_t index) override;
  void removeTabSelectorByRule(const PdChar* rule) override;
  CKvCustSection* getOwner() const override { return m_owner; }
  void copyFrom(CKvRibbonTabSelectorCollection* other) override;
  bool isModified() const override { return m_modified; }
  void setModified(bool modified) override { m_modified = modified; }
  // The selectors that hold tabs, in rule order. A collection nothing has looked at holds only
  // the predefined selectors, none with tabs: it answers without making them.
  std::vector<CKvRibbonTabSelector*> selectorsWithTabs() const;

 private:
  using Selectors = std::map<std::u16string, std::unique_ptr<CKvRibbonTabSelector>>;
  // The selectors, the predefined ones made when the collection is first looked at: a section is
  // made for every load and most never look.
  Selectors& selectors() const;
  mutable Selectors m_selectors;
  mutable bool m_filled = false;
  CKvCustSection* m_owner;
  bool m_modified = false;
};
