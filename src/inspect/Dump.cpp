#include "Inspect.h"

#include <span>

#include "../json/JsonWrite.h"
#include "../macros/AcceleratorJson.h"
#include "../macros/MacroJson.h"
#include "../menus/ImageMenu.h"
#include "../menus/ImageMenuJson.h"
#include "../menus/PopMenuJson.h"
#include "../menus/ToolbarJson.h"
#include "../ribbon/QuickAccessToolbar.h"
#include "../ribbon/QuickAccessToolbarJson.h"
#include "../ribbon/RibbonTabJson.h"
#include "../ribbon/RibbonTabSelector.h"
#include "../ribbon/RibbonTabSelectorFormat.h"
#include "../roots/ButtonMenuJson.h"
#include "../roots/DoubleClickJson.h"
#include "../roots/QuickPropertiesJson.h"
#include "../roots/TabletMenuJson.h"
#include "../section/CustSection.h"
#include "../section/MenuGroup.h"
#include "../workspaces/WorkspaceFormat.h"
#include "../workspaces/WorkspaceJson.h"

namespace cuikit {

namespace {

int32_t countMacros(CKvCustSection* section) {
  CKvMacroGroupRoot* root = section->getMenuGroup()->getMacroGroupRoot();
  int32_t n = 0;
  for (int32_t g = 0; g < root->getMacroGroupCount(); ++g)
    n += root->getMacroGroupAt(g)->getMacroCount();
  return n;
}

// One row per family: its key in the dump and how to dump it, in model order.
struct DumpRow {
  const char* key;
  Json (*dump)(CKvCustSection*);
};
const DumpRow kDumpRows[] = {
    {"macroGroups", dumpMacroGroups},
    {"accelerators", dumpAccelerators},
    {"popMenus", dumpPopMenus},
    {"toolbars", dumpToolbars},
    {"ribbon", dumpRibbon},
    {"quickAccessToolbars", dumpQuickAccessToolbars},
    {"quickProperties", dumpQuickProperties},
    {"doubleClickActions", dumpDoubleClickActions},
    {"tabletMenus", dumpTabletMenus},
    {"digitizerButtonGroups", dumpDigitizerButtons},
    {"imageMenus", dumpImageMenus},
    {"mouseButtonGroups", dumpMouseButtons},
    {"workspaces", dumpWorkspaces},  // the section's, after the menu group's families
};

// The counts of the summary.
struct CountRow {
  const char* key;
  int32_t (*count)(CKvCustSection*);
};
// In the order the summary lists them.
const CountRow kCountRows[] = {
    {"macroGroups",
     [](CKvCustSection* s) {
       return s->getMenuGroup()->getMacroGroupRoot()->getMacroGroupCount();
     }},
    {"macros", countMacros},
    {"accelerators",
     [](CKvCustSection* s) {
       return s->getMenuGroup()->getAcceleratorRoot()->getAcceleratorCount();
     }},
    {"popMenus",
     [](CKvCustSection* s) { return s->getMenuGroup()->getPopMenuRoot()->getPopMenuCount(); }},
    {"toolbars",
     [](CKvCustSection* s) { return s->getMenuGroup()->getToolbarRoot()->getToolbarCount(); }},
    {"imageMenus",
     [](CKvCustSection* s) { return s->getMenuGroup()->getImageMenuRoot()->getImageMenuCount(); }},
    {"tabletMenus",
     [](CKvCustSection* s) {
       return s->getMenuGroup()->getTabletMenuRoot()->getTabletMenuCount();
     }},
    {"digitizerButtonGroups",
     [](CKvCustSection* s) {
       return s->getMenuGroup()->getDigitizerButtonRoot()->getGroupCount();
     }},
    {"mouseButtonGroups",
     [](CKvCustSection* s) { return s->getMenuGroup()->getMouseButtonRoot()->getGroupCount(); }},
    {"doubleClickActions",
     [](CKvCustSection* s) { return s->getMenuGroup()->getDoubleClickRoot()->getActionCount(); }},
    {"quickPropertyObjectTypes",
     [](CKvCustSection* s) {
       return s->getMenuGroup()->getQuickPropertiesRoot()->getObjectTypeCount();
     }},
    {"ribbonPanels",
     [](CKvCustSection* s) {
       return s->getMenuGroup()->getRibbonRoot()->getPanelSourceCollection()->getPanelSourceCount();
     }},
    {"ribbonTabs",
     [](CKvCustSection* s) {
       return s->getMenuGroup()->getRibbonRoot()->getTabSourceCollection()->getTabSourceCount();
     }},
    {"ribbonTabSelectorsWithTabs",
     [](CKvCustSection* s) {
       return countTabSelectorsWithTabs(
           s->getMenuGroup()->getRibbonRoot()->getTabSelectorCollection());
     }},
    {"quickAccessToolbars",
     [](CKvCustSection* s) {
       return s->getMenuGroup()->getQuickAccessToolbarRoot()->getQuickAccessToolbarCount();
     }},
    {"workspaces", countWorkspaces},
};

Json sectionList(int32_t count, PdString (CKvCustSection::*at)(int32_t) const, CKvCustSection* s) {
  Json list = Json::array();
  for (int32_t i = 0; i < count; ++i) list.push_back(jsonText((s->*at)(i)));
  return list;
}

Json imageList(CKvCustSection* s) {
  Json list = Json::array();
  for (int32_t i = 0; i < s->getImageFileCount(); ++i)
    list.push_back(jsonText(s->getImageFileAt(i)));
  return list;
}

}  // namespace

Json dumpJson(CKvCustSection* s) {
  Json out;
  out["fileVersion"] = Json::array({s->getFileMajorVersion(), s->getFileMinorVersion(),
                                    s->getFileIncrementalVersion(), s->getFileUserVersion()});
  out["headerRevision"] = jsonRevisionOf(s);
  out["contentSources"] =
      sectionList(s->getContentSourceCount(), &CKvCustSection::getContentSourceAt, s);
  out["partialFiles"] =
      sectionList(s->getPartialFileCount(), &CKvCustSection::getPartialFileNameAt, s);
  out["lspFiles"] = sectionList(s->getLSPFileCount(), &CKvCustSection::getLSPFileAt, s);
  out["imageFiles"] = imageList(s);
  CKvMenuGroup* group = s->getMenuGroup();
  out["menuGroup"] = Json{{"name", jsonText(group->getName())},
                          {"displayName", jsonText(group->getDisplayName())}};
  for (const DumpRow& row : kDumpRows) out[row.key] = row.dump(s);
  return out;
}

namespace {

std::string scalarText(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  return value.dump();
}

// Indented "key: value" lines; list entries start with "-".
void renderText(const Json& value, int depth, std::string& out) {
  std::string pad(size_t(depth) * 2, ' ');
  if (value.is_object()) {
    for (const auto& [key, item] : value.items()) {
      bool simple = !item.is_structured() || item.empty() ||
                    (item.is_array() && std::all_of(item.begin(), item.end(), [](const Json& e) {
                       return !e.is_structured();
                     }));
      if (simple && item.is_array()) {
        out += pad + key + ": [";
        for (size_t i = 0; i < item.size(); ++i) out += (i ? ", " : "") + item[i].dump();
        out += "]\n";
      } else if (simple) {
        out += pad + key + ": " + (item.is_structured() ? item.dump() : scalarText(item)) + "\n";
      } else {
        out += pad + key + ":\n";
        renderText(item, depth + 1, out);
      }
    }
  } else if (value.is_array()) {
    for (const Json& item : value) {
      if (item.is_structured()) {
        out += pad + "-\n";
        renderText(item, depth + 1, out);
      } else {
        out += pad + "- " + scalarText(item) + "\n";
      }
    }
  } else {
    out += pad + scalarText(value) + "\n";
  }
}

}  // namespace

}  // namespace cuikit

using namespace cuikit;

std::string cuikitDumpSection(CKvCustSection* section, bool asJson) {
  if (!section) return {};
  try {
    Json json = dumpJson(section);
    if (asJson) return json.dump(2) + "\n";
    std::string out;
    renderText(json, 0, out);
    return out;
  } catch (...) {
    return {};
  }
}

std::string cuikitSummarizeSection(CKvCustSection* s) {
  if (!s) return {};
  try {
    Json out;
    out["menuGroup"] = jsonText(s->getMenuGroupName());
    out["fileVersion"] = Json::array({s->getFileMajorVersion(), s->getFileMinorVersion(),
                                      s->getFileIncrementalVersion(), s->getFileUserVersion()});
    out["headerRevision"] = jsonRevisionOf(s);
    out["partialFiles"] =
        sectionList(s->getPartialFileCount(), &CKvCustSection::getPartialFileNameAt, s);
    out["lspFiles"] = sectionList(s->getLSPFileCount(), &CKvCustSection::getLSPFileAt, s);
    out["images"] = imageList(s);
    for (const CountRow& row : kCountRows) out[row.key] = row.count(s);
    return out.dump(2) + "\n";
  } catch (...) {
    return {};
  }
}
