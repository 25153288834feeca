// What a check, a build, or a load or save of a section reports: one finding per place.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "PdTypes.h"

class CKvCustSection;

enum class CuikitSeverity : int32_t {
  Error,    // something present could not be read or written
  Warning,  // something read was skipped, ignored, normalised or guessed
};

// One finding. A check or a build names its place in the dump or the description (a JSON
// pointer); a load or a save names the file, the package entry and the line and column where
// the reader knows them. `kind` is a stable code (docs/diagnostics.md lists them).
struct CuikitFinding {
  std::string place;
  std::string message;
  CuikitSeverity severity = CuikitSeverity::Error;
  std::string kind{};
  std::string file{};   // the file read or written (UTF-8), empty for a check or a build
  std::string entry{};  // the package entry, when there is one
  int32_t line = 0;     // 1-based; 0 when unknown
  int32_t column = 0;
};

// The findings of the section's latest load, save, saveAs, saveBackup or savePart (a load of a
// CUI document or a legacy menu includes the save it makes at once); empty when all was well.
CUIKIT_API std::vector<CuikitFinding> cuikitSectionFindings(CKvCustSection* section);

// A finding of a load or save as compilers print theirs, without a trailing line end:
// "FILE[:ENTRY][:LINE[:COLUMN]]: warning: MESSAGE" (or "error:"). FILE is `shownFile` when it
// is not empty (the path the user gave rather than the file the library opened), else the
// finding's own.
CUIKIT_API std::string cuikitFormatFinding(const CuikitFinding& finding,
                                           const std::string& shownFile = {});

// The findings to show, in their order: of each kind in each file, the first `limit` stand as
// they are, and the rest become one finding of that kind after them, in the place of the first
// one left out, whose message says "and N more like this". Errors and warnings of one kind are
// counted apart. A limit of 0 keeps everything.
CUIKIT_API std::vector<CuikitFinding> cuikitSummarizeFindings(
    const std::vector<CuikitFinding>& findings, size_t limit = 20);
