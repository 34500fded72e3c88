// The font-family list, the Google font look-ups and link, and the
// project's font files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/core/export/export_context.h"
#include "content/core/styles/site_text_css.h"
#include "generation/core/styles/font_family_list.h"
#include "generation/core/styles/google_fonts.h"
#include "generation/core/styles/web_font_services.h"
#include "imaging/core/canvas/font_system.h"
#include "imaging/core/canvas/private_fonts.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// The Google list is shared by the whole process and stays loaded once read, so it is cleared
// before and after each test; otherwise a test would see the fonts of the one before. The two
// entries differ on purpose: Open Sans has weights, Lobster has none.
class WebFontsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GoogleFontList().clear();
    root.Write("shared/googlefonts.ini",
               "Open+Sans|'Open Sans', sans-serif| :400,700 |\r\n"
               "Lobster|'Lobster', cursive|\r\n");
    // The folder is passed with its closing slash, as file names are added straight to it.
    shared = root.path() + "shared/";
  }
  void TearDown() override { GoogleFontList().clear(); }

  testing::TempFolder root;
  std::string shared;
};

// The returned number is the place where the project's own faces begin, not the length of the
// list: 16 web-safe fonts, the separator and 2 Google fonts make 19, while the list holds 20 items
// with MyFace at index 19. Without Google fonts the result is 16.
TEST_F(WebFontsTest, ListCountsWebSafeThenGoogleThenOwnFaces) {
  std::vector<std::string> items;
  EXPECT_EQ(FillFontFamilyList(items, false, shared), 16);
  EXPECT_EQ(items.size(), 16u);
  root.Write("shared/font_faces.ini", "MyFace, serif\r\n");
  EXPECT_EQ(FillFontFamilyList(items, true, shared), 19);
  ASSERT_EQ(items.size(), 20u);
  EXPECT_EQ(items[16], kGoogleFontsSeparator);
  EXPECT_EQ(items[17], "'Open Sans', sans-serif");
  EXPECT_EQ(items[19], "MyFace, serif");
  // No list file: no Google fonts, and the file is sought again next time.
  GoogleFontList().clear();
  // The separator is added even when no Google font is found, hence 16 + 1 = 17. The failed
  // look-up must not be remembered as a loaded list, or the next call could not reach 19 again.
  EXPECT_EQ(FillFontFamilyList(items, true, root.path() + "none/"), 17);
  EXPECT_EQ(FillFontFamilyList(items, true, shared), 19);
}

// The last argument, 19, is the count that the filling returned. Indexes outside the named fonts
// give back the typed text: -1, the separator at 16, and 19, where own faces would begin.
TEST_F(WebFontsTest, ItemsGiveDisplayNames) {
  const struct {
    int index;
    const char* name;
  } cases[] = {{0, "Arial"},  {6, "Lucida Sans Unicode"}, {15, "Calibri"}, {-1, "typed"},
               {16, "typed"}, {17, "Open Sans"},          {18, "Lobster"}, {19, "typed"}};
  for (const auto& c : cases) EXPECT_EQ(GetFontNameByIndex(c.index, "typed", shared, 19), c.name) << c.index;
}

// A name is matched against the items in several forms: a full font stack, a bare family or just
// its beginning, so "Lucida" finds item 6. An unknown name is handed back as typed text only if
// nothing was selected; otherwise, and for an empty name, the choice falls to Verdana at 12.
TEST_F(WebFontsTest, FontNamesSelectItems) {
  std::vector<std::string> items;
  // No font_faces.ini exists in this test, so the list ends with Lobster at index 18.
  FillFontFamilyList(items, true, shared);
  const struct {
    const char* name;
    int current;
    int index;
    const char* typed;
  } cases[] = {
      {"Lucida Sans", -1, 6, ""},
      {"Lucida", 3, 6, ""},
      {"Calibri", -1, 15, ""},
      {"Impact", -1, 5, ""},
      {"Open Sans", -1, 17, ""},
      {"'Lobster', cursive", -1, 18, ""},
      {"Unknown Face", -1, -1, "Unknown Face"},  // nothing selected: the name becomes the text
      {"Unknown Face", 3, 12, ""},               // something selected: Verdana
      {"", -1, 12, ""},
  };
  for (const auto& c : cases) {
    const FontSelection selection = SelectFontItem(items, c.current, c.name, shared);
    EXPECT_EQ(selection.index, c.index) << c.name;
    EXPECT_EQ(selection.typedText, c.typed) << c.name;
  }
}

