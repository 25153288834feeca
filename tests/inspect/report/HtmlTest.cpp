// The report's HTML builder: what goes in as text or as an attribute value cannot become markup.
#include "inspect/report/Html.h"

#include <gtest/gtest.h>

using cuikit::html::Element;
using cuikit::html::Html;

// Checks the strings that the HTML builder produces for text, attributes, nested elements and raw
// content. Plain strings are escaped as they enter, while finished HTML is joined unchanged, so
// nothing gets escaped twice. Raw content is the exception and only has its end tags broken up.
TEST(Html, TextAndAttributesAreEscapedByConstruction) {
  struct Case {
    const char* input;
    const char* escaped;
  };
  const Case cases[] = {
      {"plain text", "plain text"},
      {"a & b", "a &amp; b"},
      {"</div><script>", "&lt;/div&gt;&lt;script&gt;"},
      {"\" onmouseover=\"x", "&quot; onmouseover=&quot;x"},
      {"' onclick='x", "&#39; onclick=&#39;x"},
      {"&amp;", "&amp;amp;"},  // an entity in the text stays text
      {"\xC3\x84ndern\nline", "\xC3\x84ndern\nline"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    EXPECT_EQ(Html::text(c.input).str(), c.escaped);
    EXPECT_EQ(Html(Element("p").attr("title", c.input).text(c.input)).str(),
              std::string("<p title=\"") + c.escaped + "\">" + c.escaped + "</p>");
  }
}

TEST(Html, ElementsNestInOrderAndVoidElementsHaveNoEndTag) {
  std::optional<std::string> none;
  Html row = Element("tr")
                 .attr("class", "a")
                 .attrIf("id", none)
                 .attrIf("title", std::string("t"))
                 .add(Element("td").text("1").add(Element("br")).text("2"))
                 .add(Element("input").attr("type", "search"));
  EXPECT_EQ(row.str(), "<tr class=\"a\" title=\"t\"><td>1<br>2</td><input type=\"search\"></tr>");
  // Adding finished HTML keeps its tags, while the plain "&" added next is escaped like any text.
  Html joined = Html::text("x<") + row;
  joined += "&";
  EXPECT_EQ(joined.str(), "x&lt;" + row.str() + "&amp;");
}

TEST(Html, RawContentCannotCloseItsElement) {
  EXPECT_EQ(Html(Element("style").raw("a{b:\"c\"}")).str(), "<style>a{b:\"c\"}</style>");
  // Each "</" becomes "<\/", even without a tag name after it. JavaScript reads both alike inside
  // a string, but the HTML parser no longer sees an end tag.
  EXPECT_EQ(Html(Element("script").raw("x='</script><img>';</")).str(),
            "<script>x='<\\/script><img>';<\\/</script>");
}
