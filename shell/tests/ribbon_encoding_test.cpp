// Switching the sample project to UTF-8 with a Russian (1251) and a Greek
// (1253) language: each page decodes from its own charset, all or nothing.
#include <gtest/gtest.h>

#include "document/core/document.h"
#include "document/core/vdoc.h"
#include "foundation/core/text/shaping/char_filters.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/web/charsets.h"
#include "foundation/core/web/webtext_url.h"
#include "platform/codepage/codepage.h"
#include "platform/dataset/busy_mark.h"
#include "shell/core/ribbon/encoding_conversion.h"
#include "shell/tests/ribbon_project.h"

namespace vlm {
namespace {

// The UTF-8 bytes are spelled out so that the values do not depend on the charset the compiler
// assumes for this source.
const std::string kRussian = "\xD0\xA0\xD1\x83\xD1\x81\xD1\x81\xD0\xBA\xD0\xB8\xD0\xB9";          // Русский
const std::string kHello = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";                    // Привет
const std::string kGreek = "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCE\xAC";    // Ελληνικά
const std::string kMorning = "\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7\xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1";  // Καλημέρα

// Fields are counted from 1, so field 3 of the site languages is the Greek one.
std::string UrlDecodeField(const std::string& list, int n) { return UrlDecode(GetField(list, n)); }

// Turns UTF-8 into the bytes of an 8-bit code page: the 12 bytes of kHello become 6 in 1251, one
// for each letter.
std::string In(int codePage, const std::string& utf8) { return codepage::FromUtf8(utf8, codePage); }

// A stored page of one 8-bit text item.
std::string EightBitPage(const std::string& bytes) {
  richdoc::Document document;
  richdoc::Item item = richdoc::TextItem(bytes);
  // Marks the text as 8-bit, the state an unconverted page is in. After the conversion the tests
  // expect this flag to be true.
  item.wide = false;
  document.items().push_back(item);
  return richdoc::SaveVdoc(document);
}

// A failed load is reported but does not stop the function. An empty document gives "<empty>", so
// the caller's comparison fails readably instead of reading an item that is not there; wide then
// keeps the caller's value.
std::string StoredText(const std::string& page, bool& wide) {
  richdoc::Document document;
  EXPECT_TRUE(richdoc::LoadVdoc(page, document, "page").ok);
  if (document.items().empty()) return "<empty>";
  wide = document.items()[0].wide;
  return document.items()[0].text;
}

// Puts the sample project back into its 8-bit state with three languages. Field n of the names,
// charsets and site names belongs to language n, so the three lists must keep the same order. Page
// 24 becomes Russian and page 25 Greek.
class EncodingConversion : public testing::RibbonProjectTest {
 protected:
  void SetUp() override {
    RibbonProjectTest::SetUp();
    TWebIni& s = Settings();
    s.UNICODE2 = false;
    // Each name is first turned into its own code page and then escaped, so one list can hold
    // bytes of different charsets without any of them being taken for the | separator.
    s.SITELANGUAGES = "English|" + EscapeNonWordChars(In(1251, kRussian), "%") + "|" +
                      EscapeNonWordChars(In(1253, kGreek), "%") + "|";
    s.LANG_CHARSETS = "0|204|161|";
    s.LANG_SITENAMES =
        "Demo|" + EscapeNonWordChars(In(1251, kHello), "%") + "|" + EscapeNonWordChars(In(1253, kMorning), "%") + "|";
    // Posts leave W_CHANGED alone, so the conversion's own mark shows.
    dm().KeepChangedFlags = true;
    BusyMarkScope quiet(Pages());
    SetPage(24, In(1251, kRussian), In(1251, kHello), EightBitPage(In(1251, kHello + " !")));
    SetPage(25, In(1253, kGreek), In(1253, kMorning), EightBitPage(In(1253, kMorning)));
  }
  void TearDown() override {
    dm().KeepChangedFlags = false;
    RibbonProjectTest::TearDown();
  }
  void SetPage(int pageId, const std::string& language, const std::string& name, const std::string& page) {
    GoTo(pageId);
    Pages().Edit();
    Pages().FieldByName("W_LANGUAGE").SetString(language);
    Pages().FieldByName("W_NAME").SetString(name);
    Pages().FieldByName("W_PAGE").SetString(page);
    // Cleared in the same post as the texts, so a mark found later was set by the conversion.
    Pages().FieldByName("W_CHANGED").SetBoolean(false);
    Pages().Post();
  }
  std::string Column(int pageId, const char* column) {
    // Moves the cursor of the shared page table, so the current page is another one after this
    // call. A gtest ASSERT cannot be used in a function that returns a value, hence EXPECT.
    EXPECT_TRUE(LocatePage(Pages(), pageId));
    return Pages().FieldByName(column).AsString();
  }
  bool Changed(int pageId) {
    EXPECT_TRUE(LocatePage(Pages(), pageId));
    return Pages().FieldByName("W_CHANGED").AsBoolean();
  }
};

TEST_F(EncodingConversion, EachPageDecodesFromItsOwnCharset) {
  // The charset chosen here is the Russian one, yet the Greek page must still decode from 1253: a
  // page's own language decides.
  ASSERT_TRUE(ApplyEncoding(Settings(), Pages(), 2, CharsetToCharsetIndex(204), true));
  struct Case {
    int pageId;
    std::string language, name, text;
  };
  const Case cases[] = {{24, kRussian, kHello, kHello + " !"}, {25, kGreek, kMorning, kMorning}};
  for (const Case& c : cases) {
    EXPECT_EQ(Column(c.pageId, "W_LANGUAGE"), c.language) << c.pageId;
    EXPECT_EQ(Column(c.pageId, "W_NAME"), c.name) << c.pageId;
    bool wide = false;
    EXPECT_EQ(StoredText(Column(c.pageId, "W_PAGE"), wide), c.text) << c.pageId;  // no blank added
    EXPECT_TRUE(wide);
    EXPECT_TRUE(Changed(c.pageId)) << c.pageId;
  }
  // A plain ASCII name reads the same before and after.
  EXPECT_EQ(Column(26, "W_NAME"), "Contact");
  // The lists stay escaped, but the bytes behind the escapes are now UTF-8.
  EXPECT_EQ(UrlDecodeField(Settings().SITELANGUAGES, 3), kGreek);
  EXPECT_EQ(UrlDecodeField(Settings().LANG_SITENAMES, 2), kHello);
  // The test does not save the settings itself, so this shows that the conversion has already
  // written them.
  EXPECT_EQ(ValueOnDisk("UNICODE2"), "TRUE");
  EXPECT_TRUE(box.messages.Contains("Please Restart Vellomar to apply changes!"));
}

TEST_F(EncodingConversion, AnUndecodablePageChangesNothingAndIsNamed) {
  BusyMarkScope quiet(Pages());
  // Byte AA has no character in code page 1253, so this name cannot be decoded. The Russian page
  // is fine and must still stay untouched.
  SetPage(25, In(1253, kGreek), std::string("bad \xAA byte"), EightBitPage(In(1253, kMorning)));
  const std::string russianName = Column(24, "W_NAME");
  const std::string languages = Settings().SITELANGUAGES;

  EXPECT_FALSE(ApplyEncoding(Settings(), Pages(), 2, CharsetToCharsetIndex(204), true));
  EXPECT_FALSE(Settings().UNICODE2);
  EXPECT_EQ(Settings().SITELANGUAGES, languages);
  EXPECT_EQ(Column(24, "W_NAME"), russianName);
  EXPECT_FALSE(Changed(24));
  // The blank after the number keeps a page such as 250 from matching.
  EXPECT_TRUE(box.messages.Contains("Page 25 "));
  EXPECT_FALSE(box.messages.Contains("Restart"));
}

}  // namespace
}  // namespace vlm
