// The filer's nodes over a loaded document: the tree they show, their identity, and a loaded
// node that gains children.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/XmlFiler.h"
#include "host/XmlFilerInternal.h"

namespace {

struct Loaded {
  explicit Loaded(std::string xml) : filer(CKvUtXmlFiler::createInstance()) {
    ok = cuikit::loadFilerBytes(filer, std::move(xml));
  }
  ~Loaded() { CKvUtXmlFiler::destroyInstance(filer); }
  CKvUtXmlFiler* filer;
  bool ok = false;
};

// The element tree as the node interface shows it: name(children...), depth first.
std::string shape(CKvUtXmlNode* node) {
  std::string out = node->getNarrowName();
  int32_t count = node->getChildCount();
  if (count == 0) return out;
  out += '(';
  for (int32_t i = 0; i < count; ++i) out += (i ? "," : "") + shape(node->getChild(i));
  return out + ')';
}

TEST(XmlFilerNodesTest, ShowsTheElementTreeWithStableNodes) {
  // Text, comments and instructions between the elements; elements of uneven depth, so that
  // the children of one element are not next to those of its siblings' in document order.
  Loaded doc(
      "<?xml version=\"1.0\"?><r>t<a><a1><a11/></a1>x<a2/></a>"
      "<!--c--><b/><?pi d?><c><c1/><c2><c21/><c22/></c2></c></r>");
  ASSERT_TRUE(doc.ok);
  CKvUtXmlNode* root = doc.filer->getRootNode();
  EXPECT_EQ(shape(root), "r(a(a1(a11),a2),b,c(c1,c2(c21,c22)))");
  EXPECT_EQ(doc.filer->getRootNode(), root);
  CKvUtXmlNode* c = root->getChild(2);
  EXPECT_EQ(root->findChild(u"C"), c);
  EXPECT_EQ(c->getChild(1)->findChild(u"c22"), c->getChild(1)->getChild(1));
  EXPECT_EQ(root->getChild(1)->getChildCount(), 0);
  EXPECT_EQ(root->getChild(1)->getChild(0), nullptr);
}

// A node of the load given new children keeps the ones it had, at their places, and the
// nodes handed out before stay the same.
TEST(XmlFilerNodesTest, ALoadedNodeGainsChildrenAfterItsOwn) {
  Loaded doc("<r><a/><b><b1/></b></r>");
  ASSERT_TRUE(doc.ok);
  CKvUtXmlNode* root = doc.filer->getRootNode();
  CKvUtXmlNode* b = root->getChild(1);
  CKvUtXmlNode* added = nullptr;
  for (const char16_t* name : {u"n1", u"n2", u"n3", u"n4", u"n5"})
    added = root->addChild(name, nullptr);
  ASSERT_NE(added, nullptr);
  added->addChild(u"deep", nullptr);
  b->addChild(u"b2", nullptr);
  EXPECT_EQ(shape(root), "r(a,b(b1,b2),n1,n2,n3,n4,n5(deep))");
  EXPECT_EQ(root->getChild(1), b);
  EXPECT_EQ(root->getChild(6), added);
  EXPECT_EQ(root->findChild(u"n5"), added);
}

// The wrapping of a load walks without recursion: a document nested far deeper than a stack
// of calls could follow loads and is walked to its deepest element.
TEST(XmlFilerNodesTest, DeepNestingLoads) {
  const int depth = 200000;
  std::string xml;
  for (int i = 0; i < depth; ++i) xml += "<e>";
  xml += "<leaf/>";
  for (int i = 0; i < depth; ++i) xml += "</e>";
  Loaded doc(xml);
  ASSERT_TRUE(doc.ok);
  CKvUtXmlNode* node = doc.filer->getRootNode();
  for (int i = 0; i < depth && node; ++i) node = node->getChild(0);
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->getNarrowName(), "leaf");
}

}  // namespace

