// Legacy menus from outside: any bytes as a ".mnu" file, in the default and a multibyte
// code page.
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pdHostSetAnsiCodePage(size > 0 && data[0] & 1 ? "gbk" : "windows-1252");
  cuikit::fuzz::loadAsFile("input.mnu", data, size);
  return 0;
}
