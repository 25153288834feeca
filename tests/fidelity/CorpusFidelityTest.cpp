// Every real package and document converts with every element and attribute it held: per
// element name and per element-and-attribute name, ignoring case, the result holds at least
// as many. What may go: empty elements, empty image names, parts whose root is empty, a
// document's "MenuRoot" wrapper and the bookkeeping parts.
#include <pugixml.hpp>

#include "cuix/PackageSupport.h"
#include "host/Text.h"

using namespace cuikit;
using namespace cuikit::test;

namespace {

using Counts = std::map<std::string, int>;

std::string lower(std::string text) {
  for (char& c : text) c = char(asciiLower(c));
  return text;
}

// Namespace declarations are not content.
bool isNamespace(pugi::xml_attribute a) { return lower(a.name()).rfind("xmlns", 0) == 0; }

// No attribute values, no text, and only empty elements inside.
bool isEmptyElement(pugi::xml_node node) {
  for (pugi::xml_attribute a : node.attributes())
    if (*a.value() && !isNamespace(a)) return false;
  for (pugi::xml_node child : node.children()) {
    if (child.type() == pugi::node_element && !isEmptyElement(child)) return false;
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) return false;
  }
  return true;
}

bool mayGo(pugi::xml_node node, bool document) {
  std::string name = lower(node.name());
  if (isEmptyElement(node)) return true;
  if ((name == "smallimage" || name == "largeimage") && !*node.attribute("Name").value() &&
      !*node.text().get())
    return true;
  return document && name == "menuroot";
}

void count(pugi::xml_node node, bool document, Counts& elements, Counts& attributes) {
  if (!mayGo(node, document)) {
    std::string name = lower(node.name());
    ++elements[name];
    for (pugi::xml_attribute a : node.attributes())
      if (!isNamespace(a)) ++attributes[name + "@" + lower(a.name())];
  }
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element) count(child, document, elements, attributes);
}

void countDocument(const std::string& bytes, bool document, Counts& elements, Counts& attributes) {
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_buffer(bytes.data(), bytes.size()));
  count(doc.document_element(), document, elements, attributes);
}

void countFile(const fs::path& path, Counts& elements, Counts& attributes) {
  if (path.extension() == ".cui") return countDocument(readFile(path), true, elements, attributes);
  for (const auto& [name, bytes] : readZip(path)) {
    std::string folded = lower(name);
    if (folded.size() < 4 || folded.substr(folded.size() - 4) != ".cui") continue;
    countDocument(bytes, false, elements, attributes);
  }
}

TEST_F(HostTest, EveryRealFileConvertsWithAllItHeld) {
  CUIKIT_NEEDS_CORPUS();
  std::vector<std::string> inputs;
  for (const char* folder : {"cuix", "cui"})
    for (const auto& entry : fs::directory_iterator(fs::path(CUIKIT_CORPUS_DIR) / folder))
      inputs.push_back(std::string(folder) + "/" + entry.path().filename().string());
  ASSERT_GE(inputs.size(), 5u);
  for (const std::string& input : inputs) {
    SCOPED_TRACE(input);
    fs::path original = corpus(input);
    SectionPtr section;
    ASSERT_TRUE(section->load(pd(original).constPtr()));
    fs::path converted = file("converted.cuix");
    ASSERT_TRUE(section->saveAs(pd(converted).constPtr()));
    Counts before, beforeAttributes, after, afterAttributes;
    countFile(original, before, beforeAttributes);
    countFile(converted, after, afterAttributes);
    for (const auto& [name, n] : before) EXPECT_GE(after[name], n) << "element " << name;
    for (const auto& [name, n] : beforeAttributes)
      EXPECT_GE(afterAttributes[name], n) << "attribute " << name;
  }
}

}  // namespace
