// Reading a legacy menu: the file line by line in the host's ANSI code page, gathered into
// sections that start with "***", each handed to its section reader.

#include <cstdio>

#include "../host/FindingLog.h"
#include "../host/HostServices.h"
#include "../host/Paths.h"
#include "../menus/PopMenu.h"
#include "../section/MenuGroup.h"
#include "MnuFormat.h"

namespace cuikit {

namespace {

// Deeper submenus than this are not opened: a hostile file must not exhaust the stack.
constexpr int32_t kMaxMenuDepth = 256;
// One read of the host's text-mode line reader takes at most this many bytes.
constexpr size_t kMaxRead = 1022;

// The file as the host's text-mode reading sees it: a Ctrl-Z ends it, CR LF is one line end,
// and a line longer than one read continues as the next line.
std::vector<std::string> readRawLines(std::string bytes) {
  size_t end = bytes.find('\x1A');
  if (end != std::string::npos) bytes.resize(end);
  std::vector<std::string> lines;
  size_t pos = 0;
  std::string current;
  while (pos < bytes.size()) {
    char c = bytes[pos++];
    // Drops a CR only when an LF follows; a lone CR stays in the line. The LF itself is kept, so
    // that load can tell a finished line from one cut at kMaxRead.
    if (c == '\r' && pos < bytes.size() && bytes[pos] == '\n') continue;
    current += c;
    // A line of 2000 bytes and its LF comes out as two pieces, of 1022 and 979 bytes.
    if (c == '\n' || current.size() == kMaxRead) {
      lines.push_back(std::move(current));
      current.clear();
    }
  }
  // A last line without a line end still counts. No piece is ever empty, which load relies on when
  // it looks at raw.back().
  if (!current.empty()) lines.push_back(std::move(current));
  return lines;
}

}  // namespace

// The first "[" and the first "]" of the line decide: "ID_Open [&Open]^C^C_open" gives the ID
// "ID_Open", the label "&Open" and the rest "^C^C_open". A "]" inside a label therefore ends it
// early.
std::optional<ItemLine> parseItemLine(Text line) {
  size_t open = line.find(u'[');
  size_t close = line.find(u']');
  if (open == Text::npos || close == Text::npos || close < open) return std::nullopt;
  return ItemLine{PdString(trim(line.substr(0, open))),
                  PdString(trim(line.substr(open + 1, close - open - 1))),
                  PdString(trim(line.substr(close + 1)))};
}

// Cuts one argument off the front per pass. An empty argument between two commas is kept, but a
// trailing comma adds none: "a,,b" gives three entries and "a," gives one.
std::vector<PdString> splitArguments(Text text) {
  std::vector<PdString> list;
  text = trim(text);
  while (!text.empty()) {
    size_t cut = Text::npos;
    size_t quote = text.find(u'"');
    if (quote == Text::npos) {
      cut = text.find(u',');
    } else {
      Text after = text.substr(quote + 1);
      size_t comma = after.find(u',');
      size_t next = after.find(u'"');
      if (comma == Text::npos) {
        cut = Text::npos;
      } else if (next == Text::npos || comma > next) {
        cut = text.find(u',');
      } else {
        // A comma inside quotes: cut at the first comma after the closing quote.
        size_t closing = quote + 1 + next;
        // For the text "a,b", c with its quotes, the opening quote is at 0, next is 3 and closing
        // is 4, so the search starts at 5 and finds the comma behind the quote.
        cut = text.find(u',', closing + 1);
      }
    }
    if (cut == Text::npos) {
      list.emplace_back(trim(text));
      break;
    }
    list.emplace_back(trim(text.substr(0, cut)));
    text = trim(text.substr(cut + 1));
  }
  return list;
}

// Takes at most one quote from each end. The second emptiness check matters for a text that is a
// single quote, which is empty after the first step.
PdString unquoted(const PdString& text) {
  Text t = text.view();
  if (!t.empty() && t.front() == u'"') t.remove_prefix(1);
  if (!t.empty() && t.back() == u'"') t.remove_suffix(1);
  return PdString(t);
}

CKvMacroGroupRoot* CKvMNULoader::macros() { return m_section->getMenuGroup()->getMacroGroupRoot(); }

// Asks for the group at index 0, which need not be the one held in m_tempGroup.
CKvMacroGroup* CKvMNULoader::firstGroup() { return macros()->getMacroGroupAt(0); }

// Every call uses up a number, whatever the pattern, so numbers do not repeat within a load. The
// pattern must hold exactly one int conversion: "MMAU_%04d" with the counter at 7 gives
// "MMAU_0007".
PdString CKvMNULoader::nextSharedId(const char* pattern) {
  char text[32];
  std::snprintf(text, sizeof text, pattern, m_shared++);
  return PdString::fromUtf8(text);
}

PdString CKvMNULoader::freeMacroId(const char* pattern) {
  // A file may already hold a macro under a generated name (one written back from an earlier
  // conversion does); creating under it would hand that macro over, so such numbers are passed.
  PdString uid = nextSharedId(pattern);
  while (macros()->findMacroByUID(uid.constPtr(), nullptr, nullptr)) uid = nextSharedId(pattern);
  return uid;
}

// Looks for a macro to reuse before creating one. Without an ID the command decides. With both, a
// macro that matches both wins, then one that matches the command (preferCommand) or the ID. The
// answer is null only when ID and command are both empty, so callers must check for it.
CKvMenuMacro* CKvMNULoader::findOrCreateMacro(const PdString& id, const PdString& command,
                                              const PdString& name, bool preferCommand) {
  CKvMacroGroupRoot* root = macros();
  auto create = [&](const PdString& uid, bool withCommand) {
    CKvMenuMacro* macro = firstGroup()->createMacro(uid.constPtr());
    macro->setName(name.constPtr());
    if (withCommand) macro->setCommand(command.constPtr());
    return macro;
  };
  if (id.isEmpty()) {
    if (command.isEmpty()) return nullptr;
    if (CKvMenuMacro* m = root->findMacroByCommand(command.constPtr(), nullptr, nullptr)) return m;
    return create(freeMacroId("MMAU_%04d"), true);
  }
  if (!command.isEmpty()) {
    CKvMenuMacro* m =
        root->findMacroByUIDAndCommand(id.constPtr(), command.constPtr(), nullptr, nullptr);
    if (!m)
      m = preferCommand ? root->findMacroByCommand(command.constPtr(), nullptr, nullptr)
                        : root->findMacroByUID(id.constPtr(), nullptr, nullptr);
    if (m) return m;
    // With preferCommand the ID was not yet looked up alone and may belong to a macro with another
    // command. The new macro then gets a generated ID, so that the existing one keeps its command.
    bool taken = root->findMacroByUID(id.constPtr(), nullptr, nullptr) != nullptr;
    return create(taken ? freeMacroId("MMAU_%04d") : id, true);
  }
  if (CKvMenuMacro* m = root->findMacroByUID(id.constPtr(), nullptr, nullptr)) return m;
  // There is no command to store here: the macro is created with its ID and name alone.
  return create(id, false);
}

// Must run before any section is dispatched, because the readers reach the model through
// m_section. Resetting the counters makes the generated IDs start from 0 again for every load.
void CKvMNULoader::begin(CKvCustSection* section) {
  m_section = section;
  m_shared = 0;
  m_popMenus = 0;
  m_tempGroup = macros()->createMacroGroup(u"QLAB-TEMP");
  m_tempGroup->setCitizen(u"I");
}

// Runs after the last section, since a MENUGROUP header takes precedence over the file name.
void CKvMNULoader::finish(const PdString& path) {
  CKvMenuGroup* group = m_section->getMenuGroup();
  if (group->getName().isEmpty()) {
    // The file's base name; on this machine "/" separates folders as well as "\".
    const std::u16string& text = path.str();
    size_t sep = text.find_last_of(u"\\/");
    if (sep != std::u16string::npos) {
      std::u16string base = text.substr(sep + 1);
      // Cuts at the last dot only: "menus/my.tools.mnu" gives "my.tools".
      size_t dot = base.rfind(u'.');
      if (dot != std::u16string::npos) base.resize(dot);
      group->setName(base.c_str());
    }
  }
  PdString name = group->getName();
  // The macro group's name is built before the menu group's is put in capitals: "Custom" leads to
  // "CustomMacros" and "CUSTOM".
  m_tempGroup->setName((name + u"Macros").constPtr());
  group->setName(toUpper(name.view()).c_str());
}

namespace {

// A code page as a message names it: "GBK", "code page 936".
std::string shownCodePage(const std::string& name) {
  bool digits = !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
  if (digits) return "code page " + name;
  std::string shown = name;
  // Raises ASCII letters alone, by the fixed distance of 32, so the result does not depend on the
  // locale.
  for (char& c : shown) c = (c >= 'a' && c <= 'z') ? char(c - 32) : c;
  return shown;
}

// "not valid GBK at line 14: 0x81 became U+FFFD"
void reportInvalidBytes(const AnsiDecoder& decoder, std::string_view raw,
                        const std::vector<CodePage::Replaced>& replaced, int32_t line) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string bytes;
  // Lists eight replaced sequences at most, so a file read in the wrong encoding does not produce
  // endless messages; the ellipsis below marks the cut.
  for (size_t i = 0; i < replaced.size() && i < 8; ++i) {
    if (i) bytes += ", ";
    for (size_t k = 0; k < replaced[i].length && replaced[i].offset + k < raw.size(); ++k) {
      // Without the cast a byte such as 0x81 could be a negative char, and the shift below would
      // index before the start of kHex.
      unsigned char b = static_cast<unsigned char>(raw[replaced[i].offset + k]);
      if (k) bytes += ' ';
      bytes += {'0', 'x', kHex[b >> 4], kHex[b & 15]};
    }
  }
  if (replaced.size() > 8) bytes += ", …";
  reportError("invalid-bytes",
              "not valid " + shownCodePage(decoder.name()) + " at line " + std::to_string(line) +
                  ": " + bytes + " became U+FFFD",
              line);
}

}  // namespace

