// The JSON form of tablet menus, for the dump and the build.
#pragma once

namespace cuikit {

struct JsonForm;
// Every field described once, walked by the dump and the build: the family's JSON column in
// the family registry.
extern const JsonForm kTabletMenuJson;

}  // namespace cuikit
