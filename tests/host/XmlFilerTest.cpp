/*
 * Checks the XML filer from both ends: text written to disk is loaded and queried as nodes, and
 * trees built in memory are saved, compared as raw bytes and loaded into a second filer. File
 * paths come from the fixture's helpers, so tests share no document. In the round trips the order
 * matters: create the root, fill it, save, then load elsewhere, so that values read back can only
 * have come from the file. The last test needs no filer and checks how a byte offset becomes a
 * line and column.
 */
#include "host/Text.h"
#include "host/XmlFiler.h"
#include "host/XmlFilerInternal.h"

#include "support/TestHost.h"

using namespace cuikit::test;

namespace {

// Owns one instance from createInstance to destroyInstance, so a failed ASSERT, which returns from
// the test early, still releases it. Do not copy a Filer: both copies would pass the same pointer
// to destroyInstance. Node pointers are used only while the Filer they came from is in scope.
struct Filer {
  Filer() : f(CKvUtXmlFiler::createInstance()) {}
  ~Filer() { CKvUtXmlFiler::destroyInstance(f); }
  CKvUtXmlFiler* operator->() const { return f; }
  CKvUtXmlFiler* f;
};

using XmlFilerTest = HostTest;

TEST_F(XmlFilerTest, BadDocumentsDoNotLoadAndLeaveNoRoot) {
  // The binary case gives its length because it holds a zero byte: built from the bare literal,
  // the string would stop after four bytes instead of six.
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"text", "this is not XML"},
      {"comment only", "<?xml version=\"1.0\"?><!-- no root -->"},
      {"unclosed", "<a><b></a>"},
      {"binary", std::string("PK\x03\x04\x00\x01", 6)},
  };
  for (const auto& [what, bytes] : cases) {
    // A new filer for each case, so a root left by one document cannot be mistaken for the result
    // of the next.
    Filer filer;
    EXPECT_FALSE(filer->load(pd(write("bad.xml", bytes)).constPtr())) << what;
    EXPECT_EQ(filer->getRootNode(), nullptr) << what;
  }
  // Paths that give no document at all: a missing file, a null path and a folder. Each must be
  // reported as false.
  Filer filer;
  EXPECT_FALSE(filer->load(pd(file("missing.xml")).constPtr()));
  EXPECT_FALSE(filer->load(nullptr));
  EXPECT_FALSE(filer->load(pd(m_dir.path()).constPtr()));  // a folder
}

TEST_F(XmlFilerTest, CharactersXmlCannotHoldAreLeftOutOfWrittenText) {
  // Each pair is the text set and the text expected back. The second gives its length, 4, because
  // it holds a null character that would otherwise end it after "n". In the "lone" case the space
  // keeps the two surrogate halves from forming a pair, so both go and the space stays; the next
  // case has them adjacent and keeps them.
  const std::pair<std::u16string, std::u16string> cases[] = {
      {u"a\fb", u"ab"},
      {std::u16string(u"n\0ul", 4), u"nul"},
      {u"\x01\x1F", u""},
      {u"t\tl\nr\r", u"t\tl\nr\r"},
      {u"x\uFFFEy\uFFFF", u"xy"},
      {u"lone\xD800 \xDC00", u"lone "},
      {u"pair \xD83D\xDE00", u"pair \xD83D\xDE00"},
      {u"Ä\fÖ", u"ÄÖ"},
  };
  for (const auto& [text, kept] : cases) {
    std::string what = PdString(kept).toUtf8();
    Filer filer;
    CKvUtXmlNode* root = filer->createRootNode(u"R", nullptr);
    // The same text goes in as an attribute and as element text, since the two are escaped
    // differently and both must drop the same characters.
    ASSERT_TRUE(root->setAttribute(u"A", PdVariant(PdString(text))));
    ASSERT_TRUE(root->addChild(u"C", nullptr)->setText(PdVariant(PdString(text))));
    fs::path path = file("chars.xml");
    ASSERT_TRUE(filer->save(pd(path).constPtr())) << what;
    std::string bytes = readFile(path);
    // Neither raw nor as a reference: only tab, line feed and carriage return are referenced.
    auto allowed = [](unsigned c) { return c >= 0x20 || c == 9 || c == 10 || c == 13; };
    for (char c : bytes) EXPECT_TRUE(allowed(static_cast<unsigned char>(c))) << what;
    // Decodes each numeric reference in the file. After "&#" an "x" means hexadecimal digits from
    // the third character on, otherwise decimal digits start at the second; stoul stops at the
    // semicolon. So "&#xD;" and "&#13;" both give 13, which is allowed, while a reference to 12
    // would fail.
    for (size_t at = bytes.find("&#"); at != std::string::npos; at = bytes.find("&#", at + 1)) {
      bool hex = bytes[at + 2] == 'x';
      unsigned code =
          unsigned(std::stoul(bytes.substr(at + (hex ? 3 : 2)), nullptr, hex ? 16 : 10));
      EXPECT_TRUE(allowed(code) && code != 0xFFFE && code != 0xFFFF) << what << ": " << code;
    }
    Filer back;
    back->setLoadOption(true);
    ASSERT_TRUE(back->load(pd(path).constPtr())) << what;
    PdVariant v;
    ASSERT_TRUE(back->getRootNode()->getAttribute(u"A", v));
    EXPECT_EQ(v.getString().view(), kept) << what;
    EXPECT_EQ(back->getRootNode()->getChild(0)->getText().view(), kept) << what;
  }
}

