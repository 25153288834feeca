// The whole model as text: every field of every element in model order. Two models are equal
// exactly when their dumps are.
#pragma once

#include <optional>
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
// The differences between two models, element by element: one per line, the element the change
// is in (family, UID, name), what was added, removed, changed or moved there, and its place in
// the dump as a JSON pointer; or, in JSON, an array of {change, family, uid, name, place, before,
// after}. Entries of a list pair by UID where they have one (the k-th occurrence of a UID with
// the k-th; macro UIDs exactly, the others ignoring case), by position where they have none.
// Empty when the two are equal.
CUIKIT_API std::string cuikitDiffSections(CKvCustSection* before, CKvCustSection* after,
                                          CuikitFormat format = CuikitFormat::Text);
struct CuikitDiffOptions {
  CuikitFormat format = CuikitFormat::Text;
  bool ignoreStamps = false;  // changes of revision stamps alone are left out
  bool stat = false;          // one line per family with its counts (in JSON, one object)
};
CUIKIT_API std::string cuikitDiffSections(CKvCustSection* before, CKvCustSection* after,
                                          const CuikitDiffOptions& options);

// Kept for one release: the forms that take JSON as a flag. They answer as the forms above.
CUIKIT_API std::string cuikitDumpSection(CKvCustSection* section, bool asJson);
CUIKIT_API std::string cuikitDiffSections(CKvCustSection* before, CKvCustSection* after,
                                          bool asJson);

// The references that name no element: macros, pop menus, toolbars and their aliases, ribbon
// panels and tabs, quick access toolbars, from every family and from the workspaces' own
// references to this menu group; and UIDs used twice within a family. Empty when the model is
// sound.
CUIKIT_API std::vector<CuikitFinding> cuikitCheckSection(CKvCustSection* section);

// What a check looks at beyond the model itself.
struct CuikitCheckOptions {
  // When set, every image a macro, toolbar button, flyout or ribbon item names must be in the
  // package or, by the last part of its name ignoring case, in one of these folders (the icon
  // folder, the file's own folder).
  bool checkImages = false;
  std::vector<PdString> imageFolders;
  // When set, the partial files the section lists are looked at: one entry per listed name, in
  // the order of the list, with the loaded section or null when the file is not there. A
  // reference into a partial file's menu group is then resolved there.
  bool checkPartials = false;
  std::vector<CKvCustSection*> partials;
};
// A finding of the check with the name the report gives its element ("toolbar Company › Gone").
struct CuikitCheckFinding : CuikitFinding {
  std::string element;
};
// The check above, with repeated UIDs within any one list, and the images and partial files the
// options ask for.
CUIKIT_API std::vector<CuikitCheckFinding> cuikitCheckSection(CKvCustSection* section,
                                                              const CuikitCheckOptions& options);
// One self-contained HTML page that draws the model (menus, toolbars, ribbon, quick access
// toolbars, workspaces, macros, accelerators) with the findings of the check, the images
// embedded. Images are looked up in the icon folder, beside the section's file, then in
// imageFolder (may be null). Empty on failure.
CUIKIT_API std::string cuikitReportSection(CKvCustSection* section, const PdChar* imageFolder);
// What the page says of where it comes from, and where else its images are.
struct CuikitReportOptions {
  std::vector<PdString> imageFolders;  // looked in after the icon folder and the file's folder
  std::string fileName;                // the header's file name, its date and the tool's version
  std::string fileDate;
  std::string version;
  // What reading the file recorded, listed with the findings of the check; when not given, the
  // findings of the section's latest load or save (cuikitSectionFindings).
  std::optional<std::vector<CuikitFinding>> readFindings;
};
CUIKIT_API std::string cuikitReportSection(CKvCustSection* section,
                                           const CuikitReportOptions& options);
// Fills a new, empty section from a description: the JSON cuikitDumpSection prints (fields left
// out keep their new values; enumerations take numbers or their words). False with the errors,
// each at its place in the description as a JSON pointer; the section is then left untouched.
CUIKIT_API bool cuikitBuildSection(CKvCustSection* section, const std::string& json,
                                   std::vector<CuikitFinding>& errors);