// Picks the encoding, then gathers decoded lines and hands them on whenever a new "***" header
// turns up, with begin and finish around it all. False means an unreadable file or no section;
// invalid bytes and skipped lines are reported but do not fail the load.
bool CKvMNULoader::load(const PdChar* path, CKvCustSection* section) {
  std::optional<std::string> bytes = readWholeFile(toPath(path));
  if (!bytes || !section) {
    if (!bytes) reportError("file-unreadable", "the file cannot be read");
    return false;
  }
  begin(section);
  bool utf8 = bytes->compare(0, 3, "\xEF\xBB\xBF") == 0;  // a byte-order mark
  // Left in place, the mark would stand before the "***" of the first line.
  if (utf8) bytes->erase(0, 3);
  // With no code page given, text beyond ASCII that is valid UTF-8 is taken for UTF-8: in a
  // single-byte code page it would be mojibake, and in a multibyte one rarely valid UTF-8.
  std::string_view text(*bytes);
  // Judges only what readRawLines will keep, so bytes after a Ctrl-Z cannot sway the guess. This
  // view points into bytes and must not be used once they are moved away below.
  text = text.substr(0, text.find('\x1A'));
  if (!utf8 && !pdHostIsAnsiCodePageSet() && !isAscii(text) && isValidUtf8(text)) {
    utf8 = true;
    reportWarning("utf8-guessed",
                  "read as UTF-8: no code page is given, and the file is valid UTF-8 with text "
                  "beyond ASCII");
  }
  AnsiDecoder decoder(utf8);
  if (decoder.fellBack())
    reportWarning("code-page-unavailable", "the code page \"" + pdHostGetAnsiCodePage() +
                                               "\" cannot be read here; read as windows-1252");
  Lines gathering;
  std::vector<int32_t> numbers;
  // Points at a local list, so it has to be cleared again before load returns.
  m_numbers = &numbers;
  int32_t number = 1;
  std::vector<CodePage::Replaced> replaced;
  for (const std::string& raw : readRawLines(std::move(*bytes))) {
    const int32_t at = number;
    if (raw.back() == '\n') ++number;  // a longer line goes on in the next read
    PdString line(trim(decoder.decode(raw, &replaced).view()));
    if (!replaced.empty()) reportInvalidBytes(decoder, raw, replaced, at);
    // Blank lines and lines starting with "/" never reach a section reader, but their numbers have
    // been counted already, so later messages still name the right line.
    if (line.isEmpty() || line.str().front() == u'/') continue;
    if (startsWith(line.view(), u"***")) {
      // A header closes the section gathered so far. At the first header this passes on whatever
      // stood before it, often an empty list, which dispatchSection ignores.
      dispatchSection(gathering);
      gathering.clear();
      numbers.clear();
    }
    gathering.push_back(std::move(line));
    // Kept in step with gathering: entry i is the file's line number of line i of the section.
    numbers.push_back(at);
  }
  // No header follows the last section, so it is handed on here.
  dispatchSection(gathering);
  m_numbers = nullptr;
  finish(PdString(path));
  return true;
}

