// Project-wide services of the open project: site address substitution, web
// folder list, program-wide values, and the button geometry of the template.
#include <gtest/gtest.h>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/ports/port_slot.h"
#include "foundation/testing/launch_fakes.h"
#include "site/testing/project_sandbox.h"
#include "site/core/ports/main_window_port.h"
#include "site/core/ports/project_ports.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/ports/project_services.h"
#include "site/core/pages/button_metrics.h"
#include "site/core/project/open/open_result.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

using testing::ProjectSandbox;

TEST(ProjectTest, ReplaceSiteUrl) {
  ProjectSandbox box;
  box.MakeProject("Site");
  // The encoded marker %25site_url%25 is replaced in lower case, while the plain %site_url% is
  // left as it stands. UPLOADTODIR switches to ALTSITEURL, but an absent ALTSITEURL falls back to
  // COMPANYURL.
  const struct {
    const char* settings;
    const char* text;
    const char* expected;
  } cases[] = {
      {"COMPANYURL=http://a.org/\n", "<a href=\"%25site_url%25x\">%SITE_URL%</a>",
       "<a href=\"http://a.org/x\">http://a.org/</a>"},
      {"COMPANYURL=http://a.org/\nUPLOADTODIR=TRUE\nALTSITEURL=http://b.org/\n", "%SITE_URL%", "http://b.org/"},
      {"COMPANYURL=http://a.org/\nUPLOADTODIR=TRUE\n", "%SITE_URL%", "http://a.org/"},
      {"COMPANYURL=http://a.org/\n", "%site_url%", "%site_url%"},
  };
  for (const auto& c : cases) {
    // The settings must be on disk before the project is created, so each case opens a project of
    // its own.
    box.WriteWebIni(c.settings);
    TProject project(box.Project(), "Site");
    EXPECT_EQ(project.ReplaceSiteUrl(c.text), c.expected) << c.settings;
  }
}

TEST(ProjectTest, ListWebFoldersLeavesOutProgramFolders) {
  ProjectSandbox box;
  const std::string folder = box.MakeProject("Site");
  for (const char* sub : {"docs", "Images", "js", "rnd", "shop"}) EnsureFolder(folder + "web/" + sub + "/");
  TProject project(folder, "Site");
  // rnd is left out because the argument names it; Images and js are left out without being named,
  // Images in spite of its capital. documents is listed although the loop above does not create
  // it.
  EXPECT_EQ(project.ListWebFolders("rnd|tiny_mce|"), "docs\r\ndocuments\r\nshop\r\n");
}

TEST(ProjectTest, ProgramWideValuesOfTheOpenProject) {
  ProjectSandbox box;
  const std::string folder = box.MakeProject("Site");
  box.WriteWebIni("HTML_OUTPUT=XHTML\nDOCTYPE=<!DOCTYPE x>\nLIMITSTYLES=2\n");
  // Opening the project loads this file into the program-wide values, and closing it writes them
  // back.
  box.root.Write("app/data/Site/missing.txt", "a.png\r\n");
  {
    TProject project(folder, "Site");
    EXPECT_EQ(project.stateCode, kOpenOk);
    const ProjectValues& values = projectValues();
    EXPECT_EQ(values.alignCenter, "<div align=\"center\">");
    EXPECT_EQ(values.doctype, "<!DOCTYPE x>");
    EXPECT_TRUE(values.limitStyles);
    EXPECT_EQ(values.missingFiles, "a.png\r\n");
    // Changes the shared value while the project is open. The file can be checked after the block,
    // because the project's end saves it.
    projectValues().missingFiles += "b.png\r\n";
  }
  EXPECT_EQ(LoadTextFile(folder + "missing.txt"), "a.png\r\nb.png\r\n");
  // The second project has no DOCTYPE line and gets the one that suits HTML5. Its LIMITSTYLES=5
  // sets nothing, so the true left by the first project is still there: these values outlive a
  // project.
  box.WriteWebIni("HTML_OUTPUT=HTML5\nLIMITSTYLES=5\n");
  TProject project(folder, "Site");
  EXPECT_EQ(projectValues().alignLeft, "<div class=\"rvps0\">");
  EXPECT_EQ(projectValues().doctype, "<!doctype html>");
  EXPECT_TRUE(projectValues().limitStyles) << "a value other than 0, 1 and 2 leaves it";
}

