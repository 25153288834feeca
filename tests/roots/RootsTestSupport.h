// Helpers of the legacy and other roots' tests: parse a fragment, zip fixture parts.
#pragma once

#include <nlohmann/json.hpp>

#include <memory>
#include <string>

#include "cui/CuiRead.h"
#include "inspect/Inspect.h"
#include "support/TestHost.h"

namespace cuikit::test {

// A parsed document kept alive by the test.
struct Fragment {
  std::unique_ptr<LoadedDocument> document;
  CKvUtXmlNode* root() const { return document->root(); }
};

inline Fragment parse(const fs::path& path) {
  return Fragment{std::make_unique<LoadedDocument>(pd(path).constPtr())};
}

inline nlohmann::ordered_json dumpOf(CKvCustSection* section) {
  return nlohmann::ordered_json::parse(cuikitDumpSection(section, true));
}

inline nlohmann::ordered_json summaryOf(CKvCustSection* section) {
  return nlohmann::ordered_json::parse(cuikitSummarizeSection(section));
}

}  // namespace cuikit::test
