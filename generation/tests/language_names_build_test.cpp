// A language with a non-ASCII name, in UTF-8 projects and in 8-bit ones
// (where web.ini and the page records keep the name in the language's code
// page): a build writes its pages, its pages find their charset, and a
// change of its footer marks its pages for the next build.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "build_site.h"
#include "platform/codepage/codepage.h"
#include "site/core/build/build_threads.h"
#include "site/core/pages/page_charset.h"

namespace vlm {
namespace {

namespace fs = std::filesystem;

// The fixture's second language ("Deutsch"): its footer and its pages.
constexpr int kFooter = 30;
constexpr int kLanguagePages[] = {31, 32, 46};
constexpr int kGreekCharset = 161;

struct LanguageCase {
  const char* name;
  bool utf8;
  int charset;
  const char* language;
  const char* category;  // page 46's
};

void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.name; }

constexpr LanguageCase kCases[] = {
    {"Utf8Project", true, kGreekCharset, "Ελληνικά", "Σχετικά"},
    {"Western8Bit", false, 0, "Français", "À propos"},
    {"Greek8Bit", false, kGreekCharset, "Ελληνικά", "Σχετικά"},
};

class NonAsciiLanguageBuild : public testing::BuildSite, public ::testing::WithParamInterface<LanguageCase> {
 protected:
  // The second language renamed as the program stores it: web.ini through
  // RenameLanguage, the records in the page's encoding.
  void UseLanguage(const LanguageCase& c) {
    Settings().UNICODE2 = c.utf8;
    Settings().LANG_CHARSETS = "0|" + std::to_string(c.charset) + "|";
    Settings().RenameLanguage(2, codepage::Utf8ToUtf16(c.language));
    for (int id : {kFooter, 31, 32, 46}) EditPage(id, {{"W_LANGUAGE", Value(EncodePageText(c.language, c.charset))}});
    EditPage(46, {{"W_CATEGORY", Value(EncodePageText(c.category, c.charset))}});
  }
  int CharsetOf(int pageId) {
    Dataset pages;
    pages.CloneCursor(dm().tabWeb);
    EXPECT_TRUE(LocatePage(pages, pageId));
    return GetPageCharset(pages);
  }
};

TEST_P(NonAsciiLanguageBuild, ItsPagesAreBuiltFindTheirCharsetAndFollowTheirFooter) {
  const LanguageCase& c = GetParam();
  UseLanguage(c);
  ASSERT_EQ(Settings().GetLanguageDisplayName(2), codepage::Utf8ToUtf16(c.language));
  for (int id : kLanguagePages) EXPECT_EQ(CharsetOf(id), c.charset) << id;

  SetBuildThreadCount(4);  // composed on several workers at once
  const bool built = Build();
  SetBuildThreadCount(-1);
  ASSERT_TRUE(built);
  for (int id : kLanguagePages) {
    ASSERT_TRUE(fs::exists(project + "web/" + PageFile(id))) << id;
    EXPECT_FALSE(IsChanged(id)) << id;
  }
  EXPECT_NE(WebPage(31).find("<h1>Start</h1>"), std::string::npos);

  // The footer's post marks its language's pages, and only those.
  EditPage(kFooter, {{"W_MENUNAME", Value("footer")}});
  for (int id : kLanguagePages) EXPECT_TRUE(IsChanged(id)) << id;
  EXPECT_FALSE(IsChanged(25));
}

INSTANTIATE_TEST_SUITE_P(Encodings, NonAsciiLanguageBuild, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vlm
