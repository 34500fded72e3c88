// Slogan picture settings derived from the site name's, the title pictures
// and the site name written into generated pages.
#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/core/files/writing/text_file.h"
#include "generation/core/styles/title_image.h"
#include "generation_site.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// The slogan's top is the name's top plus four thirds of the name's font size plus 5: for top 10
// and size 18 that is 10 + 24 + 5 = 39. The left edge moves by 2, the size becomes 10 and
// smoothing is switched off. Other lines pass through in their order.
TEST(SloganSettingsTest, SloganSitsBelowTheNameInASmallFont) {
  EXPECT_EQ(MakeSloganImageSettings("TEXT x\r\nRECTTOP 10\r\nRECTLEFT 4\r\nFONTSIZE 18\r\nANTIAL TRUE\r\n"),
            "TEXT x\r\nRECTTOP 39\r\nRECTLEFT 6\r\nFONTSIZE 10\r\nANTIAL FALSE\r\n");
  // The tops are written as sums to show the two parts: size 10 gives 13.33, kept as the whole
  // number 13, and size 15 gives exactly 20. Size 0 leaves only the gap of 5.
  const struct {
    int fontSize;
    int top;
  } cases[] = {{10, 13 + 5}, {15, 20 + 5}, {0, 5}};
  for (const auto& c : cases)
    EXPECT_EQ(MakeSloganImageSettings("RECTTOP 0\r\nFONTSIZE " + std::to_string(c.fontSize) + "\r\n"),
              "RECTTOP " + std::to_string(c.top) + "\r\nFONTSIZE 10\r\n")
        << c.fontSize;
  // Lines that are missing stay missing; numbers that are not read as 0.
  EXPECT_EQ(MakeSloganImageSettings("RECTTOP abc\r\nCOLOR 0\r\n"), "RECTTOP 5\r\nCOLOR 0\r\n");
}

}  // namespace
}  // namespace vlm

namespace vlm {
namespace {

class SiteNamePagesTest : public testing::GenerationSite {
 protected:
  // Takes a path relative to the project and turns it into one relative to the temp folder's root,
  // which is what the root's own Write expects.
  void Write(const std::string& relative, const std::string& text) {
    box.root.Write(project.substr(box.root.path().size()) + relative, text);
  }
  std::string Read(const std::string& relative) { return LoadTextFile(project + relative); }
};

// Only pages of the named language that carry the site name's markup may be rewritten. The test
// sorts the site's pages into groups, gives their files an old time, runs the update for English
// and then reads from the times which files were touched.
TEST_F(SiteNamePagesTest, TheLanguagesGeneratedPagesGetTheNewName) {
  Settings().WEBTEMPLATE_ART = false;
  // Each language has one entry closed by "|", and the text is percent-encoded: English takes the
  // first entry, and its %20 must reach the page as a blank.
  Settings().LANG_SITENAMES = "New%20Name|Neuer|";
  Settings().LANG_SITENAMES2 = "Slogan|Motto|";
  Dataset& pages = dm().tabWeb;
  const std::string page = "<html><div id=\"sitename1\">Old</div><div id=\"sitename2\">Was</div></html>";
  std::vector<std::string> english, german, plain;
  for (pages.First(); !pages.Eof(); pages.Next()) {
    const std::string relative = GetPageFolder(pages, false) + GetPageFileName(pages, nullptr, false);
    const int type = pages.FieldByName("W_PAGETYPE").AsInteger();
    const std::string language = pages.FieldByName("W_LANGUAGE").AsString();
    Write("tempdoc/" + relative, page);
    // Intro and footer pages are picked out before the language is looked at, so an English footer
    // lands in the plain group and is expected to stay untouched.
    if (type == page_type::kIntro || type == page_type::kFooter) {
      plain.push_back(relative);
      Write("web/" + relative, page);
    } else if (language == "English" && english.size() < 2) {
      english.push_back(relative);
      // The first English page has the markup and the second has none, so the second shows that a
      // page with nothing to replace is not written again.
      Write("web/" + relative, english.size() == 1 ? page : "<html>no markup</html>");
    } else if (language == "Deutsch") {
      german.push_back(relative);
      Write("web/" + relative, page);
    }
  }
  ASSERT_EQ(english.size(), 2u);
  ASSERT_FALSE(german.empty());
  const auto stamp = [&](const std::string& relative) {
    return std::filesystem::last_write_time(project + "web/" + relative);
  };
  // An hour back is far enough that any rewrite gives a different time. The times are set after
  // all files are written, since a later write would replace them.
  const auto earlier = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  for (const auto* list : {&english, &german, &plain})
    for (const std::string& relative : *list) std::filesystem::last_write_time(project + "web/" + relative, earlier);

  // The loop above has left the dataset behind its last record, so the update has to find its
  // pages without relying on the current position.
  UpdateSiteNameInPages(pages, "English", true, Settings());
  EXPECT_NE(Read("web/" + english[0]).find("<div id=\"sitename1\">New Name</div><div id=\"sitename2\">Slogan</div>"),
            std::string::npos)
      << Read("web/" + english[0]);
  EXPECT_EQ(stamp(english[1]), earlier);
  for (const std::string& relative : german) EXPECT_EQ(stamp(relative), earlier) << relative;
  for (const std::string& relative : plain) EXPECT_EQ(stamp(relative), earlier) << relative;
}

// Two runs over the same template: the first has no English name and a background path leading out
// of the images folder, the second has a name and a usable background. The call returns true in
// both, so success does not mean that a picture was made.
TEST_F(SiteNamePagesTest, TitlePicturesComeFromTheTemplateSettings) {
  Settings().LANG_SITENAMES = "|Neuer|";
  // No name and a background outside the template's images: nothing copied.
  Write("template_user/user.ini", "[COMPANYTITLEIMAGE]\r\nBACKIMAGEPATH ../../x.gif\r\n[END]\r\n");
  Write("x.gif", "GIF89a");
  EXPECT_TRUE(RenderTitleImage("English", Settings()));
  EXPECT_FALSE(std::filesystem::exists(TitleHeadlinePath(Settings(), "", ".gif")));

  // A transparent title picture: a PNG headline over a fresh blank title.png
  // (the old one is removed first, so its size cannot linger).
  Write("template/images/title.png", "old");
  // This replaces the earlier user.ini as a whole, so the refused background path is gone before
  // the Deutsch picture is made.
  Write("template_user/user.ini",
        "[COMPANYTITLEIMAGE]\r\nBACKIMAGEPATH title.png\r\nIMAGEWIDTH 200\r\nIMAGEHEIGHT 40\r\nFONTSIZE 18\r\n"
        "RECTTOP 4\r\nRECTLEFT 4\r\n[END]\r\n");
  EXPECT_TRUE(RenderTitleImage("Deutsch", Settings()));
  EXPECT_TRUE(std::filesystem::exists(TitleHeadlinePath(Settings(), "Deutsch", ".png")));
  // The first four bytes of a PNG file prove that the text "old" was replaced by a real picture.
  // The escape ends before the P because P is no hexadecimal digit.
  EXPECT_TRUE(Read("template/images/title.png").starts_with("\x89PNG"));
}

}  // namespace
}  // namespace vlm