// The bytes a text is written as, its piece at every place in a word of four units: characters
// XML cannot hold left out, the rest encoded, the ASCII around it copied.
TEST_F(XmlFilerTest, WrittenTextIsTheUtf8OfWhatXmlCanHold) {
  // Pairs of a UTF-16 piece and the bytes expected for it. The tab piece shows that a tab in
  // element text is written as itself, not as a reference.
  const std::pair<std::u16string, std::string> pieces[] = {
      {u"", ""},
      {u"\u00C4\u20AC", "\xC3\x84\xE2\x82\xAC"},
      {u"\U0001F600", "\xF0\x9F\x98\x80"},
      {u"\x1F\x7F", "\x7F"},  // the last control left out, delete kept
      {u"\t\x01 ", "\t "},
      {u"\xDC00\xD83D\xDE00\xD800", "\xF0\x9F\x98\x80"},  // a pair between lone halves
      {u"\uFFFE\u00E9", "\xC3\xA9"},
  };
  const std::u16string letters = u"abcdefghijklmnopq";
  const std::string narrow = "abcdefghijklmnopq";
  std::vector<std::string> expected;
  Filer filer;
  CKvUtXmlNode* root = filer->createRootNode(u"R", nullptr);
  // Slides each piece through 17 letters, giving 18 places, so it starts at each of the four
  // positions in a word several times and also at the very beginning and end. With two letters
  // before it, the second piece expects "<C>ab", its five bytes, then "cdefghijklmnopq</C>".
  for (const auto& [piece, bytes] : pieces)
    for (size_t before = 0; before <= letters.size(); ++before) {
      const PdString text(letters.substr(0, before) + piece + letters.substr(before));
      ASSERT_TRUE(root->addChild(u"C", nullptr)->setText(PdVariant(text)));
      expected.push_back("<C>" + narrow.substr(0, before) + bytes + narrow.substr(before) + "</C>");
    }
  fs::path path = file("texts.xml");
  ASSERT_TRUE(filer->save(pd(path).constPtr()));
  const std::string written = readFile(path);
  size_t at = 0;
  for (const std::string& element : expected) {
    // Elements are matched in the order they were added. "<C" cannot hit a closing tag, which
    // starts with "</", and the step past each match makes the next search find the following
    // element. The ASSERT must come before substr, which throws when given npos.
    at = written.find("<C", at);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(written.substr(at, element.size()), element);
    ++at;
  }
}