// The first family of the stack decides the name. With the Google look-up on, letter case is
// ignored and the list's spelling is returned; with it off, 'Open Sans' is not recognised and
// keeps its quotes. A blank stack gives Verdana.
TEST_F(WebFontsTest, CssFamiliesGiveDisplayNames) {
  // The function under test takes no folder, so the list has to be loaded beforehand.
  TWEbFonts::LoadGoogleFonts(shared);
  const struct {
    const char* family;
    bool google;
    const char* name;
  } cases[] = {
      {"\"Lucida Grande\",\"Lucida Sans Unicode\",Verdana", true, "Lucida"},
      {"'Open Sans', sans-serif", true, "Open Sans"},
      {"'open sans', sans-serif", true, "Open Sans"},
      {"'Open Sans', sans-serif", false, "'Open Sans'"},
      {"  ", true, "Verdana"},
      {"trebuchet ms, Verdana", false, "Trebuchet MS"},
      {"\"Impact\"", false, "Impact"},
  };
  for (const auto& c : cases) EXPECT_EQ(CssFamilyToFontName(c.family, c.google), c.name) << c.family;
}

// Find searches the style sheet only if no fonts are noted yet: a filled list such as "Lobster|"
// comes back unchanged although the sheet uses Open Sans. Add extends the list instead. The word
// "none" records that a search found nothing, and Add replaces it by the first real font.
TEST_F(WebFontsTest, GoogleFontsFoundInCss) {
  const std::string css = "h1{font-family:'OPEN SANS', sans-serif;}";
  EXPECT_EQ(TWEbFonts::FindGoogleFontsInCss(css, "", shared), "Open+Sans|");
  EXPECT_EQ(TWEbFonts::FindGoogleFontsInCss("h1{color:red}", "", shared), "none");
  EXPECT_EQ(TWEbFonts::FindGoogleFontsInCss(css, "Lobster|", shared), "Lobster|");
  EXPECT_EQ(TWEbFonts::AddGoogleFontsInCss(css, "none", shared), "Open+Sans|");
  EXPECT_EQ(TWEbFonts::AddGoogleFontsInCss(css, "Lobster|", shared), "Lobster|Open+Sans|");
  // Every line is a font, the first one too; each family once.
  EXPECT_EQ(TWEbFonts::CollectGoogleFonts("'Open Sans', sans-serif;'Lobster', cursive;'Lobster', cursive", true),
            "Open Sans, sans-serif|Lobster, cursive|");
  EXPECT_EQ(TWEbFonts::CollectGoogleFonts("Lobster, cursive", true), "");
  // The same unquoted line gave nothing with true above. With false it is taken, so the flag
  // limits the result to families written in quotes.
  EXPECT_EQ(TWEbFonts::CollectGoogleFonts("Lobster, cursive", false), "Lobster, cursive|");
  EXPECT_EQ(GoogleFontStack("Sans", shared), "");  // only whole names, at line starts
  EXPECT_EQ(TWEbFonts::GoogleFontNameOfFamily("'Lobster', cursive"), "Lobster");
}

// The noted fonts and the page's own fonts are merged into one link, so "Open+Sans" and "Open
// Sans" count as the same family. The weights 400,700 come from the loaded list, with the blanks
// around them removed.
TEST_F(WebFontsTest, OneLinkWithEachFamilyOnce) {
  TWEbFonts::LoadGoogleFonts(shared);
  const std::string page = "<html><head><title>T</title></head><body></body></html>";
  const std::string linked = TWEbFonts::InsertGoogleFontsLink(page, "Open+Sans|", "Open Sans", false, true);
  const std::string link =
      std::string("<link href=\"") + kGoogleFontsCssUrl + "Open+Sans:400,700\" rel=\"stylesheet\" type=\"text/css\">";
  EXPECT_EQ(linked, "<html><head><title>T</title>\r\n" + link + "</head><body></body></html>");
  // Running the step on its own result changes nothing, so a page may pass through it more than
  // once.
  EXPECT_EQ(TWEbFonts::InsertGoogleFontsLink(linked, "Open+Sans|", "Open Sans", false, true), linked);

  // Here the link is closed with "/>" and stands directly before the closing head tag instead of
  // after the title. The "none" inside the page's font list is skipped, and Lobster has no weights
  // to add.
  const std::string beforeHead = TWEbFonts::InsertGoogleFontsLink(page, "none", "Lobster|none|", true, false);
  EXPECT_NE(beforeHead.find("family=Lobster\" rel=\"stylesheet\" type=\"text/css\"/>\r\n</head>"), std::string::npos);
  EXPECT_EQ(TWEbFonts::InsertGoogleFontsLink(page, "none", "", false, true), page);
  // Names from page settings cannot break out of the attribute.
  const std::string odd = TWEbFonts::InsertGoogleFontsLink(page, "", "a\"b&c", false, true);
  EXPECT_NE(odd.find("family=a&quot;b&amp;c\""), std::string::npos);
}

