/*
 * Describes the tab selectors once for both directions: the dumper calls the getters, and the
 * builder makes or finds each selector by its rule and then applies the remaining fields. The rule
 * and display text are handled in the creating step, because the rule decides which selector is
 * used.
 */
#include "RibbonTabSelectorJson.h"

namespace cuikit {

namespace {

template <class IO>
void describeSelector(IO& io, CKvRibbonTabSelector* s) {
  io.text("uid", FIELD(s, UID));
  io.createdBy("rule", [&] { return s->getRule(); });
  io.createdBy("displayText", [&] { return s->getDisplayText(); });
  io.modifiedRev(s);
  // A given list replaces the tabs the selector had.
  io.buildOnly([&](BuildObject& o) {
    // Must come before the texts below, which append. A selector with "A" given ["B"] ends with
    // "B" alone; without the key it keeps "A".
    if (o.take("tabs")) s->clearTabs();
  });
  io.texts(
      "tabs", [&] { return s->getTabCount(); }, [&](int32_t t) { return s->getTabAt(t); },
      [&](const PdChar* tab) { s->insertTabAt(-1, tab); });
}

}  // namespace

template <class IO>
void describeRibbonTabSelectors(IO& io, const char* key,
                                CKvRibbonTabSelectorCollection* selectors) {
  io.list(
      key, [&] { return selectors->getTabSelectorCount(); },
      [&](int32_t i) { return selectors->getTabSelectorAt(i); },
      [&](BuildObject& o) -> CKvRibbonTabSelector* {
        PdString rule;
        if (!o.requiredText("rule", rule)) return nullptr;
        // defineTabSelector would accept an empty rule, but findTabSelectorByRule could never find
        // that selector again.
        if (rule.isEmpty()) {
          o.error("rule", "a tab selector needs a rule");
          return nullptr;
        }
        CKvRibbonTabSelector* existing = selectors->findTabSelectorByRule(rule.constPtr());
        // Starts from the present text, since defineTabSelector overwrites it even when the object
        // gives none.
        PdString displayText = existing ? existing->getDisplayText() : PdString();
        o.text("displayText", displayText);
        CKvRibbonTabSelector* s =
            selectors->defineTabSelector(rule.constPtr(), displayText.constPtr());
        if (!s) o.error("rule", "the tab selector cannot be made");
        return s;
      },
      describeSelector<IO>);
}

// The template body is visible only here, so each IO type needs its own instantiation.
template void describeRibbonTabSelectors(JsonDumper&, const char*, CKvRibbonTabSelectorCollection*);
template void describeRibbonTabSelectors(JsonBuilder&, const char*,
                                         CKvRibbonTabSelectorCollection*);

}  // namespace cuikit
