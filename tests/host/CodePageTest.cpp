// The code page converters: the same answers from ICU's (Linux) and the system's (Windows).
#include <gtest/gtest.h>

#include "host/CodePage.h"
#include "host/HostServices.h"
#include "host/PdTypes.h"
#include "host/Text.h"

using namespace cuikit;

namespace {

// One letter or two in each Windows code page, and their bytes there.
struct PageCase {
  const char* number;
  const char* name;
  const char16_t* text;
  const char* bytes;
};

const PageCase kPages[] = {
    {"874", "windows-874", u"\u0E01", "\xA1"},
    {"932", "shift_jis", u"\u65E5\u672C", "\x93\xFA\x96\x7B"},
    {"936", "gbk", u"\u7ED8\u56FE", "\xBB\xE6\xCD\xBC"},
    {"949", "windows-949", u"\uD55C", "\xC7\xD1"},
    {"950", "big5", u"\u4E2D\u6587", "\xA4\xA4\xA4\xE5"},
    {"1250", "windows-1250", u"\u0141", "\xA3"},
    {"1251", "windows-1251", u"\u0416", "\xC6"},
    {"1252", "windows-1252", u"\u00C4\u20AC", "\xC4\x80"},
    {"1253", "windows-1253", u"\u03A9", "\xD9"},
    {"1254", "windows-1254", u"\u015F", "\xFE"},
    {"1255", "windows-1255", u"\u05D0", "\xE0"},
    {"1256", "windows-1256", u"\u0628", "\xC8"},
    {"1257", "windows-1257", u"\u0105", "\xE0"},
    {"1258", "windows-1258", u"\u20AB", "\xFE"},
    {"65001", "utf-8", u"\u00C4\U0001F600", "\xC3\x84\xF0\x9F\x98\x80"},
};

TEST(CodePageConversion, NumbersAndNamesConvertAlike) {
  for (const PageCase& c : kPages) {
    for (const char* name : {c.number, c.name}) {
      CodePage page(name);
      ASSERT_TRUE(page) << name;
      std::string ascii = std::string("ab ") + c.bytes + " z";
      EXPECT_EQ(page.decode(ascii), u"ab " + std::u16string(c.text) + u" z") << name;
      EXPECT_EQ(page.encode(c.text), std::string(c.bytes)) << name;
      EXPECT_EQ(page.decode(""), std::u16string()) << name;
    }
  }
}

TEST(CodePageConversion, UnknownNamesAndUnmappableText) {
  for (const char* name : {"", "no-such-page", "0", "1252x", "99999", "windows-"})
    EXPECT_FALSE(CodePage(name)) << name;
  EXPECT_FALSE(pdHostIsCodePage(nullptr));
  EXPECT_FALSE(pdHostIsCodePage("no-such-page"));
  EXPECT_TRUE(pdHostIsCodePage("936"));
  EXPECT_TRUE(pdHostIsCodePage("Windows-1251"));
  // A character the code page has no byte for is refused, not replaced.
  EXPECT_EQ(CodePage("1252").encode(u"a\u7ED8"), std::nullopt);
  EXPECT_EQ(CodePage("936").encode(u"\u00C4\u0E01"), std::nullopt);
  // Bytes the code page does not know still give the text around them.
  std::optional<std::u16string> broken = CodePage("936").decode("a\x81 b");
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->front(), u'a');
  EXPECT_EQ(broken->back(), u'b');
}

// The names that the Windows form maps to code page numbers.
TEST(CodePageConversion, WindowsNumbersOfNames) {
  const std::pair<const char*, uint32_t> cases[] = {
      {"936", 936},
      {"gbk", 936},
      {"GB2312", 936},
      {"Shift_JIS", 932},
      {"windows-1252", 1252},
      {"CP1251", 1251},
      {"windows_1250", 1250},
      {"big5", 950},
      {"UTF-8", 65001},
      {"utf8", 65001},
      {"iso-8859-1", 28591},
      {"no-such-page", 0},
      {"", 0},
      {"cp", 0},
      {"123456", 0},
  };
  for (const auto& [name, number] : cases) EXPECT_EQ(windowsCodePageOf(name), number) << name;
  EXPECT_EQ(converterNameOf("936"), "windows-936");
  EXPECT_EQ(converterNameOf("gbk"), "gbk");
}

// The host's code page by number reads legacy text exactly as by name.
TEST(CodePageConversion, AnsiDecoderTakesWindowsNumbers) {
  const std::string gbk = "\xBB\xE6\xCD\xBC \xB1\xEA\xD7\xA2";
  pdHostSetAnsiCodePage("gbk");
  PdString byName = AnsiDecoder().decode(gbk);
  pdHostSetAnsiCodePage("936");
  PdString byNumber = AnsiDecoder().decode(gbk);
  pdHostSetAnsiCodePage("no-such-page");  // windows-1252 then
  PdString fallback = AnsiDecoder().decode("\xC4");
  pdHostSetAnsiCodePage(nullptr);
  EXPECT_EQ(byName.view(), u"\u7ED8\u56FE \u6807\u6CE8");
  EXPECT_EQ(byNumber.view(), byName.view());
  EXPECT_EQ(fallback.view(), u"\u00C4");
  EXPECT_EQ(AnsiDecoder(true).decode("\xC3\x84").view(), u"\u00C4");
}

}  // namespace

namespace cuikit {

// Where a conversion replaced bytes, in both platforms' forms; valid text lists nothing.
TEST(CodePageConversion, DecodeListsTheBytesItReplaced) {
  struct Case {
    const char* page;
    std::string bytes;
    std::u16string text;
    std::vector<std::pair<size_t, size_t>> replaced;  // offset, length
  };
  const Case cases[] = {
      {"gbk", "a\x81 b", u"a\uFFFD b", {{1, 1}}},  // a lead byte without its trail
      {"936", "\xBB\xE6\xBB\x7F]", u"\u7ED8\uFFFD\x7F]", {{2, 1}}},  // a trail it refuses
      {"utf-8", "x\xC3(\xFFy", u"x\uFFFD(\uFFFDy", {{1, 1}, {3, 1}}},
      {"gbk", "\xBB\xE6\xCD\xBC", u"\u7ED8\u56FE", {}},
  };
  for (const Case& c : cases) {
    std::vector<CodePage::Replaced> replaced{{9, 9}};  // cleared first
    std::optional<std::u16string> text = CodePage(c.page).decode(c.bytes, &replaced);
    ASSERT_TRUE(text) << c.page;
    EXPECT_EQ(*text, c.text) << c.page;
    std::vector<std::pair<size_t, size_t>> got;
    for (const CodePage::Replaced& r : replaced) got.emplace_back(r.offset, r.length);
    EXPECT_EQ(got, c.replaced) << c.page << " " << c.bytes;
  }
}

}  // namespace cuikit
