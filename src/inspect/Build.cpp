// Building a model from a description: the JSON the dump prints, read back through the public
// interfaces: the header's fields here, then each family of the registry in dump order, by the
// JSON form beside its XML form.
#include "Inspect.h"

#include "../families/Families.h"
#include "../json/JsonFields.h"
#include "../section/CustSection.h"
#include "../section/MenuGroup.h"

namespace cuikit {

namespace {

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
    ExtraContent extra;
    if (g.extra(extra)) setExtraContentOf(group, &extra);
  });
  ExtraContent extra;
  if (d.extra(extra)) setExtraContentOf(s, &extra);
}

void buildInto(CKvCustSection* section, const Json& json, BuildErrors& errors) {
  BuildObject description(json, "", errors);
  if (!description.isObject()) return;
  buildHeader(description, section);
  for (const FamilyRow& row : families())
    if (row.json) row.json->build(description, row.dumpKey, section);
  description.object("rootExtra", [&](BuildObject& roots) {
    for (const FamilyRow& row : families()) {
      ExtraContent extra;
      if (!row.json || !row.json->listRoot || !roots.extra(row.dumpKey, extra)) continue;
      if (WithExtraContent* root = row.json->listRoot(section)) root->setExtraContent(&extra);
    }
  });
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
