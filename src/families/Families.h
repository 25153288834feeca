// The family registry: one row per family, which every frame iterates — the CUI reading frame,
// the package reader and writer, the dump and the build, the summary's counts, the check's
// unique UIDs and the bench's generator. A new family is its own files in its folder
// (interfaces, implementation, XML form, JSON form) and one row in kFamilies in Families.cpp;
// nothing else names it.
//
//   for (const FamilyRow& row : families())
//     if (row.json) out[row.dumpKey] = dumpOf(row, section);
#pragma once

#include <cstdint>
#include <span>

#include "../cui/CuiRead.h"
#include "../cui/CuiWrite.h"

namespace cuikit {

// A family's JSON form (json/JsonFields.h). The registry only points at it, so the readers and
// writers that iterate the rows never see the JSON library.
struct JsonForm;

// Where a family's element sits in a CUI document.
enum class CuiPlace : uint8_t {
  None,       // not read from a CUI document
  Header,     // a child of "Header"
  MenuGroup,  // a child of "MenuGroup"
  MenuRoot,   // a child of "MenuRoot"
};

// A count of the summary: its key and its place in the summary's fixed order.
struct FamilyCount {
  const char* key = nullptr;
  int8_t at = -1;
  int32_t (*count)(CKvCustSection* section) = nullptr;
};

// Elements of a family whose UIDs must differ: what one is called in a message, where the UIDs
// sit below the family's dump key (a pattern, "*" for any index), and whether they compare as
// exact text (else ignoring case).
struct UniqueUids {
  const char* noun = nullptr;
  const char* below = nullptr;
  bool exact = false;
};

struct FamilyRow {
  // Its key in the dump and the build; null for the package's own parts (the header, the menu
  // group, the LSP files), whose fields the dump lists with the section's.
  const char* dumpKey = nullptr;
  CuiPlace place = CuiPlace::None;
  const char* element = nullptr;   // its element in a CUI document
  const char16_t* part = nullptr;  // its package part
  // Its places in the parts' reading and writing orders, which the file format fixes; -1 when
  // the part is not read or not written.
  int8_t readAt = -1;
  int8_t writeAt = -1;
  bool keepWhitespaceText = true;  // the filer's load option while the part is loaded
  // Its element of a CUI document (at `place`) and the root element of its part alike.
  SectionReader read = nullptr;
  SectionWriter write = nullptr;
  const JsonForm* json = nullptr;
  // Whether the family's root was edited since the load (its modified flag); null for a part
  // whose edits only the whole model's flag tells (the header).
  bool (*edited)(CKvCustSection* section) = nullptr;
  FamilyCount counts[3] = {};
  UniqueUids unique[2] = {};
};

// Every row, in the order of the dump.
std::span<const FamilyRow> families();
// The rows with a part that is read, in reading order; with a part that is written, in
// writing order.
std::span<const FamilyRow* const> partsInReadingOrder();
std::span<const FamilyRow* const> partsInWritingOrder();
// Every count of every row, in the summary's order.
std::span<const FamilyCount* const> countsInSummaryOrder();
// The row that reads, or writes, a part of that name (ignoring case); null when none does.
const FamilyRow* partReaderFor(Text part);
const FamilyRow* partWriterFor(Text part);
// The row of a CUI element at a place (the name ignoring case); null when none.
const FamilyRow* familyOfElement(CuiPlace place, CKvUtXmlNode* node);

}  // namespace cuikit