TEST_F(XmlFilerTest, ReadsUtf16AndUtf8WithByteOrderMark) {
  // The byte-order mark is the first unit of the string, so it is stored in the same byte order as
  // the rest and tells the reader which one that is. The length doubles because each unit takes
  // two bytes.
  std::u16string doc = u"\uFEFF<Root Name=\"Ändern\"><Child/></Root>";
  std::string bytes(reinterpret_cast<const char*>(doc.data()), doc.size() * 2);
  Filer filer;
  ASSERT_TRUE(filer->load(pd(write("u16.xml", bytes)).constPtr()));
  PdVariant v;
  // The attribute is spelled "Name" in the document, so this look-up also relies on case being
  // ignored.
  ASSERT_TRUE(filer->getRootNode()->getAttribute(u"name", v));
  EXPECT_EQ(v.getString().view(), u"Ändern");

  Filer utf8;
  ASSERT_TRUE(utf8->load(pd(write("u8.xml", "\xEF\xBB\xBF<R>\xC3\x84</R>")).constPtr()));
  EXPECT_EQ(utf8->getRootNode()->getText().view(), u"Ä");
}

TEST_F(XmlFilerTest, LooksUpChildrenAndAttributesIgnoringCaseExactFirst) {
  Filer filer;
  ASSERT_TRUE(filer->load(pd(write("a.xml",
                                   "<r Key=\"upper\" key=\"lower\"><item n=\"1\"/><Item n=\"2\"/>"
                                   "<!-- c --><x/>text</r>"))
                              .constPtr()));
  CKvUtXmlNode* root = filer->getRootNode();
  // The three are item, Item and x; the comment and the text take no index, which is why x is
  // child 2 below.
  EXPECT_EQ(root->getChildCount(), 3);  // elements only
  PdVariant v;
  // "Item" matches the second element exactly and wins over the earlier "item". "ITEM" matches
  // neither exactly, so the first in document order is taken. The attributes below follow the same
  // rule.
  ASSERT_TRUE(root->findChild(u"Item")->getAttribute(u"n", v));
  EXPECT_EQ(v.getString().view(), u"2");
  ASSERT_TRUE(root->findChild(u"ITEM")->getAttribute(u"N", v));
  EXPECT_EQ(v.getString().view(), u"1");
  ASSERT_TRUE(root->getAttribute(u"key", v));
  EXPECT_EQ(v.getString().view(), u"lower");
  ASSERT_TRUE(root->getAttribute(u"KEY", v));
  EXPECT_EQ(v.getString().view(), u"upper");
  EXPECT_FALSE(root->getAttribute(u"absent", v));
  EXPECT_FALSE(root->getAttribute(nullptr, v));
  EXPECT_EQ(root->findChild(u"none"), nullptr);
  EXPECT_EQ(root->findChild(nullptr), nullptr);
  // The valid indexes are 0 to 2; one past the end and a negative one both give null.
  EXPECT_EQ(root->getChild(3), nullptr);
  EXPECT_EQ(root->getChild(-1), nullptr);
  EXPECT_EQ(root->getChild(2)->getNarrowName(), "x");
  EXPECT_EQ(root->getText().view(), u"text");
}

TEST_F(XmlFilerTest, NamesBeyondAsciiFoldLikeTheRestOfTheLibrary) {
  // U+212A KELVIN SIGN folds to "k": an ASCII look-up still finds it, after any exact match.
  Filer filer;
  ASSERT_TRUE(filer->load(pd(write("u.xml",
                                   "<r \xC3\x84pfel=\"1\" \xE2\x84\xAAind=\"kelvin\">"
                                   "<\xC3\x84ste/><KIND/><kind/></r>"))
                              .constPtr()));
  CKvUtXmlNode* root = filer->getRootNode();
  PdVariant v;
  ASSERT_TRUE(root->getAttribute(u"\u00E4PFEL", v));
  EXPECT_EQ(v.getString().view(), u"1");
  ASSERT_TRUE(root->getAttribute(u"KIND", v));
  EXPECT_EQ(v.getString().view(), u"kelvin");
  EXPECT_EQ(root->findChild(u"\u00E4STE"), root->getChild(0));
  // "kind" has an exact match at index 2, which beats the earlier KIND. "Kind" has none, so the
  // first name that folds alike, index 1, is returned.
  EXPECT_EQ(root->findChild(u"kind"), root->getChild(2));
  EXPECT_EQ(root->findChild(u"Kind"), root->getChild(1));
}

