// Legacy text menus (".MNU", ".MNS"): the reader that turns their sections into the model.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "../cui/CuiRead.h"
#include "../macros/MenuMacro.h"

class CKvToolbar;

namespace cuikit {

// An item line: an ID, a label in square brackets, then the rest (a macro, for most sections).
struct ItemLine {
  PdString id;
  PdString label;
  PdString rest;
};
// None when the line has no "[" or no "]" after it.
std::optional<ItemLine> parseItemLine(Text line);
// The argument text of a keyword call cut at its commas, commas inside double quotes kept.
std::vector<PdString> splitArguments(Text text);
// Double quotes stripped from both ends.
PdString unquoted(const PdString& text);

class CKvMNULoader final : public CKvDataLoader {
 public:
  bool load(const PdChar* path, CKvCustSection* section) override;

  // The steps of a load, exposed for their tests.
  void begin(CKvCustSection* section);
  void dispatchSection(const std::vector<PdString>& lines);
  void finish(const PdString& path);
  CKvMenuMacro* findOrCreateMacro(const PdString& id, const PdString& command, const PdString& name,
                                  bool preferCommand);

 private:
  using Lines = std::vector<PdString>;
  void readPopSection(const Lines& lines);
  int32_t readMenuBody(class CKvPopMenu* menu, int32_t depth);
  void readAuxSection(const Lines& lines);
  void readToolbarsSection(const Lines& lines);
  void readButtonForm(CKvToolbar* toolbar, const ItemLine& item, Text arguments);
  void readAcceleratorsSection(const Lines& lines);
  void readHelpStringsSection(const Lines& lines);
  void readImageSection(const Lines& lines);
  PdString nextSharedId(const char* pattern);
  // The next identifier of the shared counter that no macro holds yet.
  PdString freeMacroId(const char* pattern);
  CKvMacroGroup* firstGroup();
  CKvMacroGroupRoot* macros();
  // Records that line `at` of the section being read is skipped, and why.
  void skipLine(size_t at, const char* why);
  void reportUnconverted(const Lines& lines);
  int32_t lineNumber(size_t at) const;

  CKvCustSection* m_section = nullptr;
  CKvMacroGroup* m_tempGroup = nullptr;
  int32_t m_shared = 0;
  int32_t m_popMenus = 0;
  // The POP section being read and the line the menu body is at.
  const Lines* m_lines = nullptr;
  size_t m_at = 0;
  // The section being dispatched, and the file's line number of each of its lines while a load
  // reads the file (none for lines handed over directly).
  const Lines* m_sectionLines = nullptr;
  const std::vector<int32_t>* m_numbers = nullptr;
};

std::unique_ptr<CKvDataLoader> createLegacyMenuLoader();

}  // namespace cuikit