// The six fixed names always come first. From a filled list of 57 only the entries 48 and 56 are
// added, eight apart, so the names in between must not appear. With 48 entries the last index is
// 47 and nothing is added.
TEST_F(WebFontsTest, TextStyleNamesForTheOnlineEditor) {
  std::vector<std::string> names(57);
  for (size_t i = 0; i < names.size(); ++i) names[i] = "style" + std::to_string(i);
  const std::string base = "\"normal\",\"sub\",\"L\",\"XL\",\"XXL\",\"XXXL\"";
  EXPECT_EQ(TWEbFonts::GetTextStyleNames(std::vector<std::string>(48)), base);
  EXPECT_EQ(TWEbFonts::GetTextStyleNames(names), base + ",\"style48\",\"style56\"");
  names[56] = "Title.big";  // its first "." is the sixth character
  EXPECT_EQ(TWEbFonts::GetTextStyleNames(names), base + ",\"style48\"");
}

// The "+" is removed to get the file name, so Lob+ster leads to Lobster.ttf. A file exists where
// ../x points, which shows that the name is refused and not just missing. Empty entries and names
// without a file are skipped.
TEST_F(WebFontsTest, ProjectFontFilesStayInTheFontsFolder) {
  const std::string project = root.path() + "project/";
  root.Write("project/fonts/DejaVuSans.ttf", "x");
  root.Write("project/fonts/Lobster.ttf", "x");
  root.Write("project/x.ttf", "x");
  EXPECT_EQ(ProjectFontFiles(project, "DejaVu+Sans|../x|Missing||Lob+ster"),
            (std::vector<std::string>{project + "fonts/DejaVuSans.ttf", project + "fonts/Lobster.ttf"}));
  EXPECT_TRUE(ProjectFontFiles(project, "none").empty());
}

TEST_F(WebFontsTest, ProjectFontsRegisteredWhileOpen) {
  EnsureFontSystem();
  const std::string project = root.path() + "project/";
  // A real font is needed because the family name is read from the file's contents. The test
  // therefore relies on DejaVu Sans being installed at this system path.
  const std::string font = root.Write("project/fonts/DejaVuSans.ttf",
                                      testing::ReadFileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  // This copy lies where "../x" leads from the project folder, and it is a loadable font, so only
  // the refusal of the path can keep it unregistered.
  root.Write("x.ttf", testing::ReadFileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  WebFontProjectServices services;
  services.LoadProjectFonts("DejaVu+Sans|../x", project);
  EXPECT_EQ(PrivateFontFamilies(font), std::vector<std::string>{"DejaVu Sans"});
  EXPECT_TRUE(PrivateFontFamilies(root.path() + "x.ttf").empty());
  // Unloading gets the font list but no project folder, so it is called on the same object that
  // loaded the fonts.
  services.UnloadProjectFonts("DejaVu+Sans|../x");
  EXPECT_TRUE(PrivateFontFamilies(font).empty());
}

// Installing the look-up connects the content writers to the list in the program's shared template
// folder. The program path is passed without a closing slash here, unlike the shared folder above.
// A family that is not in the list comes back as it was given.
TEST_F(WebFontsTest, ContentWritersLookFamiliesUpInTheGoogleList) {
  root.Write("program/webtemplates/___shared/googlefonts.ini", "Lobster|'Lobster', cursive|\r\n");
  ExportContext context;
  InstallWebFontStack(context, root.path() + "program");
  EXPECT_EQ(FontFamilyStack("'Lobster'", context), "'Lobster', cursive");
  EXPECT_EQ(FontFamilyStack("NoSuchFace", context), "NoSuchFace");
}

}  // namespace
}  // namespace vlm
