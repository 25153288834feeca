// Markup built by construction: text and attribute values are escaped as they go in, so no
// text of a file can open or close an element or leave an attribute.
//
//   Html cell = Element("td").attr("title", help).text(name);
//   page += Element("tr").attr("id", idOf(place)).add(cell);
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace cuikit::html {

// A piece of markup: escaped text and elements, in order.
class Html {
 public:
  Html() = default;
  // Text, escaped.
  static Html text(std::string_view text);
  // "<!DOCTYPE html>" and a line end, the one piece of markup that is not an element.
  static Html doctype();

  Html& operator+=(const Html& more) {
    m_markup += more.m_markup;
    return *this;
  }
  // Text, escaped.
  Html& operator+=(std::string_view text);
  bool empty() const { return m_markup.empty(); }
  const std::string& str() const { return m_markup; }

 private:
  friend class Element;
  std::string m_markup;
};
inline Html operator+(Html a, const Html& b) { return a += b; }

// One element with its attributes (in the order given) and its content.
class Element {
 public:
  // The tag is a name this program writes, never a text of a file.
  explicit Element(std::string_view tag);

  Element& attr(std::string_view name, std::string_view value);
  // Left out when there is no value.
  Element& attrIf(std::string_view name, const std::optional<std::string>& value);
  Element& text(std::string_view text);
  Element& add(const Html& content);
  // The content of a style or a script element, which is not HTML text and is not escaped; a
  // "</" in it is broken up so it cannot close the element early.
  Element& raw(std::string_view content);

  operator Html() const& { return html(); }
  operator Html() && { return std::move(*this).html(); }
  Html html() const&;
  Html html() &&;

 private:
  std::string m_tag;
  std::string m_open;  // "<tag" and the attributes
  Html m_content;
};

}  // namespace cuikit::html
