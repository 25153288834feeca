// The JSON tree of a model that dump, check, diff and the report share, before any is printed.
#pragma once

#include <vector>

#include "../host/Findings.h"
#include "../json/JsonWrite.h"

class CKvCustSection;

namespace cuikit {

// The whole model as a JSON tree, as cuikitDumpSection prints it.
Json dumpJson(CKvCustSection* section);
// What cuikitCheckSection finds in a dump; throws on a tree that is not a dump.
std::vector<CuikitFinding> checkDump(const Json& dump);

}  // namespace cuikit
