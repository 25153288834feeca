// Packages from outside: any bytes as a ".cuix" package, read from memory.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cuikit::fuzz::loadPackageBytes("input.cuix", data, size);
  return 0;
}
