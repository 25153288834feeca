// The whole model as text: every field of every element in model order. Two models are equal
// exactly when their dumps are.
#pragma once

#include <string>
#include <vector>

#include "../host/Findings.h"
#include "../host/PdTypes.h"

class CKvCustSection;

// How the dump and the differences are printed: indented text for people, or JSON.
enum class CuikitFormat { Text, Json };

// Indented text, or JSON.
CUIKIT_API std::string cuikitDumpSection(CKvCustSection* section, CuikitFormat format);
// One JSON object with the menu group name, file version, file lists and a count per family.
CUIKIT_API std::string cuikitSummarizeSection(CKvCustSection* section);
// The differences between two models, element by element (list entries matched by UID where
// they have distinct ones): one per line, "added", "removed", "changed" or "moved", each with the
// place in the dump as a JSON pointer and the old and new values; or, in JSON, an array of
// {change, place, before, after}. Empty when the two are equal.
CUIKIT_API std::string cuikitDiffSections(CKvCustSection* before, CKvCustSection* after,
                                          CuikitFormat format = CuikitFormat::Text);

// Kept for one release: the forms that take JSON as a flag. They answer as the forms above.
CUIKIT_API std::string cuikitDumpSection(CKvCustSection* section, bool asJson);
CUIKIT_API std::string cuikitDiffSections(CKvCustSection* before, CKvCustSection* after,
                                          bool asJson);

// The references that name no element: macros, pop menus, toolbars and their aliases, ribbon
// panels and tabs, quick access toolbars, from every family and from the workspaces' own
// references to this menu group; and UIDs used twice within a family. Empty when the model is
// sound.
CUIKIT_API std::vector<CuikitFinding> cuikitCheckSection(CKvCustSection* section);
// One self-contained HTML page that draws the model (menus, toolbars, ribbon, quick access
// toolbars, workspaces, macros, accelerators) with the findings of the check, the images
// embedded. Images are looked up in the icon folder, beside the section's file, then in
// imageFolder (may be null). Empty on failure.
CUIKIT_API std::string cuikitReportSection(CKvCustSection* section, const PdChar* imageFolder);
// Fills a new, empty section from a description: the JSON cuikitDumpSection prints (fields left
// out keep their new values; enumerations take numbers or their words). False with the errors,
// each at its place in the description as a JSON pointer; the section is then left untouched.
CUIKIT_API bool cuikitBuildSection(CKvCustSection* section, const std::string& json,
                                   std::vector<CuikitFinding>& errors);