// Answers 0 when the lines were handed over directly and have no numbers.
int32_t CKvMNULoader::lineNumber(size_t at) const {
  return m_numbers && at < m_numbers->size() ? (*m_numbers)[at] : 0;
}

// Here at is an index into the current section, not a line number of the file. The check that it
// lies inside the section also guarantees that lines[0] exists.
void CKvMNULoader::skipLine(size_t at, const char* why) {
  if (!reportingFindings() || !m_sectionLines || at >= m_sectionLines->size()) return;
  const Lines& lines = *m_sectionLines;
  std::string where = startsWith(lines[0].view(), u"***") ? "in \"" + lines[0].toUtf8() + "\""
                                                          : std::string("before the first section");
  reportWarning("line-not-understood",
                "the line " + where + " is skipped: " + why + ": " + lines[at].toUtf8(),
                lineNumber(at));
}

void CKvMNULoader::reportUnconverted(const Lines& lines) {
  if (!reportingFindings()) return;
  // The count leaves out the header, so lines must not be empty; dispatchSection makes sure of
  // that.
  reportWarning("section-not-converted",
                "the section \"" + lines[0].toUtf8() + "\" is not converted; its " +
                    std::to_string(lines.size() - 1) + " lines are left out",
                lineNumber(0));
}

void CKvMNULoader::dispatchSection(const Lines& lines) {
  // Set before any reader runs, because skipLine finds its lines through it. It points at the
  // caller's list and is no copy.
  m_sectionLines = &lines;
  if (lines.empty()) return;
  if (!startsWith(lines[0].view(), u"***")) {
    for (size_t at = 0; at < lines.size(); ++at) skipLine(at, "it stands before any section");
    return;
  }
  std::u16string head = toUpper(lines[0].view().substr(3));
  // A view into head, which must therefore live as long as the comparisons below. POP, AUX and
  // TOOLBARS match as prefixes, so "***POP12" is found too, while names such as HELPSTRINGS must
  // match in full.
  Text h = head;
  if (startsWith(h, u"MENUGROUP=")) {
    // 13 is the length of "***MENUGROUP=". The name is cut from the line as written, not from the
    // capitals in head.
    m_section->getMenuGroup()->setName(PdString(lines[0].view().substr(13)).constPtr());
    for (size_t at = 1; at < lines.size(); ++at)
      skipLine(at, "this section holds only the menu group's name");
  } else if (startsWith(h, u"POP")) {
    readPopSection(lines);
  } else if (startsWith(h, u"AUX")) {
    readAuxSection(lines);
  } else if (startsWith(h, u"TOOLBARS")) {
    readToolbarsSection(lines);
  } else if (h == u"ACCELERATORS") {
    readAcceleratorsSection(lines);
  } else if (h == u"HELPSTRINGS") {
    readHelpStringsSection(lines);
  } else if (h == u"IMAGE" || h == u"ICON") {
    readImageSection(lines);
  } else {
    reportUnconverted(lines);
  }
}

