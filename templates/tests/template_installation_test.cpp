// Installing a template style into a project: the copy, the user's files
// kept, the switches carried into the settings, the page background and the
// CSS button made from the arrow picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "imaging/core/pictures/picture_file.h"
#include "templates/core/install/button_convertor.h"
#include "templates/core/install/template_installation.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

class TemplateInstallation : public ::testing::Test {
 protected:
  // A style folder whose files show each copy and switch.
  std::string AddStyle(const std::string& name, const std::string& siteIni) {
    // The files come in pairs with different text, such as noframes.html and noframes.def, so a
    // test can tell which of the two ended up in the project.
    const std::string style = box.Store() + "alpha/" + name + "/";
    Write(style + "site.ini", siteIni);
    Write(style + "noframes.html", "<body><nav></nav>%PageFooter%</body>");
    Write(style + "noframes.def", "<body><nav>pristine</nav>%PageFooter%</body>");
    Write(style + "styles.css", "edited");
    Write(style + "styles.def", "#sitename1{color:red}\r\n#xm1{width:900px}\r\n#xm2{width:600px}\r\n.own{a:1}\r\n");
    // The BODY background here is what the installation must carry into #xm1 and the background
    // tag.
    Write(style + "textstyles.css", "BODY {background:#123456;margin:10px 4px;}\r\n");
    Write(style + "ca.css", "shipped admin css");
    Write(style + "images/header.png", "pic");
    return style;
  }
  void Write(const std::string& path, const std::string& text) { box.root.Write(box.Rel(path), text); }
  std::string Read(const std::string& path) { return box.root.Read(box.Rel(path)); }
  bool Exists(const std::string& path) { return box.root.Exists(box.Rel(path)); }

  // Must stay the first member: the settings and both paths are made from it when the fixture is
  // built.
  testing::TemplateStoreSandbox box;
  std::unique_ptr<TWebIni> settings = box.Open();
  // `copy` is the project's own template folder, the place a style is installed into.
  std::string project = box.Project(), copy = box.Project() + "template/";
};

TEST_F(TemplateInstallation, CopiesTheStyleAndKeepsTheUsersFiles) {
  AddStyle("v2", "TEMPLATE-TYPE=2\r\nVERSION=7\r\nBTN_HTML=<a>%BUTTON%</a>\r\n");
  Write(box.SharedFolder() + "images/bullet1.gif", "b1");
  Write(copy + "ca.css", "the user's admin css");
  Write(copy + "stale.txt", "from the old template");
  // .own is in the template's sheet as well and .extra is not, so one rule must be dropped and the
  // other kept.
  Write(project + "projectstyles.ini", ".own{b:2}\r\n.extra{c:3}\r\n");
  Write(project + "template_user/user.ini", "user blocks");

  // The last argument is true to keep the user's files; the call at the end passes false and
  // resets them.
  InstallTemplate(*settings, project, "alpha", "v2", true, true);
  // What the old template left is cleared away, while ca.css, from the same folder, survives.
  EXPECT_FALSE(Exists(copy + "stale.txt"));
  EXPECT_EQ(Read(copy + "ca.css"), "the user's admin css");
  // The copy starts from the .def text, not from the edited .html beside it.
  EXPECT_EQ(Read(copy + "noframes.html"), "<body><nav>pristine</nav>%PageFooter%</body>");
  EXPECT_EQ(Read(copy + "images/header.png"), "pic");
  EXPECT_EQ(Read(copy + "images/bullet1.gif"), "b1") << "no tm.bmp: the shared bullets";
  EXPECT_EQ(Read(project + "template_user/user.ini"), "user blocks");
  const std::string css = Read(copy + "styles.css");
  EXPECT_NE(css.find(".own{a:1}"), std::string::npos);
  EXPECT_EQ(css.find(".own{b:2}"), std::string::npos) << "the template has the selector already";
  EXPECT_NE(css.find(".extra{c:3}"), std::string::npos) << "the user's own rule survives the change";
  EXPECT_NE(css.find("#xm1{background: #123456;"), std::string::npos) << css;
  EXPECT_NE(css.find("#xm2{padding"), std::string::npos) << css;
  // Both sheets get the same finished text, with the user's and the added rules in it, so going
  // back to the .def does not lose them.
  EXPECT_EQ(Read(copy + "styles.def"), css);

  EXPECT_EQ(settings->WEBDEFTEMPLATE + "/" + settings->WEBDEFTEMPLATESTYLE, "alpha/v2");
  EXPECT_EQ(settings->WEBDEFTEMPLATE_TYPE, 2);
  EXPECT_EQ(settings->WEBDEFTEMPLATE_VERSION, 7);
  EXPECT_TRUE(settings->SPACESAVINGMENUS);
  EXPECT_TRUE(settings->WEBTEMPLATE_NAV);
  EXPECT_TRUE(settings->WEBDEFTEMPLATE_FOOTERINNF);
  EXPECT_TRUE(settings->TEMPLATETEXTSITENAME);
  EXPECT_EQ(settings->BTN_HTML, "<a>%BUTTON%</a>");
  EXPECT_NE(settings->TEMPLATE_BACKGROUNDTAG.find("123456"), std::string::npos);

  // A reset starts the user's files again; an empty admin CSS gives way to the style's.
  Write(copy + "ca.css", "");
  InstallTemplate(*settings, project, "alpha", "v2", true, false);
  EXPECT_FALSE(Exists(project + "template_user/user.ini"));
  EXPECT_EQ(Read(copy + "ca.css"), "shipped admin css");
}

