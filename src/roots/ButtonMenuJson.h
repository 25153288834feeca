// The JSON form of digitizer and mouse button groups, for the dump and the build.
#pragma once

namespace cuikit {

struct JsonForm;
// Every field described once, walked by the dump and the build: the two families' JSON
// columns in the family registry.
extern const JsonForm kDigitizerButtonJson;
extern const JsonForm kMouseButtonJson;

}  // namespace cuikit
