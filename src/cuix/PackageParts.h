// The parts of a package, one row per family: the order they are read in and the order they
// are written in.
#pragma once

#include <span>

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"

namespace cuikit {

struct PartReaderRow {
  const char16_t* part;
  SectionReader read;
  bool keepWhitespaceText;  // the filer's load option while this part is loaded
};

struct PartWriterRow {
  const char16_t* part;
  SectionWriter write;
};

std::span<const PartReaderRow> packagePartReaders();
std::span<const PartWriterRow> packagePartWriters();
// The reader and the writer of a part name (ignoring case), or null.
const PartReaderRow* partReaderFor(Text part);
const PartWriterRow* partWriterFor(Text part);

}  // namespace cuikit