// Names set and looked up with a letter beyond ASCII at every place in a word, and ASCII names
// about the length a name is narrowed on the stack for: each is written as its UTF-8 and found
// again, exactly and ignoring case.
TEST_F(XmlFilerTest, NamesOfEveryLengthAndPlaceWriteAndReadBack) {
  // The names must differ even when case is ignored, because an attribute set twice is replaced
  // and a look-up would find the wrong entry. The first ten have ten letters with the umlaut at a
  // different place in each; the other eight differ in length.
  std::vector<std::u16string> names;
  for (size_t before = 0; before <= 9; ++before)
    names.push_back(std::u16string(before, u'n') + u"\u00E4" + std::u16string(9 - before, u'm'));
  for (size_t length : {1, 7, 8, 9, 62, 63, 64, 65}) names.push_back(std::u16string(length, u'a'));
  fs::path path = file("names.xml");
  {
    Filer filer;
    CKvUtXmlNode* root = filer->createRootNode(u"R", nullptr);
    for (size_t i = 0; i < names.size(); ++i) {
      // The index serves as the attribute's value and as the child's position, so one number
      // identifies both when they are read back.
      ASSERT_TRUE(root->setAttribute(names[i].c_str(), PdVariant(int32_t(i))));
      ASSERT_NE(root->addChild(names[i].c_str(), nullptr), nullptr);
    }
    ASSERT_TRUE(filer->save(pd(path).constPtr()));
  }
  const std::string written = readFile(path);
  Filer back;
  ASSERT_TRUE(back->load(pd(path).constPtr()));
  CKvUtXmlNode* root = back->getRootNode();
  ASSERT_EQ(root->getChildCount(), int32_t(names.size()));
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string utf8 = PdString(names[i]).toUtf8();
    // The leading space and the closing quote make the match cover the whole name and number: the
    // one-letter name, at index 10, must appear as a="10" after a space, not as the tail of a
    // longer name.
    EXPECT_NE(written.find(" " + utf8 + "=\"" + std::to_string(i) + "\""), std::string::npos)
        << utf8;
    EXPECT_EQ(root->getChild(int32_t(i))->getNarrowName(), utf8);
    // Asks first with the name as set, then in upper case, which no stored name matches exactly,
    // so the second pass exercises the case-ignoring search.
    for (const std::u16string& asked : {names[i], cuikit::toUpper(names[i])}) {
      PdVariant v;
      ASSERT_TRUE(root->getAttribute(asked.c_str(), v)) << utf8;
      EXPECT_EQ(v.getString().view(), PdString::fromUtf8(std::to_string(i)).view()) << utf8;
      EXPECT_EQ(root->findChild(asked.c_str()), root->getChild(int32_t(i))) << utf8;
    }
  }
}

TEST_F(XmlFilerTest, LoadOptionGovernsWhitespaceOnlyText) {
  fs::path path = write("ws.xml", "<r><a>  </a><b> x </b></r>");
  for (bool keep : {true, false}) {
    Filer filer;
    // Set before load, since the option decides what loading keeps.
    filer->setLoadOption(keep);
    EXPECT_EQ(filer->getLoadOption(), keep);
    ASSERT_TRUE(filer->load(pd(path).constPtr()));
    CKvUtXmlNode* root = filer->getRootNode();
    EXPECT_EQ(root->findChild(u"a")->getText().view(), keep ? u"  " : u"");
    EXPECT_EQ(root->findChild(u"b")->getText().view(), u" x ");  // other text verbatim
  }
}