namespace {

// The caller passes a counter that runs on across all POP sections and submenus of a load, so
// "PM_UID0000" is given out once.
PdString popMenuId(int32_t& counter) {
  char text[32];
  std::snprintf(text, sizeof text, "PM_UID%04d", counter++);
  return PdString::fromUtf8(text);
}

// Leading "**" lines name the menu; answers the first line after them.
size_t addAliasLines(CKvPopMenu* menu, const std::vector<PdString>& lines, size_t at) {
  // May answer lines.size() when nothing but alias lines remain, so callers must check before
  // using the index.
  for (; at < lines.size(); ++at) {
    Text line = trimLeft(lines[at].view());
    if (line.substr(0, 2) != u"**") break;
    menu->addAlias(PdString(line.substr(2)).constPtr());
  }
  return at;
}

}  // namespace

// One section can hold several menus: a "**" line ends the current body, and the next pass opens a
// new menu with it as alias. m_lines and m_at form a cursor shared with readMenuBody, which moves
// past at least the title line, so the loop always advances. A header without further lines
// creates no menu.
void CKvMNULoader::readPopSection(const Lines& lines) {
  if (!startsWith(toUpper(lines[0].view()), u"***POP") || lines.size() < 2) return;
  CKvPopMenuRoot* root = m_section->getMenuGroup()->getPopMenuRoot();
  m_lines = &lines;
  m_at = 1;
  bool first = true;
  while (m_at < lines.size()) {
    CKvPopMenu* menu = root->createPopMenuAt(-1, popMenuId(m_popMenus).constPtr());
    // Only the first menu is also known by the section's own name: "***POP1" gives the alias
    // "POP1".
    if (first) menu->addAlias(PdString(lines[0].view().substr(3)).constPtr());
    first = false;
    m_at = addAliasLines(menu, lines, m_at);
    readMenuBody(menu, 0);
  }
  m_lines = nullptr;
}

