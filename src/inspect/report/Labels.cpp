// How the texts of a file are drawn: menu labels with their access keys, disabled marks and
// expressions, counts with the right number, and the words of the model's enumerations.
#include "../../menus/ToolbarDockSideFormat.h"
#include "Page.h"

namespace cuikit::report {

namespace {

// The bytes of the UTF-8 sequence that starts at `at`.
size_t sequenceLength(std::string_view text, size_t at) {
  size_t length = 1;
  while (at + length < text.size() && (uint8_t(text[at + length]) & 0xC0) == 0x80) ++length;
  return length;
}

// The length of the "$(…)" expression that starts at `at`: up to its matching ")", where
// parentheses inside quoted strings do not count, or to the end of a text that never closes it.
size_t expressionLength(std::string_view text, size_t at) {
  int depth = 0;
  bool quoted = false;
  for (size_t i = at + 1; i < text.size(); ++i) {
    char c = text[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      continue;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      return i + 1 - at;
    }
  }
  return text.size() - at;
}

}  // namespace

LabelParts splitLabel(std::string_view text) {
  LabelParts parts;
  if (!text.empty() && text.front() == '~') {
    parts.disabled = true;
    text.remove_prefix(1);
  }
  auto plain = [&](std::string_view piece) {
    if (!parts.pieces.empty() && parts.pieces.back().kind == LabelPiece::Text &&
        parts.pieces.back().text.data() + parts.pieces.back().text.size() == piece.data())
      parts.pieces.back().text = {parts.pieces.back().text.data(),
                                  parts.pieces.back().text.size() + piece.size()};
    else
      parts.pieces.push_back({LabelPiece::Text, piece});
  };
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 2, "$(") == 0) {
      size_t length = expressionLength(text, i);
      parts.pieces.push_back({LabelPiece::Expression, text.substr(i, length)});
      i += length;
    } else if (text[i] == '&' && i + 1 < text.size()) {
      if (text[i + 1] == '&') {
        plain(text.substr(i, 1));
        i += 2;
      } else {
        size_t length = sequenceLength(text, i + 1);
        parts.pieces.push_back({LabelPiece::Key, text.substr(i + 1, length)});
        i += 1 + length;
      }
    } else {
      plain(text.substr(i, 1));
      ++i;
    }
  }
  return parts;
}

Html menuLabel(const std::string& text) {
  LabelParts parts = splitLabel(text);
  Html out;
  for (const LabelPiece& piece : parts.pieces) {
    switch (piece.kind) {
      case LabelPiece::Text:
        out += piece.text;
        break;
      case LabelPiece::Key:
        out += Element("span").attr("class", "u").text(piece.text);
        break;
      case LabelPiece::Expression:
        // Worked out by the host when the menu opens: a placeholder that shows the expression
        // on hover.
        out +=
            Element("span").attr("class", "expr").attr("title", piece.text).text("$(\xE2\x80\xA6)");
        break;
    }
  }
  // A disabled item is drawn greyed, without its mark.
  if (parts.disabled) return Element("span").attr("class", "dis").add(out);
  return out;
}

std::string plainLabel(const std::string& text) {
  std::string out;
  for (const LabelPiece& piece : splitLabel(text).pieces) out += piece.text;
  return out;
}

std::string counted(size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

std::string wordFor(WordTable table, int32_t value) {
  std::string word = wordOf(table, value).toUtf8();
  if (word.empty()) return std::to_string(value);
  // "ApplicationOnly" reads as "application only".
  std::string out;
  for (size_t i = 0; i < word.size(); ++i) {
    char c = word[i];
    if (c >= 'A' && c <= 'Z') {
      if (i > 0) out += ' ';
      c = char(c - 'A' + 'a');
    }
    out += c;
  }
  return out;
}

std::string dockSide(int side) { return wordOf(kToolbarDockSideWords, side).toUtf8(); }

}  // namespace cuikit::report
