// Loads a "MenuRoot" fragment as a CUI document, and reads parts written by the writers.
#pragma once

#include <pugixml.hpp>

#include <initializer_list>
#include <string>
#include <vector>

#include "cui/CuiRead.h"
#include "cui/CuiWrite.h"
#include "support/TestHost.h"

namespace cuikit::test {

class MenuFormatTest : public HostTest {
 protected:
  // Loads a CUI document whose "MenuRoot" holds `sections`.
  void loadMenuRoot(const std::string& sections) {
    fs::path path = write("fragment.cui",
                          "<?xml version=\"1.0\"?>\n<CustSection><MenuGroup Name=\"G\"><MenuRoot>" +
                              sections + "</MenuRoot></MenuGroup></CustSection>\n");
    ASSERT_TRUE(section->load(pd(path).constPtr()));
  }
  // Reads the part `xml` into each root, each from a document of its own as a load reads it,
  // and answers the part each root then writes (`write(path, root)`).
  template <class Root, class Read, class Write>
  std::vector<std::string> readAndWriteEach(const std::string& xml,
                                            std::initializer_list<Root*> roots, Read read,
                                            Write write) {
    const fs::path source = this->write("part.xml", xml);
    std::vector<std::string> parts;
    for (Root* into : roots) {
      LoadedDocument doc(pd(source).constPtr(), false);
      if (!doc.root()) return {};
      read(doc.root(), into);
      const fs::path written = file("written" + std::to_string(parts.size()) + ".cui");
      if (write(pd(written), into) != PartResult::Written) return {};
      parts.push_back(readFile(written));
    }
    return parts;
  }
  // The part's root element, or an empty node when the file does not parse.
  pugi::xml_node parsePart(const fs::path& path) {
    m_doc.load_file(path.c_str());
    return m_doc.document_element();
  }

  SectionPtr section;
  pugi::xml_document m_doc;
};

}  // namespace cuikit::test
