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

// One element that runs a macro or a command, or shows an image.
struct CuikitUse {
  std::string element;  // the report's name of the element ("toolbar Company › Line")
  std::string family;   // "toolbar item", "accelerator", "macro"…
  std::string place;    // the field in the dump that names it
  std::string how;      // "runs macro MM_LINE", "shows line16.png"
};
// Every element that runs the macro with this UID (exact text), runs a macro whose command
// contains the text, or shows the image of this name (ignoring case and any folder part), in
// model order. Empty when nothing uses it.
CUIKIT_API std::vector<CuikitUse> cuikitFindUses(CKvCustSection* section, const std::string& what);

// A table of the model for people or a spreadsheet: one row per macro, accelerator or image.
enum class CuikitTableKind { Macros, Accelerators, Images };
struct CuikitTable {
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};
// For images, where each is found: "package" when the section lists it, else the first of the
// folders that holds it (by its last part, ignoring case), else "missing".
CUIKIT_API CuikitTable cuikitTableOf(CKvCustSection* section, CuikitTableKind kind,
                                     const std::vector<PdString>& imageFolders = {});
// Columns aligned with spaces (by characters, not bytes), a header line first.
CUIKIT_API std::string cuikitTableText(const CuikitTable& table);
// CSV as spreadsheets read it: UTF-8 with a byte-order mark, CRLF line ends, fields quoted when
// they hold a comma, a quote or a line break, quotes doubled.
CUIKIT_API std::string cuikitTableCsv(const CuikitTable& table);

// The references the workspaces of a main file hold into the menu group of one of its partial
// files (ignoring case): each with the report's name of the reference and its place.
CUIKIT_API std::vector<CuikitUse> cuikitReferencesIntoGroup(CKvCustSection* main,
                                                            const std::string& group);

// What to copy from one model into another, each element by UID (toolbars and pop menus also by
// alias). Everything the elements need comes along: the macros their items run, the submenus
// and flyout toolbars they open, a tab's panels, and the images all of these show.
struct CuikitCopyRequest {
  std::vector<std::string> macros, menus, toolbars, panels, tabs, quickAccessToolbars;
  // An element whose UID the target already has, and which is not the same (equal dumps of it
  // and of what it needs): false renames the copy (a suffix "_2", "_3"… that keeps it unique,
  // every reference following); true puts the copy in place of the target's element.
  bool replace = false;
  // Where the source's images are looked up by their last part, ignoring case, in order; the
  // images found are copied into targetImageFolder, where saving the target looks for them. An
  // image of the same name there with other bytes makes the copy's image renamed.
  std::vector<PdString> sourceImageFolders;
  PdString targetImageFolder;
};
struct CuikitCopyResult {
  // One line each, with the report's names: "copied toolbar Draw (TB_DRAW)", "renamed macro
  // MM_LINE to MM_LINE_2", "shared macro MM_SAVE (the same is there)", "replaced …".
  std::vector<std::string> changes;
  // What could not be done in full: an image that is nowhere, a reference the source cannot
  // answer. The copy is made all the same.
  std::vector<std::string> warnings;
};
// Copies the requested elements from source into target through the elements' copyFrom. False,
// with the reasons in warnings and the target untouched, when a requested name names nothing in
// the source or the copy cannot be made.
CUIKIT_API bool cuikitCopyElements(CKvCustSection* source, CKvCustSection* target,
                                   const CuikitCopyRequest& request, CuikitCopyResult& result);
