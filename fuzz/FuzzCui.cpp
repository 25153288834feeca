// CUI documents from outside: any bytes as a ".cui" file (converted into a package on load).
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  cuikit::fuzz::loadAsFile("input.cui", data, size);
  return 0;
}
