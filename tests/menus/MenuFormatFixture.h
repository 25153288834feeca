// Loads a "MenuRoot" fragment as a CUI document, and reads parts written by the writers.
#pragma once

#include <pugixml.hpp>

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
  // The part's root element, or an empty node when the file does not parse.
  pugi::xml_node parsePart(const fs::path& path) {
    m_doc.load_file(path.c_str());
    return m_doc.document_element();
  }

  SectionPtr section;
  pugi::xml_document m_doc;
};

}  // namespace cuikit::test
