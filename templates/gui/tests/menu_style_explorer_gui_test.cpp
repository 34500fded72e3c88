// The menu style explorer: its page of menu pictures in rows of ten, and a
// click on a picture chooses it.
#include <gtest/gtest.h>

#include <QUrl>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/gui/gui_app.h"
#include "foundation/testing/program_home.h"
#include "platform/browser/browser_profile.h"
#include "platform/testing/temp_folder.h"
#include "templates/core/menu_styles/menu_layout_page.h"
#include "templates/gui/menu_styles/style_explorer_dialog.h"

namespace vlm {
namespace {

// Checks the menu picture page first as plain strings, from MenuPictureNames and MenuLayoutRows,
// and then through the dialog that writes the page and judges each address the browser wants to
// open. The fixture fills a temporary program folder with 23 pictures and one other file, and
// CountOf counts markup fragments in the result, moving on one character after a hit so
// overlapping matches count as well. No real click is made: BeforeBrowse is called with the
// address a click would request, and its return value, ChosenPicture and result() together show
// what was decided.
int CountOf(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

class MenuStyleExplorer : public ::testing::Test {
 protected:
  void SetUp() override {
    home.Write("webtemplates/___shared/dialogs_chrome.ini",
               "[mm.html]\r\n<html><link href=\"%STYLESPATH%x.css\"><body>%LINES%</body></html>\r\n[END]\r\n");
    // Starting at 101 keeps all the names equally long, so text order and number order agree and
    // m111.gif is the eleventh picture, the first of the second row.
    for (int i = 1; i <= 20; ++i) home.Write("patterns/mm/m" + std::to_string(100 + i) + ".gif", "GIF89a");
    home.Write("patterns/mm/html_x.png", "png");
    home.Write("patterns/mm/z1.png", "png");
    home.Write("patterns/mm/z2.png", "png");
    home.Write("patterns/mm/notes.txt", "not a picture");
  }
  std::string Folder() const { return home.path() + "patterns/mm/"; }
  testing::TempFolder home;
  // Declared after home because it is built from home's path; members are constructed in the order
  // of declaration.
  testing::ScopedProgramFolder program{home.path()};
};

TEST_F(MenuStyleExplorer, TwentyThreePicturesMakeRowsOfTenTenAndThree) {
  const std::vector<std::string> names = MenuPictureNames(Folder());
  ASSERT_EQ(names.size(), 23u);
  EXPECT_EQ(names.front(), "m101.gif") << "gif pictures first";
  EXPECT_EQ(names.back(), "z2.png");
  const std::string rows = MenuLayoutRows(names);
  EXPECT_EQ(CountOf(rows, "<div style=\"position:relative;\">"), 3);
  EXPECT_EQ(CountOf(rows, "</div><br>"), 2) << "the last row stays open";
  EXPECT_EQ(CountOf(rows, "<img "), 23);
  EXPECT_NE(
      rows.find("<a href=\"z2.png\" style=\"position:absolute;top:0px;left:300px;z-index:7\"><img src=\"z2.png\">"),
      std::string::npos);
  // The first picture of a row has a plain link, without the position that z2.png carries above.
  EXPECT_NE(rows.find("</div><br><div style=\"position:relative;\"><a href=\"m111.gif\"><img src=\"m111.gif\"></a>"),
            std::string::npos);
}

TEST_F(MenuStyleExplorer, AClickChoosesThePictureAndClosingChoosesNothing) {
  browser::PrepareBrowserEngine();
  testing::GuiApplication();
  Tfrm_styleexplorer explorer;
  // The page is written into the picture folder itself, so a bare href such as html_x.png leads to
  // the file there.
  explorer.BuildMenuLayoutPage(Folder(), home.path() + "project/");
  const std::string page = LoadTextFile(Folder() + "mm2.html");
  EXPECT_NE(page.find("<a href=\"html_x.png\""), std::string::npos);
  EXPECT_NE(page.find("project/web/documents/x.css"), std::string::npos);

  EXPECT_TRUE(explorer.BeforeBrowse(QUrl::fromLocalFile(QString::fromStdString(Folder() + "mm2.html"))));
  EXPECT_FALSE(explorer.BeforeBrowse(QUrl("https://example.com/elsewhere.png")));
  EXPECT_EQ(explorer.ChosenPicture(), "");
  EXPECT_FALSE(explorer.BeforeBrowse(QUrl::fromLocalFile(QString::fromStdString(Folder() + "html_x.png"))));
  EXPECT_EQ(explorer.ChosenPicture(), "html_x.png");
  EXPECT_EQ(explorer.result(), QDialog::Accepted);

  // A fresh dialog is needed, since the first one already holds a picture and an accepted result.
  Tfrm_styleexplorer closed;
  closed.BuildMenuLayoutPage(Folder(), home.path() + "project/");
  closed.reject();
  EXPECT_EQ(closed.ChosenPicture(), "");
  EXPECT_NE(closed.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace vlm