TEST_F(TemplateInstallation, SwitchesComeFromTheCopyWhenTheStyleIsMissing) {
  // The style gone is not in the store, so the project's copy has to supply the switches.
  // BTN_HTML_NEW and BTN_HTML are both given to show that the new one wins.
  Write(copy + "site.ini",
        "ARTISEER=yes\r\nARTISEER4=1\r\nARTISEER4_STOCKIMG=stock\r\nTEMPLXM3=TRUE\r\nTEMPLATE-TYPE=4\r\n"
        "BTN_HTML_NEW=<b>%BUTTON%</b>\r\nBTN_HTML=<i>old</i>\r\nTEMPLATEMENUHTML_IWIDTH=5\r\nDOCTYPE=<!doctype x>\r\n");
  Write(copy + "styles.css", "#xm1{}\r\nurl(images/cti_0.png)");
  Write(copy + "images/cti_0.png", "pic");
  Write(copy + "tm.bmp", "own bullets");
  // Filled beforehand, so that the empty value checked below shows it was cleared.
  settings->EDITOR_BG = "ffffff";

  InstallTemplate(*settings, project, "gone", "v9", true, true);
  EXPECT_EQ(settings->WEBDEFTEMPLATE + "/" + settings->WEBDEFTEMPLATESTYLE, "gone/v9");
  EXPECT_EQ(Read(copy + "styles.css"), "#xm1{}\r\nurl(images/cti_0.png)") << "nothing copied, no textstyles.css";
  EXPECT_TRUE(settings->WEBTEMPLATE_ART && settings->WEBTEMPLATE_ART_V4);
  EXPECT_EQ(settings->WEBTEMPLATE_ART_V4_STOCKIMG, "stock");
  EXPECT_EQ(settings->BTN_HTML, "<b>%BUTTON%</b>");
  EXPECT_EQ(settings->HTML_OUTPUT, "HTML5");
  EXPECT_FALSE(settings->WEBTEMPLATE_ANIMATED) << "art version 4 is never animated";
  // The sheet names images/cti_0.png and the file exists; its ending gives the .png below.
  EXPECT_TRUE(settings->WEBTEMPLATE_ART_EIMABG);
  EXPECT_EQ(settings->WEBTEMPLATE_ART_EIMAEXT, ".png");
  EXPECT_TRUE(settings->USETEXTPHEADERS && settings->SUBSUBINMENU && settings->USESUBSUBINMENU);
  EXPECT_FALSE(settings->SPACESAVINGMENUS);
  EXPECT_EQ(settings->EDITOR_BG, "");
  EXPECT_EQ(settings->TEMPLATE_BACKGROUNDTAG, "");
  EXPECT_FALSE(Exists(copy + "images/bullet1.gif"));
}