TEST(ProjectTest, AdministrationOnTheServer) {
  ProjectSandbox box;
  box.MakeProject("Site");
  testing::RecordingUrlOpener opener;
  box.WriteWebIni("UPLOADTODIR=TRUE\nALTSITEURL=http://local/\n");
  {
    TProject project(box.Project(), "Site");
    // The address comes back even though nothing is opened yet. The message appears because no
    // list of uploaded files names the administration page.
    EXPECT_EQ(project.OpenAdminOnServer(true), "http://local/documents/centraladmin.php?process=index");
    EXPECT_TRUE(box.messages.Contains("Please do upload first!"));
    // The entry differs from the wanted address in letter case and still counts as uploaded.
    box.root.Write("app/data/Site/onserver_dir.txt", "documents/CentralAdmin.php\r\n");
    project.OpenAdminOnServer(true);
    // One entry proves two things: the call before the upload opened nothing, and the one after it
    // opened the page once.
    EXPECT_EQ(opener.opened, std::vector<std::string>{"http://local/documents/centraladmin.php?process=index"});
  }
  // Neither ALTSITEURL nor COMPANYURL is set now, so there is no address to build and the result
  // is empty.
  box.WriteWebIni("UPLOADTODIR=TRUE\n");
  TProject project(box.Project(), "Site");
  EXPECT_EQ(project.OpenAdminOnServer(false), "");
  EXPECT_TRUE(box.messages.Contains("Project Url (Url of your website) is not yet defined!"));
}

// Pictures of a fixed size; scaling and icon writing leave a mark file.
class FakePictures final : public ImageFactoryServices, public PictureChooser, public MainWindowPort {
 public:
  bool PictureSize(const std::string&, int& width, int& height) override {
    width = height = side;
    return true;
  }
  // Copies the picture unscaled, so a test can tell by the bytes which picture ended up where. The
  // wanted width is noted instead.
  bool ScaleImageToFile(const std::string& picture, const std::string& target, int width, int) override {
    scaledTo = width;
    return CopyFileTo(picture, target);
  }
  bool WriteIconFile(const std::string& picture, const std::string& iconFile) override {
    return CopyFileTo(picture, iconFile);
  }
  std::string SelectPictureFile(const std::string&) override { return chosen; }
  int FaviconSize() const override { return 32; }
  int side = 16, scaledTo = 0;
  std::string chosen;
};

TEST(ProjectTest, ChooseFavicon) {
  ProjectSandbox box;
  const std::string web = box.MakeProject("Site") + "web/";
  FakePictures fake;
  // One object serves all three ports. It is declared before them and so is destroyed after them,
  // which keeps the installed pointers valid.
  ScopedPort<ImageFactoryServices> services(setImageFactoryServices, fake);
  ScopedPort<PictureChooser> chooser(setPictureChooser, fake);
  ScopedPort<MainWindowPort> window(setMainWindowPort, fake);
  TProject project(box.Project(), "Site");
  box.root.Write("app/data/Site/web/favicon.gif", "old gif");

  // Write returns the full path of the new file. The extension is in capitals, but the copy in the
  // web folder is called favicon.png.
  fake.chosen = box.root.Write("pics/icon.PNG", "png");
  project.ChooseFavicon();
  EXPECT_EQ(testing::ReadFileBytes(web + "favicon.png"), "png");
  // A new choice clears the earlier favicon in the other format, so the pages cannot pick up an
  // old one.
  EXPECT_FALSE(PathExists(web + "favicon.gif"));
  // The icon has the picture's own bytes because the fake copies at both steps, scaling and icon
  // writing.
  EXPECT_EQ(testing::ReadFileBytes(web + "favicon.ico"), "png");
  EXPECT_EQ(fake.scaledTo, 32);
  EXPECT_EQ(project.settings->LAST_SINGLEIMAGESFOLDER, box.root.path() + "pics/");

  // At 48 pixels the picture is too large to be kept as favicon.gif. The png of the first choice
  // has to go all the same, or it would contradict the new icon.
  fake.side = 48;
  fake.chosen = box.root.Write("pics/big.gif", "big");
  project.ChooseFavicon();
  EXPECT_FALSE(PathExists(web + "favicon.gif")) << "only icon-sized pictures are kept as they are";
  EXPECT_FALSE(PathExists(web + "favicon.png"));

  // side is still 48 here. A file that is an icon already ends up as favicon.ico with its bytes
  // unchanged.
  fake.chosen = box.root.Write("pics/ready.ico", "ico");
  project.ChooseFavicon();
  EXPECT_EQ(testing::ReadFileBytes(web + "favicon.ico"), "ico");
}

// Cuts buttons into pictures 30 pixels high.
class FakeButtonPictures final : public ImageFactoryServices {
 public:
  // The height is an output. 30 differs from the 26 that the style sheet gives, so a test can tell
  // which source was used.
  bool SplitButtonImage(const std::string& picture, int left, int right, int& height) override {
    cut.push_back(picture + " " + std::to_string(left) + " " + std::to_string(right));
    height = 30;
    return true;
  }
  std::vector<std::string> cut;
};