// Reads a title line and then items from m_at on, calling itself for submenus. The answer is the
// number of menus a "<-" closes, this one included; 0 means the body ended at a "**" line, at the
// end of the section or at a bad title.
int32_t CKvMNULoader::readMenuBody(CKvPopMenu* menu, int32_t depth) {
  const Lines& lines = *m_lines;
  if (m_at >= lines.size()) return 0;
  std::optional<ItemLine> title = parseItemLine(lines[m_at].view());
  // Moves on before the title is checked, so a bad title is used up as well and the callers' loops
  // cannot stall on it.
  ++m_at;
  if (!title || title->label.isEmpty()) {
    skipLine(m_at - 1, "a menu's title must be an item line with a label");
    return 0;
  }
  Text name = title->label.view();
  while (!name.empty() && (name.front() == u'-' || name.front() == u'>')) name.remove_prefix(1);
  menu->setName(PdString(name).constPtr());
  CKvPopMenuRoot* root = m_section->getMenuGroup()->getPopMenuRoot();

  while (m_at < lines.size()) {
    Text line = trimLeft(lines[m_at].view());
    // The line is left unread. A parent menu gets 0, goes on, meets the same line and returns too,
    // until readPopSection takes it as an alias.
    if (line.substr(0, 2) == u"**") return 0;
    std::optional<ItemLine> item = parseItemLine(line);
    if (!item || item->label.isEmpty()) {
      skipLine(m_at, item ? "its label is empty" : "it is not an item line (ID [label] macro)");
      ++m_at;
      continue;
    }
    Text label = item->label.view();
    if (label == u"--") {
      menu->createItemAt(-1, PopMenuItemType::Separator);
      ++m_at;
      continue;
    }
    if (startsWith(label, u"->")) {
      if (depth + 1 > kMaxMenuDepth) {
        skipLine(m_at, "submenus nested this deep are not opened");
        ++m_at;
        continue;
      }
      // m_at still stands on the "->" line: the call below reads that same line as the submenu's
      // title, strips the arrow and moves past it.
      CKvPopMenu* sub = root->createPopMenuAt(-1, popMenuId(m_popMenus).constPtr());
      int32_t levels = readMenuBody(sub, depth + 1);
      auto* ref = static_cast<CKvPopMenuRef*>(menu->createItemAt(-1, PopMenuItemType::Submenu));
      ref->setPopMenuUID(sub->getUID().constPtr());
      ref->setUID(item->id.constPtr());
      // One of the closed levels was the submenu itself. With "<-<-" at depth 2 the answer there
      // is 2, depth 1 passes on 1, and depth 0 simply continues with its next item.
      if (levels > 1) return levels - 1;
      continue;
    }
    int32_t closes = 0;
    // "<-Last" adds the item "Last" and closes one level; a bare "<-" leaves an empty label and
    // closes without adding an item.
    while (startsWith(label, u"<-")) {
      label.remove_prefix(2);
      ++closes;
    }
    ++m_at;
    if (!label.empty()) {
      PdString text(label);
      // Prefers the command over the ID, so an item that repeats a known command shares that macro
      // even when its own ID differs.
      if (CKvMenuMacro* macro = findOrCreateMacro(item->id, item->rest, text, true)) {
        if (!item->rest.isEmpty()) macro->setCommand(item->rest.constPtr());
        macro->setType(0);
        // A reused macro keeps the name it has; the label as written here is stored on the menu
        // entry below.
        if (macro->getName().isEmpty()) macro->setName(text.constPtr());
        auto* entry =
            static_cast<CKvPopMenuItem*>(menu->createItemAt(-1, PopMenuItemType::Command));
        entry->setMenuMacroID(macro->getUID().constPtr());
        entry->setHasDiesel(label.find(u'$') != Text::npos ? 1 : 0);
        entry->setName(text.constPtr());
      } else {
        skipLine(m_at - 1, "the item has neither an ID nor a macro");
      }
    }
    // At depth 0 there is no parent to return to, so a "<-" there does not end the menu.
    if (closes > 0 && depth > 0) return closes;
  }
  return 0;
}

