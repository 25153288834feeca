#include "RibbonTabSelectorFormat.h"

#include "../json/JsonRead.h"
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
        !writeStringAttribute(node, u"Tabs", tabs) || !writeModifiedRevOf(node, selector))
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

Json dumpRibbonTabSelectors(CKvRibbonTabSelectorCollection* selectors) {
  Json list = Json::array();
  for (int32_t i = 0; i < selectors->getTabSelectorCount(); ++i) {
    CKvRibbonTabSelector* s = selectors->getTabSelectorAt(i);
    list.push_back(Json{{"uid", jsonText(s->getUID())},
                        {"rule", jsonText(s->getRule())},
                        {"displayText", jsonText(s->getDisplayText())},
                        {"modifiedRev", jsonRevisionOf(s)},
                        {"tabs", jsonTextList([&] { return s->getTabCount(); },
                                              [&](int32_t t) { return s->getTabAt(t); })}});
  }
  return list;
}

}  // namespace cuikit

namespace cuikit {

void buildRibbonTabSelectors(BuildObject& owner, const char* key,
                             CKvRibbonTabSelectorCollection* selectors) {
  owner.list(key, [&](BuildObject& o) {
    PdString rule;
    if (!o.requiredText("rule", rule)) return;
    if (rule.isEmpty()) return o.error("rule", "a tab selector needs a rule");
    CKvRibbonTabSelector* existing = selectors->findTabSelectorByRule(rule.constPtr());
    PdString displayText = existing ? existing->getDisplayText() : PdString();
    o.text("displayText", displayText);
    CKvRibbonTabSelector* s = selectors->defineTabSelector(rule.constPtr(), displayText.constPtr());
    if (!s) return o.error("rule", "the tab selector cannot be made");
    o.text("uid", SETTER(s, UID));
    o.modifiedRev(s);
    if (o.take("tabs")) s->clearTabs();
    o.texts("tabs", [&](const PdChar* tab) { s->insertTabAt(-1, tab); });
  });
}

}  // namespace cuikit
