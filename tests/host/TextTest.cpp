#include <gtest/gtest.h>

#include "host/PdTypes.h"
#include "host/Text.h"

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