TEST(ProjectTest, ButtonMetricsOfTheProjectTemplate) {
  ProjectSandbox box;
  const std::string folder = box.MakeProject("Site");
  // This picture belongs to the shared templates. Loading the metrics copies it into the project's
  // images folder, as the last check of this part shows.
  box.root.Write("app/webtemplates/___shared/images/btn_00.png", "btn");
  box.root.Write("app/data/Site/template/styles.css",
                 "\n.w_button .l{width:7px;}\n.w_button a{font-size:20px;font-style:italic;font-weight:bold;"
                 "font-family:Arial;color:#FF0000;padding:3px 5px}\n");
  box.WriteWebIni("BTN_HTML=<a class=\"w_button\">\n");
  FakeButtonPictures fake;
  ScopedPort<ImageFactoryServices> pictures(setImageFactoryServices, fake);
  TWebIni settings(folder, false, "Site");
  LoadTemplateButtonMetrics(folder, settings);
  // The 7 is the width of the ".l" rule, and 0 stands for the right side, which has no rule.
  EXPECT_EQ(fake.cut, std::vector<std::string>{box.App() + "webtemplates/___shared/images/button.png 7 0"})
      << "no button.png of its own";
  EXPECT_EQ(projectValues().button.height, 0) << "the shared picture leaves the height";
  // Font size plus the upper and lower padding of "3px 5px", which makes 26; the 5 becomes the
  // side margin.
  EXPECT_EQ(settings.BTN_NOBGIMAGE_H, 20 + 3 + 3);
  EXPECT_EQ(projectValues().button.sideMargin, 5);
  // The style sheet's 20 pixels are held as points: 20 * 72 / 96 = 15.
  EXPECT_EQ(projectValues().button.fontSize, 15);
  EXPECT_TRUE(projectValues().button.bold && projectValues().button.italic);
  // Colour and font name are held in lower case, the colour without its "#".
  EXPECT_EQ(projectValues().button.fontColor, "ff0000");
  EXPECT_EQ(projectValues().button.fontName, "arial");
  EXPECT_EQ(testing::ReadFileBytes(folder + "images/btn_00.png"), "btn");

  // With a button.png of its own the template takes the height from the picture that was cut, here
  // the fake's 30.
  box.root.Write("app/data/Site/template/images/button.png", "png");
  LoadTemplateButtonMetrics(folder, settings);
  EXPECT_EQ(projectValues().button.height, 30);
}

TEST(ButtonCssTest, CapsAndTextHeight) {
  const std::string plain =
      "body{}\n.w_button .l{width:9px;}\n.w_button .r{width:x;}\n"
      ".w_button a{font-size:14px; padding:4px 6px 2px; border:1px solid #000;}\n";
  ButtonCss css = ReadButtonCss(plain, false, false, "art-", "<a class=\"w_button\">");
  EXPECT_EQ(css.leftCapWidth, 9);
  // The button's code is given and an ".r" rule exists, but "x" cannot be read, so 12 is used.
  EXPECT_EQ(css.rightCapWidth, 12) << "a width that is no number";
  EXPECT_TRUE(css.setsTextHeight);
  // The padding has three values, so 4 is the top, 6 both sides and 2 the bottom. The border adds
  // one pixel above and one below, which makes 22.
  EXPECT_EQ(css.textHeight, 14 + 4 + 2 + 1 + 1);
  EXPECT_EQ(css.sideMargin, 6);

  css = ReadButtonCss(".w_button a{line-height:8px;font-size:20px}", false, false, "art-", "");
  // The line height of 8 wins over the font size of 20 and is then raised to 10. Had the font size
  // counted, the result would be 20.
  EXPECT_EQ(css.textHeight, 10) << "at least 10 pixels, from the line height first";
  EXPECT_EQ(css.leftCapWidth, 0);

  // The first rule for the button link decides, even with a second selector behind the comma. The
  // 30 pixels of the later rule are not used.
  css = ReadButtonCss("\r\n.w_button a,x{background:url(button.png)}\r\n.w_button a{font-size:30px}", false, false,
                      "art-", "");
  EXPECT_EQ(css.textHeight, 0) << "a picture button has no text height";

  css = ReadButtonCss(".e_button{color:red}", false, false, "art-", "<a class=\"e_button\">");
  // The rule gives neither font size nor line height, so a fixed 27 is used.
  EXPECT_EQ(css.textHeight, 27);
  // The rule text starts right behind the matched selector and ends before the closing brace,
  // which is not part of it.
  EXPECT_EQ(css.rule, "{color:red");

  css = ReadButtonCss("a.art-button, x{font-size:11px}", true, true, "art-", "");
  EXPECT_EQ(css.leftCapWidth, 12);
  EXPECT_FALSE(css.setsTextHeight);
  // The text starts behind the comma here, so the rest of the selector list is still in it. Code
  // that reads the rule has to expect text before the opening brace.
  EXPECT_EQ(css.rule, " x{font-size:11px");
}

}  // namespace
}  // namespace vlm
