// Packages from outside: any bytes as a ".cuix" file.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cuikit::fuzz::loadAsFile("input.cuix", data, size);
  return 0;
}
