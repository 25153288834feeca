#include <gtest/gtest.h>

#include "host/PdTypes.h"
#include "host/Text.h"

#ifndef _WIN32
#include <unicode/uchar.h>
#include <unicode/uversion.h>

#include "host/TextTables.inc"
#endif

using namespace cuikit;

namespace {

struct IntCase {
  const char16_t* text;
  int32_t value;
};

TEST(LeadingInteger, ReadsDigitsUpToTheFirstOtherCharacter) {
  const IntCase cases[] = {
      {u"", 0},
      {u"42", 42},
      {u"  7", 7},
      {u"\t-13", -13},
      {u"+5", 5},
      {u"12abc", 12},
      {u"abc12", 0},
      {u"-", 0},
      {u"- 3", 0},
      {u"3.9", 3},
      {u"007", 7},
      {u"1 2", 1},
      {u"2147483647", 2147483647},
      {u"-2147483648", -2147483647 - 1},
      {u"99999999999", 2147483647},
      {u"-99999999999", -2147483647 - 1},
  };
  for (const IntCase& c : cases)
    EXPECT_EQ(leadingInteger(c.text), c.value) << PdString(c.text).toUtf8();
}

struct CaseCase {
  const char16_t* a;
  const char16_t* b;
  bool equal;
};

TEST(CaseFolding, FoldsAsciiAndOtherLetters) {
  const CaseCase cases[] = {
      {u"Line", u"LINE", true},     {u"Ändern", u"ändern", true},
      {u"ÄNDERN", u"ändern", true}, {u"Σίσυφος", u"ΣΊΣΥΦΟΣ", true},
      {u"Привет", u"пРИВЕТ", true}, {u"abc", u"abd", false},
      {u"abc", u"ab", false},       {u"", u"", true},
      {u"a", u"", false},           {u"Ändern", u"Andern", false},
  };
  for (const CaseCase& c : cases)
    EXPECT_EQ(equalsIgnoringCase(c.a, c.b), c.equal)
        << PdString(c.a).toUtf8() << " / " << PdString(c.b).toUtf8();
  EXPECT_TRUE(containsIgnoringCase(u"Menü ÄNDERN jetzt", u"ändern"));
  EXPECT_FALSE(containsIgnoringCase(u"ab", u"abc"));
  EXPECT_EQ(foldedCopy(u"ÄbC"), foldedCopy(u"äBc"));
}

// Code units whose simple mappings are easy to get wrong: the system's ordinal upper-casing
// or full case folding would answer differently for several of them.
struct MappingCase {
  char16_t c;
  char16_t folded;
  char16_t upper;
};

TEST(CaseFolding, SimpleMappingsOfTrickyCodeUnits) {
  const MappingCase cases[] = {
      {0x212A, u'k', 0x212A},    // Kelvin sign
      {0x2126, 0x03C9, 0x2126},  // ohm sign
      {0x1E9E, 0x00DF, 0x1E9E},  // capital sharp s
      {0x00DF, 0x00DF, 0x00DF},  // sharp s: no simple upper case
      {0x03C2, 0x03C3, 0x03A3},  // Greek final sigma
      {0x03A3, 0x03C3, 0x03A3},  // capital sigma
      {0x00B5, 0x03BC, 0x039C},  // micro sign
      {0x017F, u's', u'S'},      // long s
      {0x0130, 0x0130, 0x0130},  // capital dotted I: only a full and a Turkic folding
      {0x0131, 0x0131, u'I'},    // dotless i
      {0x01C5, 0x01C6, 0x01C4},  // title-case digraph
      {0x00FF, 0x00FF, 0x0178},  // y with diaeresis upper-cases outside Latin-1
      {0x0265, 0x0265, 0xA78D},  // a difference beyond 16 signed bits
      {0xAB70, 0x13A0, 0x13A0},  // Cherokee small letters fold to the capitals
      {0xFF21, 0xFF41, 0xFF21},  // fullwidth A
      {0xD801, 0xD801, 0xD801},  // a lone surrogate stays
      {0x4E2D, 0x4E2D, 0x4E2D},  // no case
  };
  for (const MappingCase& c : cases) {
    EXPECT_EQ(int(foldCase(c.c)), int(c.folded)) << std::hex << int(c.c);
    EXPECT_EQ(toUpper(std::u16string(1, c.c)), std::u16string(1, c.upper)) << std::hex << int(c.c);
  }
  EXPECT_TRUE(equalsIgnoringCase(u"\u212Aelvin", u"kELVIN"));
  EXPECT_TRUE(equalsIgnoringCase(u"STRA\u1E9EE", u"stra\u00DFe"));
  EXPECT_TRUE(equalsIgnoringCase(u"\u03A3\u03AF\u03C3\u03C5\u03C6\u03BF\u03C2",
                                 u"\u03C3\u03AF\u03C3\u03C5\u03C6\u03BF\u03C3"));
  // White space is Unicode's White_Space, not everything invisible.
  for (char16_t c : {u'\u0085', u'\u00A0', u'\u1680', u'\u2007', u'\u2028', u'\u205F'})
    EXPECT_TRUE(isWhiteSpace(c)) << std::hex << int(c);
  for (char16_t c : {u'\u200B', u'\u180E', u'\uFEFF', u'\u0000', u'x'})
    EXPECT_FALSE(isWhiteSpace(c)) << std::hex << int(c);
}

#ifndef _WIN32
// The tables give what ICU gives for every code unit, when both come from the same Unicode.
TEST(CaseFolding, TablesAgreeWithIcuOverTheWholeBmp) {
  if (!std::string(tables::kUnicodeVersion).starts_with(U_UNICODE_VERSION "."))
    GTEST_SKIP() << "ICU has Unicode " << U_UNICODE_VERSION << ", the tables "
                 << tables::kUnicodeVersion;
  int differences = 0;
  for (uint32_t u = 0; u <= 0xFFFF && differences < 10; ++u) {
    auto c = static_cast<char16_t>(u);
    bool same = foldCase(c) == char16_t(u_foldCase(c, U_FOLD_CASE_DEFAULT)) &&
                toUpper(std::u16string(1, c))[0] == char16_t(u_toupper(c)) &&
                isWhiteSpace(c) == bool(u_isUWhiteSpace(c));
    if (!same) ADD_FAILURE() << "code unit " << std::hex << u << " maps otherwise than in ICU";
    differences += !same;
  }
}
#endif

TEST(TextRules, TrimAndUpperCaseHandleUnicode) {
  EXPECT_EQ(trim(u" \t a b \r\n"), Text(u"a b"));
  EXPECT_EQ(trim(u"\u3000x\u00A0"), Text(u"x"));  // ideographic and no-break spaces
  EXPECT_EQ(trim(u"   "), Text());
  EXPECT_EQ(trimRight(u" a "), Text(u" a"));
  EXPECT_EQ(toUpper(u"ändern line"), std::u16string(u"ÄNDERN LINE"));
  EXPECT_EQ(textOf(nullptr), Text());
}

TEST(PdStringTest, Utf8RoundTripAndNull) {
  const std::string text = "Ändern \xED\x95\x9C\xEA\xB8\x80 \xF0\x9F\x98\x80";  // Hangul, emoji
  PdString s = PdString::fromUtf8(text);
  EXPECT_EQ(s.toUtf8(), text);
  EXPECT_EQ(s.getLength(), 12u);  // the emoji is a surrogate pair
  EXPECT_TRUE(PdString(static_cast<const PdChar*>(nullptr)).isEmpty());
  EXPECT_EQ((PdString(u"a") + static_cast<const PdChar*>(nullptr)).view(), u"a");
  // Broken UTF-8 becomes replacement characters, never a crash or lost following text.
  EXPECT_EQ(PdString::fromUtf8("a\xC3").view(), u"a\uFFFD");
  EXPECT_EQ(PdString::fromUtf8("\xC0\xAFz").view(), u"\uFFFD\uFFFDz");
  // An ASCII start and then anything else, both ways.
  EXPECT_EQ(PdString::fromUtf8("ab \xC3\x84x\xF0\x9F\x98\x80").view(), u"ab \u00C4x\U0001F600");
  EXPECT_EQ(PdString::fromUtf8("\xED\x95\x9C\xEA\xB8\x80\xED\x95\x9C\xEA\xB8\x80").view(),
            u"\uD55C\uAE00\uD55C\uAE00");  // three bytes a letter throughout
  EXPECT_EQ(PdString(u"ab \u00C4x\U0001F600").toUtf8(), "ab \xC3\x84x\xF0\x9F\x98\x80");
  EXPECT_EQ(PdString(std::u16string{u'a', u'b', char16_t(0xD800)}).toUtf8(), "ab\xEF\xBF\xBD");
  PdString buffer;
  PdChar* p = buffer.getBuffer(8);
  p[0] = u'h';
  p[1] = u'i';
  p[2] = 0;
  buffer.releaseBuffer();
  EXPECT_EQ(buffer.view(), u"hi");
}

// Every piece between ASCII runs of 0 to 17 letters on either side, so that each starts at every
// place in an eight-byte (four-unit) word and every tail length is met.
TEST(PdStringTest, Utf8BothWaysAtEveryPlaceInAWord) {
  enum Way { Both, Read, Write };
  struct Piece {
    std::string utf8;
    std::u16string utf16;
    Way way;
  };
  const Piece pieces[] = {
      {"", u"", Both},
      {"\xC3\x84", u"\u00C4", Both},
      {"\xE2\x82\xAC\xED\x95\x9C", u"\u20AC\uD55C", Both},
      {"\xF0\x9F\x98\x80", u"\U0001F600", Both},
      {std::string("\x01\x1F\x7F\0 ", 5), std::u16string(u"\x01\x1F\x7F\0 ", 5), Both},
      {"\xC0\xAF\x80\xF8", u"\uFFFD\uFFFD\uFFFD\uFFFD", Read},  // overlong, stray, bad lead
      {"\xED\xA0\x80\xF4\x90\x80\x80", u"\uFFFD\uFFFD", Read},  // a surrogate, past U+10FFFF
      {"\xE2\x82", u"\uFFFD\uFFFD", Read},  // cut short (at the very end when no run follows)
      {"\xEF\xBF\xBD\xEF\xBF\xBD", u"\xDC00\xD800", Write},  // lone surrogates
  };
  const std::string letters = "abcdefghijklmnopq";
  const std::u16string wide = u"abcdefghijklmnopq";
  for (const Piece& piece : pieces)
    for (size_t before = 0; before <= letters.size(); ++before)
      for (size_t after : {size_t(0), letters.size() - before}) {
        const std::string utf8 = letters.substr(0, before) + piece.utf8 + letters.substr(0, after);
        const std::u16string utf16 = wide.substr(0, before) + piece.utf16 + wide.substr(0, after);
        const std::string where = std::to_string(before) + "+" + std::to_string(after);
        if (piece.way != Write) {
          EXPECT_EQ(PdString::fromUtf8(utf8).str(), utf16) << where;
        }
        if (piece.way != Read) {
          EXPECT_EQ(PdString(utf16).toUtf8(), utf8) << where;
        }
      }
}

TEST(PdVariantTest, KindsAndValues) {
  PdVariant v;
  EXPECT_FALSE(v.isString());
  v.setInt32(-4);
  EXPECT_TRUE(v.isInt32());
  EXPECT_EQ(v.getInt32(), -4);
  v.setString(PdString(u"x"));
  EXPECT_TRUE(v.isString());
  EXPECT_EQ(v.getString().view(), u"x");
}

}  // namespace