// An element with thousands of children (their wrappers larger than the arena's blocks) beside
// small ones: every child is there, in order, and each node's children are its own.
TEST(XmlFilerNodesTest, WideElementsBesideSmallOnes) {
  std::string xml = "<r><s><s1/></s><w>";
  for (int i = 0; i < 5000; ++i) xml += "<c n='" + std::to_string(i) + "'><g/></c>";
  xml += "</w><t/></r>";
  Loaded doc(xml);
  ASSERT_TRUE(doc.ok);
  CKvUtXmlNode* root = doc.filer->getRootNode();
  EXPECT_EQ(shape(root->getChild(0)), "s(s1)");
  CKvUtXmlNode* wide = root->getChild(1);
  ASSERT_EQ(wide->getChildCount(), 5000);
  for (int i = 0; i < 5000; ++i) {
    const char* n = nullptr;
    ASSERT_EQ(cuikit::attributeUtf8Of(wide->getChild(i), u"n", n), cuikit::NodeAccess::Yes);
    ASSERT_EQ(std::string(n), std::to_string(i));
    ASSERT_EQ(shape(wide->getChild(i)), "c(g)");
  }
  EXPECT_EQ(shape(root->getChild(2)), "t");
}

// An attribute asked for counts as read at its own place, whichever of several spellings it
// matched: what the reader did not ask for is what is kept.
TEST(XmlFilerNodesTest, AttributesAskedForAreTheOnesMarkedRead) {
  struct Case {
    const char* element;
    const char16_t* asked;
    const char* value;  // null: absent
    std::vector<std::string> kept;
  };
  const Case cases[] = {
      {"<r Key='1' key='2' o='3'/>", u"key", "2", {"Key", "o"}},
      {"<r Key='1' KEY='2' o='3'/>", u"key", "1", {"KEY", "o"}},
      {"<r o='3' KEYS='1' Ke='2'/>", u"key", nullptr, {"o", "KEYS", "Ke"}},
      {"<r \xC3\xA9='1' K='2' k='3'/>", u"k", "3", {"\xC3\xA9", "K"}},
      {"<r \xC3\xA9='1' K='2'/>", u"k", "2", {"\xC3\xA9"}},
      {"<r \xC3\xA9='1' K='2'/>", u"\u00C9", "1", {"K"}},
  };
  for (const Case& c : cases) {
    Loaded doc(c.element);
    ASSERT_TRUE(doc.ok) << c.element;
    CKvUtXmlNode* root = doc.filer->getRootNode();
    const char* value = nullptr;
    cuikit::NodeAccess got = cuikit::attributeUtf8Of(root, c.asked, value);
    if (c.value) {
      ASSERT_EQ(got, cuikit::NodeAccess::Yes) << c.element;
      EXPECT_STREQ(value, c.value) << c.element;
    } else {
      EXPECT_EQ(got, cuikit::NodeAccess::No) << c.element;
    }
    cuikit::UnreadContent unread;
    cuikit::unreadContentOf(root, unread);
    std::vector<std::string> kept;
    for (const auto& [name, v] : unread.attributes) kept.push_back(name);
    EXPECT_EQ(kept, c.kept) << c.element;
  }
}

// A document read once frees an element's children when asked: the element stays in its place,
// without children, and the nodes handed out before it, or made after, stay sound. The freed
// wrappers span memory of their own (the element's 3000 children side by side) and several of
// the arena's blocks (their children).
TEST(XmlFilerNodesTest, ADocumentReadOnceFreesAnElementsChildren) {
  std::string xml = "<r><a><a1/></a><b>";
  for (int i = 0; i < 3000; ++i) xml += "<m><n/></m>";
  xml += "</b><c><c1/><c2><c21/></c2></c></r>";
  Loaded doc(xml);
  ASSERT_TRUE(doc.ok);
  cuikit::markReadOnce(doc.filer);
  CKvUtXmlNode* root = doc.filer->getRootNode();
  CKvUtXmlNode* a1 = root->getChild(0)->getChild(0);
  CKvUtXmlNode* b = root->getChild(1);
  ASSERT_EQ(shape(b).size(), 2 + 3000 * 5);  // "b(", then "m(n)" and a comma or ")" each
  cuikit::releaseChildren(b);
  EXPECT_EQ(b->getChildCount(), 0);
  EXPECT_EQ(shape(root), "r(a(a1),b,c(c1,c2(c21)))");
  EXPECT_EQ(a1->getNarrowName(), "a1");
  EXPECT_EQ(root->getChild(1), b);
  std::string saved;
  ASSERT_TRUE(cuikit::saveFilerBytes(doc.filer, saved));
  EXPECT_EQ(saved.find("<m"), std::string::npos);
  EXPECT_NE(saved.find("<c21 />"), std::string::npos);
}