TEST_F(XmlFilerTest, WritesDeclarationCommentAndIndentedTreeThatReadsBack) {
  fs::path path = file("out.xml");
  {
    Filer filer;
    // The version is given in single quotes but expected in double quotes below, so the
    // declaration is not copied through as it stands.
    filer->setDeclaration(u"xml", u"version='1.0'");
    CKvUtXmlNode* root = filer->createRootNode(u"Root", nullptr);
    filer->addComment(u" note ");  // after the root exists: still ahead of it
    ASSERT_TRUE(root->setAttribute(u"n", PdVariant(int32_t(-12))));
    ASSERT_TRUE(root->setAttribute(u"t", PdVariant(PdString(u"a<b>&\"c\nd"))));
    // A second attribute of the same name would make the document ill-formed, so setting must
    // replace the first value.
    ASSERT_TRUE(root->setAttribute(u"t", PdVariant(PdString(u"a<b>&\"c\nd"))));  // replaces
    CKvUtXmlNode* child = root->addChild(u"Child", nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(root->getChildCount(), 1);
    EXPECT_EQ(root->getChild(0), child);
    ASSERT_TRUE(child->setText(PdVariant(PdString(u"Ändern & <co>"))));
    EXPECT_EQ(child->getText().view(), u"Ändern & <co>");
    // A missing name is refused without adding anything; the count of 41 checked after loading
    // would be off otherwise.
    EXPECT_EQ(root->addChild(nullptr, nullptr), nullptr);
    EXPECT_FALSE(root->setAttribute(nullptr, PdVariant(int32_t(1))));
    // Names longer than a short buffer and beyond ASCII; enough children to grow their list.
    ASSERT_TRUE(root->setAttribute(std::u16string(80, u'a').c_str(), PdVariant(int32_t(1))));
    ASSERT_TRUE(root->setAttribute(u"gr\u00F6\u00DFe", PdVariant(int32_t(2))));
    for (int i = 0; i < 40; ++i)
      ASSERT_TRUE(root->addChild(i % 2 ? u"B\u00E4ume" : u"Leaf", nullptr)->setText(PdVariant(i)));
    ASSERT_TRUE(filer->save(pd(path).constPtr()));
    // Saving fails when the folder does not exist rather than creating it.
    EXPECT_FALSE(filer->save(pd(file("no/such/folder/x.xml")).constPtr()));
    EXPECT_FALSE(filer->save(nullptr));
  }
  std::string bytes = readFile(path);
  // Searching backwards from position 0 can match only at 0, so this tests how the file begins.
  EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\"?>\n<!-- note -->\n<Root n=\"-12\"", 0), 0u) << bytes;
  EXPECT_NE(bytes.find("\n  <Child>"), std::string::npos);
  EXPECT_EQ(bytes.find('\r'), std::string::npos);
  EXPECT_NE(static_cast<unsigned char>(bytes[0]), 0xEF);  // no byte-order mark

  Filer again;
  ASSERT_TRUE(again->load(pd(path).constPtr()));
  PdVariant v;
  ASSERT_TRUE(again->getRootNode()->getAttribute(u"t", v));
  EXPECT_TRUE(v.isString());
  // The line feed survives only if it was written as a reference: an XML parser turns a raw one
  // inside an attribute into a space.
  EXPECT_EQ(v.getString().view(), u"a<b>&\"c\nd");
  // Set as an integer, but the file holds only text, so it comes back as the string "-12".
  ASSERT_TRUE(again->getRootNode()->getAttribute(u"n", v));
  EXPECT_EQ(v.getString().view(), u"-12");
  EXPECT_EQ(again->getRootNode()->getChild(0)->getText().view(), u"Ändern & <co>");
  ASSERT_TRUE(again->getRootNode()->getAttribute(std::u16string(80, u'a').c_str(), v));
  EXPECT_EQ(v.getString().view(), u"1");
  ASSERT_TRUE(again->getRootNode()->getAttribute(u"GR\u00D6\u00DFE", v));  // ignoring case
  EXPECT_EQ(v.getString().view(), u"2");
  ASSERT_EQ(again->getRootNode()->getChildCount(), 41);
  for (int i = 0; i < 40; ++i) {
    // Index 0 is the Child element added before the loop, so leaf i sits at i + 1.
    CKvUtXmlNode* leaf = again->getRootNode()->getChild(i + 1);
    EXPECT_EQ(leaf->getName().view(), i % 2 ? u"B\u00E4ume" : u"Leaf");
    EXPECT_EQ(leaf->getText().view(), PdString::fromUtf8(std::to_string(i)).view());
  }
}

