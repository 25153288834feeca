// The dump with its format as an enumeration. The flag form in Dump.cpp still holds the
// implementation; the two swap roles once the flag form is retired.
#include "Inspect.h"

std::string cuikitDumpSection(CKvCustSection* section, CuikitFormat format) {
  return cuikitDumpSection(section, format == CuikitFormat::Json);
}