namespace {

// What a reader learns by asking for each name alone: the values, and what stays unread.
struct Answers {
  std::vector<std::string> values;  // "-" for absent
  cuikit::UnreadContent unread;
  bool operator==(const Answers&) const = default;
};

Answers askOneByOne(const std::string& xml, const std::vector<const PdChar*>& names) {
  Loaded doc(xml);
  CKvUtXmlNode* root = doc.filer->getRootNode();
  Answers out;
  for (const PdChar* name : names) {
    const char* value = nullptr;
    bool found = cuikit::attributeUtf8Of(root, name, value) == cuikit::NodeAccess::Yes;
    out.values.push_back(found ? value : "-");
  }
  cuikit::unreadContentOf(root, out.unread);
  return out;
}

Answers askTogether(const std::string& xml, const std::vector<const PdChar*>& names) {
  Loaded doc(xml);
  CKvUtXmlNode* root = doc.filer->getRootNode();
  std::vector<std::string> utf8;
  for (const PdChar* name : names) utf8.push_back(PdString(name).toUtf8());
  std::vector<const char*> asked, values(names.size());
  for (const std::string& name : utf8) asked.push_back(name.c_str());
  EXPECT_EQ(cuikit::attributesUtf8Of(root, asked, values.data()), cuikit::NodeAccess::Yes);
  Answers out;
  for (const char* value : values) out.values.push_back(value ? value : "-");
  cuikit::unreadContentOf(root, out.unread);
  return out;
}

}  // namespace

// Several names in one pass answer as each name asked alone: an exact match over an earlier
// one that differs in case, the first of two that differ in case, absent names, names that
// are not ASCII (stored or wanted), and the same attributes left unread.
TEST(XmlFilerNodesTest, SeveralAttributesAtOnceAnswerAsOneByOne) {
  const std::vector<const PdChar*> revision = {u"MajorVersion", u"MinorVersion", u"UserVersion"};
  struct Case {
    std::string attributes;
    std::vector<const PdChar*> names;
  };
  const std::vector<Case> cases = {
      {R"(MajorVersion="1" MinorVersion="2" UserVersion="3" Other="x")", revision},
      {R"(majorversion="9" MajorVersion="1" USERVERSION="3")", revision},
      {R"(minorVERSION="7" MINORversion="8")", revision},
      {R"(Kept="k")", revision},
      {R"(Ünit="1" MajorVersion="2")", revision},
      {R"(Ünit="1" ünit="2" Major="3")", {u"Ünit", u"Major"}},
      {"", revision},
  };
  for (const Case& c : cases) {
    const std::string xml = "<r " + c.attributes + "/>";
    EXPECT_EQ(askTogether(xml, c.names), askOneByOne(xml, c.names)) << xml;
  }
}

// A UTF-8 value set under an ASCII name writes what the same value as a text does: printable
// ASCII as it is, and beyond it, control characters and broken UTF-8 by the text rules.
TEST(XmlFilerNodesTest, AUtf8ValueWritesAsTheSameText) {
  const std::string values[] = {"",
                                "/Header.cui",
                                "a \"quoted\" & <tagged> one",
                                "/donn\xC3\xA9"
                                "es/\xE6\xBC\xA2.png",
                                "tab\there",
                                "bell\x07"
                                "and line\nfeed",
                                "broken \xC3(",
                                "\x7F"};
  for (const std::string& value : values) {
    std::string written[2];
    for (int way = 0; way < 2; ++way) {
      CKvUtXmlFiler* filer = CKvUtXmlFiler::createInstance();
      CKvUtXmlNode* root = filer->createRootNode(u"r", nullptr);
      if (way == 0)
        EXPECT_EQ(cuikit::setAttributeUtf8Of(root, "Name", value), cuikit::NodeAccess::Yes);
      else
        root->setAttribute(u"Name", PdVariant(PdString::fromUtf8(value)));
      EXPECT_TRUE(cuikit::saveFilerBytes(filer, written[way]));
      CKvUtXmlFiler::destroyInstance(filer);
    }
    EXPECT_EQ(written[0], written[1]) << value;
  }
}
