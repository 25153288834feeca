// Building a model from a description: the JSON the dump prints, read back through the public
// interfaces. One row per family key, in dump order; each family's builder sits beside its dump.
#include <algorithm>

#include "../json/JsonRead.h"
#include "../macros/AcceleratorFormat.h"
#include "../macros/MacroFormat.h"
#include "../menus/ImageMenuFormat.h"
#include "../menus/PopMenuFormat.h"
#include "../menus/ToolbarFormat.h"
#include "../ribbon/QuickAccessToolbarFormat.h"
#include "../ribbon/RibbonTabFormat.h"
#include "../roots/ButtonMenuFormat.h"
#include "../roots/DoubleClickFormat.h"
#include "../roots/QuickPropertiesFormat.h"
#include "../roots/TabletMenuFormat.h"
#include "../section/CustSection.h"
#include "../section/MenuGroup.h"
#include "../workspaces/WorkspaceFormat.h"

namespace cuikit {

std::string pointerStep(const std::string& key) {
  std::string out;
  for (char c : key) {
    if (c == '~')
      out += "~0";
    else if (c == '/')
      out += "~1";
    else
      out += c;
  }
  return out;
}

std::string wordsOf(WordTable table) {
  std::string out;
  for (const Word& w : table) {
    if (!out.empty()) out += ", ";
    out += PdString(w.word).toUtf8();
  }
  return out;
}

BuildObject::BuildObject(const Json& json, std::string place, BuildErrors& errors)
    : m_json(json.is_object() ? &json : nullptr), m_place(std::move(place)), m_errors(errors) {
  if (!m_json) m_errors.add(m_place, "expected an object");
}

BuildObject::~BuildObject() {
  if (!m_json) return;
  try {
    for (const auto& [key, value] : m_json->items())
      if (std::find(m_taken.begin(), m_taken.end(), key) == m_taken.end())
        m_errors.add(m_place + "/" + pointerStep(key), "unknown key");
  } catch (...) {
  }
}

const Json* BuildObject::take(const char* key) {
  if (!m_json) return nullptr;
  auto it = m_json->find(key);
  if (it == m_json->end()) return nullptr;
  m_taken.emplace_back(key);
  return &*it;
}

bool BuildObject::text(const char* key, PdString& out) {
  const Json* value = take(key);
  if (!value) return false;
  if (!value->is_string()) {
    error(key, "expected a text");
    return false;
  }
  out = PdString::fromUtf8(value->get<std::string>());
  return true;
}

bool BuildObject::requiredText(const char* key, PdString& out) {
  if (isObject() && !m_json->contains(key)) {
    error(key, "missing: it is required");
    return false;
  }
  return text(key, out);
}

namespace {

bool integerOf(const Json& value, int32_t& out) {
  if (value.is_boolean()) {
    out = value.get<bool>() ? 1 : 0;
    return true;
  }
  if (value.is_number_integer()) {
    // Unsigned values above the int64 range compare as out of range too.
    if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(INT32_MAX)) return false;
    int64_t n = value.get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) return false;
    out = int32_t(n);
    return true;
  }
  return false;
}

}  // namespace

bool BuildObject::integer(const char* key, int32_t& out) {
  const Json* value = take(key);
  if (!value) return false;
  if (!integerOf(*value, out)) {
    error(key, value->is_number_integer() ? "the number is outside the 32-bit range"
                                          : "expected a whole number");
    return false;
  }
  return true;
}

bool BuildObject::word(const char* key, WordTable table, int32_t& out) {
  const Json* value = take(key);
  if (!value) return false;
  if (value->is_string()) {
    PdString text = PdString::fromUtf8(value->get<std::string>());
    int32_t found = readWord(table, text.view(), INT32_MIN);
    if (found == INT32_MIN) {
      error(key, "\"" + value->get<std::string>() + "\" is not one of: " + wordsOf(table));
      return false;
    }
    out = found;
    return true;
  }
  if (!integerOf(*value, out)) {
    error(key, "expected a number or one of: " + wordsOf(table));
    return false;
  }
  return true;
}

bool BuildObject::revision(const char* key, int32_t out[3]) {
  const Json* value = take(key);
  if (!value) return false;
  bool ok = value->is_array() && value->size() == 3;
  for (size_t i = 0; ok && i < 3; ++i) ok = integerOf((*value)[i], out[i]);
  if (!ok) error(key, "expected [major, minor, user] as three whole numbers");
  return ok;
}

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
    g.text("name", SETTER(group, Name));
    g.text("displayName", SETTER(group, DisplayName));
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