// Arrow pictures: (border row 0, top row 3, bottom row height - 4, middle row).
void WriteArrow(const std::string& file, int height, QRgb border, QRgb top, QRgb bottom, QRgb middle) {
  Picture arrow = NewBitmap(4, height);
  // The whole column is filled first and three rows are then painted over, so this order matters.
  // At height 20 those rows are 0, 3 and 16. A height under 8 would make the top and bottom rows
  // meet or cross.
  for (int y = 0; y < height; ++y) arrow.setPixel(1, y, middle);
  arrow.setPixel(1, 0, border);
  arrow.setPixel(1, 3, top);
  arrow.setPixel(1, height - 4, bottom);
  SavePicture(arrow, file, PictureFormat::kPng);
}

TEST_F(TemplateInstallation, ButtonsFromTheArrowPicture) {
  // The number has red in its lowest byte: 255 is red 255, green 0, blue 0, and comes out as
  // FF0000.
  Write(copy + "site.ini", "[BUTTONIMAGE]\r\nFONTCOLOR 255\r\n[END]\r\n");
  // The old button stands between the two comments. It must go, while the rules before and after
  // it stay.
  Write(copy + "styles.css", "a{}\r\n/*template button*/old button\r\n/*LEVEL1 menu style*/\r\nb{}\r\n");
  WriteArrow(copy + "images/arrow.png", 20, qRgb(0x11, 0x22, 0x33), qRgb(255, 255, 255), qRgb(0x40, 0x50, 0x60),
             qRgb(0, 0, 0));
  TbuttonConvertor convertor;
  convertor.Convert(*settings);
  EXPECT_EQ(settings->BTN_HTML, kTemplateButtonHtml);
  EXPECT_EQ(convertor.borderColor + convertor.topColor + convertor.bottomColor + convertor.fontColor,
            "112233FFFFFF405060FF0000");
  const std::string css = Read(copy + "styles.css");
  EXPECT_EQ(css.find("old button"), std::string::npos);
  EXPECT_NE(css.find(".e_button:hover{opacity:0.75;background: #405060;}\r\n\r\n/*LEVEL1 menu style*/"),
            std::string::npos)
      << "a white top hovers in the bottom colour: " << css;

  WriteArrow(copy + "images/arrow.png", 20, qRgb(1, 1, 1), qRgb(0x80, 0x90, 0xA0), qRgb(0x80, 0x90, 0xA0),
             qRgb(0x30, 0x40, 0x10));
  // Reads the colours alone, without converting, so the sheet is not written again.
  convertor.ReadArrowColors(copy + "images/arrow.png");
  // 20 is 14 in hex: 30 becomes 1C, 40 becomes 2C, and 10 would fall below zero, so it stops at
  // 00.
  EXPECT_EQ(convertor.topColor + "-" + convertor.bottomColor, "304010-1C2C00")
      << "equal rows: the middle row and 20 darker per channel";

  // The CSS goes in before each of the two markers, not just the first.
  EXPECT_EQ(PlaceTemplateButtonCss("x\r\n/*LEVEL1 menu definition*/y/*LEVEL1 menu definition*/", "B"),
            "x\r\nB/*LEVEL1 menu definition*/yB/*LEVEL1 menu definition*/");
  // Without a marker it is added at the end.
  EXPECT_EQ(PlaceTemplateButtonCss("x", "B"), "xB");

  // The button HTML from the conversion above is cleared, so an empty value afterwards shows that
  // the installation made none.
  settings->BTN_HTML.clear();
  std::filesystem::remove(copy + "images/arrow.png");
  Write(copy + "styles.css", "untouched");
  InstallTemplate(*settings, project, "gone", "v1", false, true);
  EXPECT_EQ(settings->BTN_HTML, "") << "no arrow picture: no button";
  EXPECT_EQ(Read(copy + "styles.css"), "untouched");
}

}  // namespace
}  // namespace vlm
