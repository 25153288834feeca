// The JSON form of the ribbon: panel sources, tab sources and tab selectors.
#pragma once

namespace cuikit {

struct JsonForm;
// Every field described once, walked by the dump and the build: the family's JSON column in
// the family registry.
extern const JsonForm kRibbonJson;

}  // namespace cuikit
