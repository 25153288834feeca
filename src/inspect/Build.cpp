// Building a model from a description: the JSON the dump prints, read back through the public
// interfaces. One row per family key, in dump order; each family's builder sits beside its dump.
#include "Inspect.h"

#include "../json/JsonRead.h"
#include "../macros/AcceleratorJson.h"
#include "../macros/MacroJson.h"
#include "../menus/ImageMenuJson.h"
#include "../menus/PopMenuJson.h"
#include "../menus/ToolbarJson.h"
#include "../ribbon/QuickAccessToolbarJson.h"
#include "../ribbon/RibbonTabJson.h"
#include "../roots/ButtonMenuJson.h"
#include "../roots/DoubleClickJson.h"
#include "../roots/QuickPropertiesJson.h"
#include "../roots/TabletMenuJson.h"
#include "../section/CustSection.h"
#include "../section/MenuGroup.h"
#include "../workspaces/WorkspaceJson.h"

namespace cuikit {

namespace {

// One row per family: its key in the dump and how to build it, in dump order.
struct BuildRow {
  const char* key;
  void (*build)(BuildObject& description, const char* key, CKvCustSection* section);
};
const BuildRow kBuildRows[] = {
    {"macroGroups", buildMacroGroups},
    {"accelerators", buildAccelerators},
    {"popMenus", buildPopMenus},
    {"toolbars", buildToolbars},
    {"ribbon", buildRibbon},
    {"quickAccessToolbars", buildQuickAccessToolbars},
    {"quickProperties", buildQuickProperties},
    {"doubleClickActions", buildDoubleClickActions},
    {"tabletMenus", buildTabletMenus},
    {"digitizerButtonGroups", buildDigitizerButtons},
    {"imageMenus", buildImageMenus},
    {"mouseButtonGroups", buildMouseButtons},
    {"workspaces", buildWorkspaces},
};

void buildHeader(BuildObject& d, CKvCustSection* s) {
  if (const Json* version = d.take("fileVersion")) {
    int32_t v[4] = {};
    bool ok = version->is_array() && version->size() == 4;
    for (size_t i = 0; ok && i < 4; ++i) ok = integerOf((*version)[i], v[i]);
    if (!ok) {
      d.error("fileVersion", "expected four whole numbers");
    } else {
      s->setFileMajorVersion(v[0]);
      s->setFileMinorVersion(v[1]);
      s->setFileIncrementalVersion(v[2]);
      s->setFileUserVersion(v[3]);
    }
  }
  d.modifiedRev("headerRevision", s);
  d.texts("contentSources", [&](const PdChar* t) { s->addContentSource(t); });
  d.texts("partialFiles", [&](const PdChar* t) { s->addPartialFileName(t); });
  d.texts("lspFiles", [&](const PdChar* t) { s->addLSPFile(t); });
  d.texts("imageFiles", [&](const PdChar* t) { s->addImageFile(t); });
  CKvMenuGroup* group = s->getMenuGroup();
  d.object("menuGroup", [&](BuildObject& g) {
    g.text("name", [&](const PdChar* v) { group->setName(v); });
    g.text("displayName", [&](const PdChar* v) { group->setDisplayName(v); });
  });
}

void buildInto(CKvCustSection* section, const Json& json, BuildErrors& errors) {
  BuildObject description(json, "", errors);
  if (!description.isObject()) return;
  buildHeader(description, section);
  for (const BuildRow& row : kBuildRows) row.build(description, row.key, section);
}

}  // namespace

}  // namespace cuikit

using namespace cuikit;

bool cuikitBuildSection(CKvCustSection* section, const std::string& json,
                        std::vector<CuikitFinding>& errors) {
  errors.clear();
  if (!section) {
    errors.push_back({"", "no section to build into"});
    return false;
  }
  try {
    Json parsed = Json::parse(json);
    // A scratch section first: the caller's section is touched only by a description without
    // errors, and building is deterministic, so the second pass gives the same model.
    BuildErrors found;
    CKvCustSection* scratch = createCustSection();
    if (!scratch) {
      errors.push_back({"", "out of memory"});
      return false;
    }
    try {
      buildInto(scratch, parsed, found);
    } catch (...) {
      scratch->release();
      throw;
    }
    scratch->release();
    if (!found.empty()) {
      errors = std::move(found.list());
      return false;
    }
    BuildErrors again;
    buildInto(section, parsed, again);
    errors = std::move(again.list());
    return errors.empty();
  } catch (const Json::parse_error& e) {
    errors.push_back({"", std::string("not JSON: ") + e.what()});
  } catch (const std::exception& e) {
    errors.push_back({"", std::string("cannot be built: ") + e.what()});
  } catch (...) {
    errors.push_back({"", "cannot be built"});
  }
  return false;
}