// Unlike a POP section, each line after the aliases makes a menu of its own with a single item,
// and the whole line is the command: no ID or label is split off.
void CKvMNULoader::readAuxSection(const Lines& lines) {
  if (!startsWith(lines[0].view(), u"***AUX") || lines.size() < 2) return;
  CKvPopMenuRoot* root = m_section->getMenuGroup()->getPopMenuRoot();
  int32_t counter = 0;
  size_t at = 1;
  bool first = true;
  while (at < lines.size()) {
    char text[32];
    std::snprintf(text, sizeof text, "AUXPID_%d", counter++);
    CKvPopMenu* menu = root->createPopMenuAt(-1, PdString::fromUtf8(text).constPtr());
    if (first) menu->addAlias(PdString(lines[0].view().substr(3)).constPtr());
    first = false;
    at = addAliasLines(menu, lines, at);
    // Alias lines at the very end leave a menu without an item.
    if (at >= lines.size()) break;
    auto* item = static_cast<CKvPopMenuItem*>(menu->createItemAt(-1, PopMenuItemType::Command));
    const PdString& command = lines[at];
    if (CKvMenuMacro* macro = findOrCreateMacro(PdString(), command, PdString(), true)) {
      // The lookup above used the bare line; the prefix is added to the stored command afterwards,
      // so a line ";" is kept as "^C^Conprompt;".
      macro->setCommand((PdString(u"^C^Conprompt") + command).constPtr());
      macro->setType(0);
      macro->setName(u"Button Macro 1");
      item->setMenuMacroID(macro->getUID().constPtr());
      item->setHasDiesel(1);
    }
    ++at;
  }
}

std::unique_ptr<CKvDataLoader> createLegacyMenuLoader() { return std::make_unique<CKvMNULoader>(); }

}  // namespace cuikit
