// What a program's main asks of the system before it starts: its arguments and its standard
// streams.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#endif

#include <cstdio>

#include "HostServices.h"

std::vector<std::string> cuikitStartProgram(int argc, char** argv) {
  std::vector<std::string> words;
#ifdef _WIN32
  // The bytes a program writes are its output as they stand: no "\r" before each "\n".
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  // argv holds the words in the ANSI code page, which cannot hold every name; the UTF-16
  // command line can.
  int count = 0;
  if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 0; i < count; ++i) {
      std::u16string word(wide[i], wide[i] + wcslen(wide[i]));
      words.push_back(PdString(word).toUtf8());
    }
    LocalFree(wide);
    return words;
  }
#endif
  for (int i = 0; i < argc; ++i) words.emplace_back(argv[i] ? argv[i] : "");
  return words;
}
