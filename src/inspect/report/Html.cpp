// Escaping of text and attribute values, the one place the report's markup is made.
#include "Html.h"

namespace cuikit::html {

namespace {

// Text and attribute contexts alike: the five characters that can end or open markup.
void appendEscaped(std::string& out, std::string_view text) {
  // One pass over the source text, so the "&" of an entity just written is not escaped again:
  // "a<b" becomes "a&lt;b".
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
}

// Elements that have no content and no end tag.
bool isVoid(std::string_view tag) { return tag == "br" || tag == "meta" || tag == "input"; }

}  // namespace

Html Html::text(std::string_view text) {
  Html out;
  out += text;
  return out;
}

Html Html::doctype() {
  Html out;
  // Set directly, because += on a string would escape the angle brackets.
  out.m_markup = "<!DOCTYPE html>\n";
  return out;
}

Html& Html::operator+=(std::string_view text) {
  m_markup.reserve(m_markup.size() + text.size());
  appendEscaped(m_markup, text);
  return *this;
}

// m_open is built from m_tag, so m_tag must stay declared before it in the class.
Element::Element(std::string_view tag) : m_tag(tag), m_open("<" + m_tag) {}

// Only the value is escaped; the name goes in as given. Attributes collect apart from the content,
// so they may still be added after text.
Element& Element::attr(std::string_view name, std::string_view value) {
  m_open += ' ';
  m_open += name;
  m_open += "=\"";
  appendEscaped(m_open, value);
  m_open += '"';
  return *this;
}

Element& Element::attrIf(std::string_view name, const std::optional<std::string>& value) {
  return value ? attr(name, *value) : *this;
}

Element& Element::text(std::string_view text) {
  m_content += text;
  return *this;
}

// Content is markup already, so this picks the += that appends it unchanged. Escaping here would
// show tags as text.
Element& Element::add(const Html& content) {
  m_content += content;
  return *this;
}

// "</b>" comes out as "<\/b>", which means the same inside a JavaScript string. Without a further
// "</" the rest is copied and the step of two ends the loop.
Element& Element::raw(std::string_view content) {
  for (size_t at = 0; at < content.size();) {
    size_t end = content.find("</", at);
    if (end == std::string_view::npos) end = content.size();
    m_content.m_markup += content.substr(at, end - at);
    if (end < content.size()) m_content.m_markup += "<\\/";
    at = end + 2;
  }
  return *this;
}

// Works on a copy, so a named element can be rendered again or extended; the overload for
// temporaries moves its start tag out.
Html Element::html() const& { return Element(*this).html(); }

Html Element::html() && {
  Html out;
  out.m_markup = std::move(m_open);
  out.m_markup += '>';
  // Any content given to such an element is dropped.
  if (isVoid(m_tag)) return out;
  out.m_markup += m_content.m_markup;
  out.m_markup += "</" + m_tag + ">";
  return out;
}

}  // namespace cuikit::html
