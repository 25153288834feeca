/*
 * Reads one tab selector element into a collection and writes the selectors that have tabs back as
 * a list. Reading goes through defineTabSelector, so a rule already held keeps its selector and
 * the tabs read are added to those it has. Writing and counting gather their selectors through the
 * same helper, so the count matches the elements of a successful write.
 */
#include "RibbonTabSelectorFormat.h"

#include "RibbonItemFormat.h"
#include "RibbonTabSelectorImpl.h"

namespace cuikit {

namespace {
bool isTabSeparator(char16_t c) { return c == u';' || c == u',' || c == u' ' || c == u'\t'; }

// The selectors with tabs in order: from our own collection without making its predefined
// selectors (none of which has tabs until something looks at them), from another through the
// interface.
std::vector<CKvRibbonTabSelector*> selectorsWithTabs(CKvRibbonTabSelectorCollection* selectors) {
  if (const auto* own = dynamic_cast<const CRibbonTabSelectorCollectionImpl*>(selectors))
    return own->selectorsWithTabs();
  std::vector<CKvRibbonTabSelector*> out;
  for (int32_t i = 0; i < selectors->getTabSelectorCount(); ++i)
    if (CKvRibbonTabSelector* selector = selectors->getTabSelectorAt(i); selector->hasTabs())
      out.push_back(selector);
  return out;
}
}  // namespace

void readRibbonTabSelector(CKvUtXmlNode* node, CKvRibbonTabSelectorCollection* selectors) {
  PdString text;
  // Without a rule there is no key to define the selector under, so the whole element is skipped.
  if (!readStringAttribute(node, u"Rule", text)) return;
  CKvRibbonTabSelector* selector = selectors->defineTabSelector(text.constPtr(), u"");
  if (readStringAttribute(node, u"UID", text)) selector->setUID(text.constPtr());
  if (readStringAttribute(node, u"Tabs", text)) {
    // rest is a view into text, so text must stay unchanged until the loop ends. "A; B" gives the
    // pieces "A", "" and "B", and insertTabAt drops the blank one.
    Text rest = text.view();
    while (!rest.empty()) {
      size_t end = 0;
      while (end < rest.size() && !isTabSeparator(rest[end])) ++end;
      // insertTabAt takes a pointer without a length, so the piece needs a string of its own.
      PdString piece(rest.substr(0, end));
      selector->insertTabAt(-1, piece.constPtr());
      // The last piece has no separator after it; removing end + 1 there would run past the view.
      rest.remove_prefix(end < rest.size() ? end + 1 : end);
    }
  }
  forEachChild(node, [&](CKvUtXmlNode* child) {
    if (nameIs(child, "ModifiedRev")) applyRevision(selector, child);
  });
  keepUnread(node, selector);
}

bool writeRibbonTabSelectors(CKvUtXmlNode* parent, CKvRibbonTabSelectorCollection* selectors) {
  CKvUtXmlNode* list = parent->addChild(u"RibbonTabSelectors", nullptr);
  if (!list) return false;
  for (CKvRibbonTabSelector* selector : selectorsWithTabs(selectors)) {
    PdString tabs;
    for (int32_t t = 0; t < selector->getTabCount(); ++t) {
      if (t) tabs += u";";
      tabs += selector->getTabAt(t);
    }
    CKvUtXmlNode* node = list->addChild(u"RibbonTabSelector", nullptr);
    if (!node || !writeStringAttribute(node, u"Rule", selector->getRule()) ||
        !writeStringAttribute(node, u"UID", selector->getUID()) ||
        !writeStringAttribute(node, u"Tabs", tabs) || !writeModifiedRevOf(node, selector) ||
        !writeKept(node, selector))
      return false;
  }
  return true;
}

int32_t countTabSelectorsWithTabs(CKvRibbonTabSelectorCollection* selectors) {
  return static_cast<int32_t>(selectorsWithTabs(selectors).size());
}

}  // namespace cuikit
