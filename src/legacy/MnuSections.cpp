// The toolbar, accelerator, help string and image sections of legacy menus.
#include "../macros/Accelerator.h"
#include "../menus/ImageMenu.h"
#include "../menus/Toolbar.h"
#include "../section/MenuGroup.h"
#include "MnuFormat.h"

namespace cuikit {

namespace {

bool contains(Text text, Text part) { return text.find(part) != Text::npos; }

// Host controls by the words their argument contains, tested in this order.
struct ControlRow {
  const char16_t* word;
  const char16_t* control;
};
constexpr ControlRow kControls[] = {
    {u"LAYER", u"LayerControl"},
    {u"COLOR", u"OPTColorControl"},
    {u"LINETYPE", u"LineTypeControl"},
    {u"LINEWEIGHT", u"LineWeightControl"},
    {u"DIMSTYLE", u"DimStyleControl"},
    {u"TXTSTYLE", u"TxtStyleControl"},
    {u"BLKENTVISABLESTATE", u"BlkEntVisableStateControl"},
    {u"VIEWPORTZOOM", u"ViewportZoomControl"},
};

// Orientation words of the TOOLBAR form, tested in this order.
struct OrientRow {
  const char16_t* word;
  int32_t orient;
};
// The first match wins: "TOPLEFT" gives 4, since LEFT is tested before TOP. A side with none of
// these words leaves readToolbarForm at its default of 1.
constexpr OrientRow kOrients[] = {{u"LEFT", 4}, {u"RIGHT", 5}, {u"TOP", 2}, {u"BOTTOM", 3}};

// The keyword forms of a toolbar line, tested by substring in this order.
enum class Form { Toolbar, Flyout, Button, Control, None };
struct FormRow {
  const char16_t* word;
  Form form;
};
// keywordCall searches only the text before the first parenthesis, so a button named "Control" is
// still a button, and a prefix such as the underscore of "_Button" is tolerated.
constexpr FormRow kForms[] = {
    {u"TOOLBAR", Form::Toolbar},
    {u"FLYOUT", Form::Flyout},
    {u"BUTTON", Form::Button},
    {u"CONTROL", Form::Control},
};

struct KeywordCall {
  Form form = Form::None;
  PdString arguments;
};

// The keyword ends at the first "(" and the arguments at the last ")", so parentheses inside a
// name survive: _Button("Line (2)", a, b) gives Form::Button and the arguments "Line (2)", a, b.
// Without such a pair the result is empty; an unlisted keyword still yields a call, with form
// None, so the caller can report the two cases differently.
std::optional<KeywordCall> keywordCall(Text label) {
  size_t open = label.find(u'(');
  size_t close = label.rfind(u')');
  if (open == Text::npos || close == Text::npos || close < open) return std::nullopt;
  std::u16string keyword = toUpper(label.substr(0, open));
  KeywordCall call;
  call.arguments = PdString(label.substr(open + 1, close - open - 1));
  for (const FormRow& row : kForms)
    if (contains(keyword, row.word)) {
      call.form = row.form;
      break;
    }
  return call;
}

// The toolbar and image sections are runs of blocks: a run of "**alias" lines opens a new
// element and names it, and the lines after it up to the next run are its items.
// A line before the first alias run belongs to no element: `readItem` has it with a null one.
template <class Create, class ReadItem>
void walkAliasBlocks(const std::vector<PdString>& lines, Create create, ReadItem readItem) {
  decltype(create()) current = nullptr;
  // True when the next alias line must open an element. Creating one clears it, so aliases
  // directly below go to the same element, and an item line sets it again: **A, **B, an item, **C
  // makes two elements, the first with aliases A and B, the second with C.
  bool fresh = true;
  for (size_t at = 1; at < lines.size(); ++at) {
    Text line = lines[at].view();
    if (startsWith(line, u"**")) {
      if (fresh) {
        current = create();
        fresh = false;
      }
      if (current) current->addAlias(PdString(line.substr(2)).constPtr());
      continue;
    }
    if (current) fresh = true;
    readItem(current, at, line);
  }
}

constexpr const char* kNotItemLine = "it is not an item line (ID [label] macro)";
constexpr const char* kEmptyLabel = "its label is empty";
constexpr const char* kNoElement = "no \"**\" alias line names the element it belongs to";

// TOOLBAR("name", side, show, x, y, rows): the toolbar's own settings.
bool readToolbarForm(CKvToolbar* toolbar, const ItemLine& item, Text arguments) {
  // Set before the arguments are counted, so a malformed TOOLBAR line still gives the toolbar its
  // ID in place of the generated one.
  toolbar->setUID(item.id.constPtr());
  std::vector<PdString> args = splitArguments(arguments);
  if (args.size() != 6) return false;
  PdString name = unquoted(args[0]);
  toolbar->setName(name.constPtr());
  toolbar->addAlias(name.constPtr());
  std::u16string side = toUpper(args[1].view());
  int32_t orient = 1;
  for (const OrientRow& row : kOrients)
    if (contains(side, row.word)) {
      orient = row.orient;
      break;
    }
  toolbar->setToolbarOrient(orient);
  toolbar->setVisible(contains(toUpper(args[2].view()), u"HIDE") ? 0 : 1);
  int32_t first = leadingInteger(args[3].view()), second = leadingInteger(args[4].view());
  // The two positions trade places for a toolbar on the left or right: with 10, 20 the side LEFT
  // gives x 20 and y 10, while TOP gives x 10 and y 20.
  bool vertical = orient == 4 || orient == 5;
  toolbar->setXVal(vertical ? second : first);
  toolbar->setYVal(vertical ? first : second);
  toolbar->setRows(leadingInteger(args[5].view()));
  return true;
}

// FLYOUT("name", small, large, ownicon, alias).
bool readFlyoutForm(CKvToolbar* toolbar, Text arguments) {
  std::vector<PdString> args = splitArguments(arguments);
  // Counted before the item is created, so a rejected line leaves nothing in the toolbar.
  if (args.size() != 5) return false;
  auto* flyout = static_cast<CKvToolbarFlyout*>(toolbar->createItemAt(-1, ToolbarItemType::Flyout));
  flyout->setFlyoutName(unquoted(args[0]).constPtr());
  flyout->setLargeImage(unquoted(args[2]).constPtr());
  flyout->setSmallImage(unquoted(args[1]).constPtr());
  flyout->setUseOwnIcon(contains(toUpper(args[3].view()), u"OWNICON") ? 1 : 0);
  flyout->setTargetAlias(args[4].constPtr());
  return true;
}

// CONTROL(word): the host control whose word the argument holds.
bool readControlForm(CKvToolbar* toolbar, Text arguments) {
  std::u16string argument = toUpper(arguments);
  for (const ControlRow& row : kControls)
    if (contains(argument, row.word)) {
      auto* control =
          static_cast<CKvToolbarControl*>(toolbar->createItemAt(-1, ToolbarItemType::Control));
      control->setControl(row.control);
      return true;
    }
  return false;
}

}  // namespace

// BUTTON("name", small, large): a button with its macro.
void CKvMNULoader::readButtonForm(CKvToolbar* toolbar, const ItemLine& item, Text arguments) {
  std::vector<PdString> args = splitArguments(arguments);
  if (args.size() != 3) return;
  PdString name = unquoted(args[0]);
  CKvMenuMacro* macro = findOrCreateMacro(item.id, item.rest, name, true);
  if (!macro) return;  // readToolbarsSection has said why
  auto* button = static_cast<CKvToolbarButton*>(toolbar->createItemAt(-1, ToolbarItemType::Button));
  button->setName(name.constPtr());
  button->setMenuMacroID(macro->getUID().constPtr());
  // A line with an ID but no macro text leaves the command of an existing macro as it is.
  if (!item.rest.isEmpty()) macro->setCommand(item.rest.constPtr());
  macro->setType(0);
  // An existing macro keeps its name, whereas the images below are replaced by those of the latest
  // button to use it.
  if (macro->getName().isEmpty()) macro->setName(name.constPtr());
  macro->setSmallImage(unquoted(args[1]).constPtr());
  macro->setLargeImage(unquoted(args[2]).constPtr());
}

// The header is matched by prefix, so more text may follow TOOLBARS. Each block becomes one
// toolbar; its TOOLBAR line only fills in that toolbar's settings, while the other forms add
// items. A rejected line goes to skipLine with its reason and the walk carries on.
void CKvMNULoader::readToolbarsSection(const Lines& lines) {
  if (!startsWith(toUpper(lines[0].view()), u"***TOOLBARS")) return;
  CKvToolbarRoot* root = m_section->getMenuGroup()->getToolbarRoot();
  auto create = [&] { return root->createToolbarAt(-1, nextSharedId("TB_UID%04d").constPtr()); };
  walkAliasBlocks(lines, create, [&](CKvToolbar* toolbar, size_t at, Text line) {
    if (!toolbar) return skipLine(at, kNoElement);
    std::optional<ItemLine> item = parseItemLine(line);
    if (!item) return skipLine(at, kNotItemLine);
    if (item->label.isEmpty()) return skipLine(at, kEmptyLabel);
    // Tested before keywordCall, which would turn the separator down for having no parentheses.
    if (item->label.view() == u"--") {
      toolbar->createItemAt(-1, ToolbarItemType::Separator);
      return;
    }
    std::optional<KeywordCall> call = keywordCall(item->label.view());
    if (!call) return skipLine(at, "its label is no keyword call such as BUTTON(...)");
    Text arguments = call->arguments.view();
    switch (call->form) {
      case Form::Toolbar:
        if (!readToolbarForm(toolbar, *item, arguments))
          skipLine(at, "TOOLBAR takes 6 arguments; only the toolbar's ID is read");
        return;
      case Form::Flyout:
        if (!readFlyoutForm(toolbar, arguments)) skipLine(at, "FLYOUT takes 5 arguments");
        return;
      case Form::Button:
        // Checked here because readButtonForm returns nothing and so cannot tell its caller that
        // it gave up.
        if (splitArguments(arguments).size() != 3) return skipLine(at, "BUTTON takes 3 arguments");
        if (item->id.isEmpty() && item->rest.isEmpty())
          return skipLine(at, "the button has neither an ID nor a macro");
        return readButtonForm(toolbar, *item, arguments);
      case Form::Control:
        if (!readControlForm(toolbar, arguments)) skipLine(at, "no control of that name is known");
        return;
      case Form::None:
        return skipLine(at, "its keyword is none of TOOLBAR, FLYOUT, BUTTON and CONTROL");
    }
  });
}

// Each usable line yields a modifier text, a key and a macro, and the accelerator refers to the
// macro by UID. The label Shift+Control+"z" gives the modifiers Control+Shift, the key Z and the
// macro name Control+Shift+Z.
void CKvMNULoader::readAcceleratorsSection(const Lines& lines) {
  if (!equalsIgnoringCase(lines[0].view(), u"***ACCELERATORS")) return;
  CKvMenuAcceleratorRoot* root = m_section->getMenuGroup()->getAcceleratorRoot();
  struct ModifierRow {
    const char16_t* word;
    const char16_t* name;
  };
  // The row order, not the order in the label, decides the modifier text. findAccelerator compares
  // that text as a whole, so the fixed order is what makes Shift+Control and Control+Shift the
  // same combination.
  static constexpr ModifierRow kModifiers[] = {
      {u"CONTROL", u"Control"}, {u"SHIFT", u"Shift"}, {u"ALT", u"Alt"}};
  for (size_t at = 1; at < lines.size(); ++at) {
    std::optional<ItemLine> item = parseItemLine(lines[at].view());
    if (!item || item->label.isEmpty()) {
      skipLine(at, item ? kEmptyLabel : kNotItemLine);
      continue;
    }
    std::u16string upper = toUpper(item->label.view());
    Text label = upper;
    std::u16string modifiers;
    for (const ModifierRow& row : kModifiers)
      if (contains(label, row.word))
        modifiers += (modifiers.empty() ? u"" : u"+") + std::u16string(row.name);
    size_t first = label.find(u'"'), last = label.rfind(u'"');
    if (first == Text::npos) {
      skipLine(at, "its label names no key in double quotes");
      continue;
    }
    // With a single quote mark, last - first - 1 would wrap round to a huge count and take the
    // rest of the label; the key is left empty instead.
    PdString key(first == last ? Text() : label.substr(first + 1, last - first - 1));
    PdString name = modifiers.empty() ? key : PdString(modifiers) + u"+" + key;
    CKvMenuMacro* macro = findOrCreateMacro(item->id, item->rest, name, false);
    if (!macro) {
      skipLine(at, "the key has neither an ID nor a macro");
      continue;
    }
    if (macro->getName().isEmpty()) macro->setName(upper.c_str());
    if (!item->rest.isEmpty()) macro->setCommand(item->rest.constPtr());
    macro->setType(0);
    // A key of more than one character, such as F3, counts as virtual; a single one, such as Z,
    // does not.
    const bool isVirtual = key.getLength() > 1;
    CKvMenuAccelerator* accelerator =
        root->findAccelerator(modifiers.c_str(), key.constPtr(), isVirtual);
    // A Control+Z already in the root is reused and pointed at the new macro, so the later of two
    // such lines wins.
    if (!accelerator) accelerator = root->createAcceleratorAt(-1);
    accelerator->setKeyCombo(modifiers.c_str(), key.constPtr(), isVirtual ? u"true" : u"false");
    accelerator->setMenuMacroID(macro->getUID().constPtr());
  }
}

// Here the label is the help text and the ID names its macro. Macros are looked up and not
// created, so the sections that create them have to be read first; otherwise the line is skipped.
void CKvMNULoader::readHelpStringsSection(const Lines& lines) {
  if (!equalsIgnoringCase(lines[0].view(), u"***HELPSTRINGS")) return;
  for (size_t at = 1; at < lines.size(); ++at) {
    std::optional<ItemLine> item = parseItemLine(lines[at].view());
    if (!item || item->label.isEmpty()) {
      skipLine(at, item ? kEmptyLabel : kNotItemLine);
      continue;
    }
    if (CKvMenuMacro* macro = macros()->findMacroByUID(item->id.constPtr(), nullptr, nullptr))
      macro->setHelpString(item->label.constPtr());
    else
      skipLine(at, "no macro has that ID");
  }
}

namespace {

// library(slide,display): the label's last character closes the parentheses.
void readLibraryForm(CKvImageMenuItem* entry, CKvMenuMacro* macro, Text label, size_t paren) {
  // For example, lib(box,Box 3D) gives the library "lib", the slide "box" and the display name
  // "Box 3D"; lib(box) uses "box" for both slide and display name.
  Text library = label.substr(0, paren);
  Text inner = label.substr(paren + 1);
  // A label that ends with its opening parenthesis leaves nothing inside, and remove_suffix on an
  // empty view is undefined.
  if (!inner.empty()) inner.remove_suffix(1);
  size_t comma = inner.find(u',');
  Text display = comma == Text::npos ? inner : inner.substr(comma + 1);
  Text slide = comma == Text::npos ? display : inner.substr(0, comma);
  macro->setName(PdString(display).constPtr());
  entry->setDisplayName(PdString(display).constPtr());
  entry->setSlideName(PdString(slide).constPtr());
  entry->setSlideLibrary(PdString(library).constPtr());
}

// slide,display: a display name that starts with a blank has no library; a slide named
// "blank" is a blank line.
void readSlideForm(CKvImageMenuItem* entry, CKvMenuMacro* macro, Text label) {
  // Split at the last comma, where readLibraryForm takes the first: a,b,c gives slide "a,b" and
  // display name "c" here, but slide "a" and display name "b,c" inside a library's parentheses.
  size_t comma = label.rfind(u',');
  Text display = comma == Text::npos ? label : label.substr(comma + 1);
  Text slide = comma == Text::npos ? display : label.substr(0, comma);
  macro->setName(PdString(display).constPtr());
  entry->setDisplayName(PdString(display).constPtr());
  entry->setSlideName(PdString(slide).constPtr());
  if (!display.empty() && display.front() == u' ') {
    entry->setSlideLibrary(u"");
    macro->setName(PdString(display.substr(1)).constPtr());
  } else if (equalsIgnoringCase(entry->getSlideName().view(), u"blank")) {
    entry->setBlankLine(1);
    entry->setSlideName(u"");
    entry->setSlideLibrary(u"");
    // Undoes the link that readImageSection made just before, so this function has to run after
    // it; the macro itself stays in the group.
    entry->setMenuMacroID(u"");
  }
}

}  // namespace

// Each block becomes one image menu. A line with a label but no macro sets the dialog title; one
// with both adds an item with a newly created macro, whatever ID the line carries.
void CKvMNULoader::readImageSection(const Lines& lines) {
  if (!equalsIgnoringCase(lines[0].view(), u"***IMAGE") &&
      !equalsIgnoringCase(lines[0].view(), u"***ICON"))
    return;
  CKvImageMenuRoot* root = m_section->getMenuGroup()->getImageMenuRoot();
  auto create = [&] { return root->createImageMenuAt(-1); };
  walkAliasBlocks(lines, create, [&](CKvImageMenu* menu, size_t at, Text line) {
    if (!menu) return skipLine(at, kNoElement);
    std::optional<ItemLine> item = parseItemLine(line);
    if (!item || item->label.isEmpty()) return skipLine(at, item ? kEmptyLabel : kNotItemLine);
    if (item->rest.isEmpty()) {
      menu->setDialogTitle(item->label.constPtr());
      return;
    }
    CKvMenuMacro* macro = firstGroup()->createMacro(freeMacroId("MMUI_%04d").constPtr());
    macro->setCommand(item->rest.constPtr());
    macro->setType(13);
    CKvImageMenuItem* entry = menu->createItemAt(-1);
    entry->setMenuMacroID(macro->getUID().constPtr());
    Text label = item->label.view();
    size_t paren = label.rfind(u'(');
    if (paren != Text::npos)
      readLibraryForm(entry, macro, label, paren);
    else
      readSlideForm(entry, macro, label);
  });
}

}  // namespace cuikit
