#include "RibbonTabSelectorFormat.h"

#include "RibbonItemFormat.h"

namespace cuikit {

namespace {
bool isTabSeparator(char16_t c) { return c == u';' || c == u',' || c == u' ' || c == u'\t'; }
}  // namespace

void readRibbonTabSelector(CKvUtXmlNode* node, CKvRibbonTabSelectorCollection* selectors) {
  PdString text;
  if (!readStringAttribute(node, u"Rule", text)) return;
  CKvRibbonTabSelector* selector = selectors->defineTabSelector(text.constPtr(), u"");
  if (readStringAttribute(node, u"UID", text)) selector->setUID(text.constPtr());
  if (readStringAttribute(node, u"Tabs", text)) {
    Text rest = text.view();
    while (!rest.empty()) {
      size_t end = 0;
      while (end < rest.size() && !isTabSeparator(rest[end])) ++end;
      PdString piece(rest.substr(0, end));
      selector->insertTabAt(-1, piece.constPtr());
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
  for (int32_t i = 0; i < selectors->getTabSelectorCount(); ++i) {
    CKvRibbonTabSelector* selector = selectors->getTabSelectorAt(i);
    if (!selector->hasTabs()) continue;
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
  int32_t n = 0;
  for (int32_t i = 0; i < selectors->getTabSelectorCount(); ++i)
    n += selectors->getTabSelectorAt(i)->hasTabs() ? 1 : 0;
  return n;
}

}  // namespace cuikit
