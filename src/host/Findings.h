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