// XML parsers turn CR LF and a lone CR into a line feed, and raw breaks in attributes into spaces.
// The texts therefore survive only when the writer uses references where needed, including for
// breaks at the very start or end.
TEST_F(XmlFilerTest, LineBreaksInTextAndAttributesReadBackUnchanged) {
  const std::u16string texts[] = {u"one\r\ntwo", u"one\rtwo", u"tail\r\n", u"\r\n x", u"a\nb"};
  fs::path path = file("breaks.xml");
  {
    Filer filer;
    filer->setDeclaration(u"xml", u"version='1.0'");
    CKvUtXmlNode* root = filer->createRootNode(u"Root", nullptr);
    for (const std::u16string& text : texts) {
      CKvUtXmlNode* child = root->addChild(u"T", nullptr);
      ASSERT_TRUE(child->setText(PdVariant(PdString(text))));
      ASSERT_TRUE(child->setAttribute(u"a", PdVariant(PdString(text))));
    }
    ASSERT_TRUE(filer->save(pd(path).constPtr()));
  }
  Filer again;
  ASSERT_TRUE(again->load(pd(path).constPtr()));
  ASSERT_EQ(again->getRootNode()->getChildCount(), int32_t(std::size(texts)));
  for (size_t i = 0; i < std::size(texts); ++i) {
    CKvUtXmlNode* child = again->getRootNode()->getChild(int32_t(i));
    EXPECT_EQ(child->getText().str(), texts[i]) << i;
    PdVariant v;
    ASSERT_TRUE(child->getAttribute(u"a", v));
    EXPECT_EQ(v.getString().str(), texts[i]) << i;
  }
}

// An element carries xmlns only where its namespace differs from its parent's. The search strings
// include the whole tag, so a repeated declaration on Relationship would make the match fail.
TEST_F(XmlFilerTest, NamespaceOnRootAndChildren) {
  fs::path path = file("ns.xml");
  {
    Filer filer;
    CKvUtXmlNode* root = filer->createRootNode(u"Relationships", u"urn:rels");
    root->addChild(u"Relationship", u"urn:rels");  // same namespace: not repeated
    root->addChild(u"Other", u"urn:other");
    ASSERT_TRUE(filer->save(pd(path).constPtr()));
  }
  std::string bytes = readFile(path);
  EXPECT_NE(bytes.find("<Relationships xmlns=\"urn:rels\">"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("<Relationship />"), std::string::npos) << bytes;
  EXPECT_NE(bytes.find("<Other xmlns=\"urn:other\" />"), std::string::npos) << bytes;
}

}  // namespace

// An XML library's byte offset as the line and column an editor shows.
TEST(XmlFilerPlaceTest, OffsetsBecomeLinesAndColumns) {
  struct Case {
    std::string text;
    size_t offset;
    int32_t line, column;
  };
  // Offsets count from 0, lines and columns from 1. In the CR LF case offset 6 is the "b": three
  // bytes of tag, two of line end, then "<" as column 1 and "b" as column 2. In the non-ASCII case
  // the two characters take two and three bytes, so "x" at offset 5 is the third column. Offset 99
  // is cut to 2, just after "ab", which is column 3.
  const Case cases[] = {
      {"<a>", 0, 1, 1},
      {"<a>\n<b>", 5, 2, 2},
      {"<a>\r\n<b>", 6, 2, 2},             // CR LF is one line end
      {"<a>\r<b>", 5, 2, 2},               // so is a lone CR
      {"<a>\r\n", 4, 1, 4},                // on the LF of a CR LF: the line end, one place
      {"\xC3\xA4\xE7\xBB\x98x", 5, 1, 3},  // characters, not bytes
      {"ab", 99, 1, 3},                    // past the end: the end
  };
  for (const Case& c : cases) {
    cuikit::TextPlace place = cuikit::placeOfOffset(c.text, c.offset);
    EXPECT_EQ(place.line, c.line) << c.text << " @" << c.offset;
    EXPECT_EQ(place.column, c.column) << c.text << " @" << c.offset;
  }
}
