// The live preview in the real embedded browser, offscreen: a page that
// loads the shipped jQuery gets each panel's script, with values that hold
// quotes, blanks and backslashes, and its element then shows the values in
// its computed style, with no script error. The engine starts once.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <filesystem>

#include "foundation/testing/gui/wait_until.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/testing/gui/gui_app.h"
#include "platform/browser/browser_profile.h"
#include "platform/browser/browser_view.h"
#include "properties/gui/panels/background_group.h"
#include "properties/gui/panels/border_group.h"
#include "properties/gui/panels/border_radius_group.h"
#include "properties/gui/panels/box_sides_group.h"
#include "properties/gui/panels/display_group.h"
#include "properties/gui/panels/font_group.h"
#include "properties/gui/panels/shadow_groups.h"
#include "properties/gui/panels/transform_group.h"
#include "properties/gui/preview/css_preview.h"

namespace vlm::props {
namespace {

using testing::WaitUntil;

// Runs a script in the page and waits for its answer. The browser replies later through a
// callback, so the event loop has to keep running until the flag is set. The callback writes to
// this function's own variables, which is why the function does not return straight after starting
// the script.
QString PreviewEval(browser::BrowserView& view, const QString& script) {
  QVariant result;
  bool finished = false;
  view.page()->runJavaScript(script, [&](const QVariant& value) {
    result = value;
    finished = true;
  });
  WaitUntil([&] { return finished; });
  return result.toString();
}

TEST(CssPreviewInBrowser, EveryPanelStylesTheElement) {
  // Qt WebEngine has settings that must be made before the application object exists, hence this
  // call comes ahead of GuiApplication.
  browser::PrepareBrowserEngine();
  testing::GuiApplication();
  QTemporaryDir folder;
  // The script is copied next to the page, where the relative address in its script tag finds it.
  std::filesystem::copy_file(VLM_JQUERY, folder.filePath("jquery.js").toStdString());
  const std::string page = folder.filePath("page.html").toStdString();
  SaveTextFile(page,
               "<!DOCTYPE html><html><head><script "
               "src=\"jquery.js\"></script></head><body>"
               "<div id=\"box\" title=\"x'y\">Text</div></body></html>");
  browser::BrowserView view;
  QStringList console;
  // Collects what the page writes to its console. A script that fails leaves a message there, and
  // the list has to be empty after all the previews.
  view.SetHooks({.console = [&](const QString& message) { console << message; }});
  view.resize(400, 300);
  view.show();
  bool loaded = false;
  // The flag takes the result of the load and not just its end, so a failed load leaves it false
  // and the wait below fails.
  QObject::connect(&view, &QWebEngineView::loadFinished, [&](bool ok) { loaded = ok; });
  view.Navigate(page, false);
  ASSERT_TRUE(WaitUntil([&] { return loaded; }));
  // The previews act on the page through jQuery, so without it the checks that follow would say
  // nothing about the panels.
  ASSERT_EQ(PreviewEval(view, "typeof jQuery"), "function");

  // A selector with both quotes reaches the element.
  const std::string box = R"(div[title="x'y"])";
  // Reads the style as the browser has worked it out. The expected values are therefore in the
  // browser's own form and often differ from the CSS the panels wrote.
  const auto style = [&](const char* property) {
    return PreviewEval(view, QString("getComputedStyle(document.getElementById('box'))['%1']").arg(property));
  };

  TMarginGroup margin;
  margin.marginT()->setText("5");
  margin.marginR()->setText("10");
  PreviewMarginCss(box, margin, view);
  TpaddingGroup padding;
  padding.padding()->setText("7");
  PreviewPaddingCss(box, padding, view);
  TBorderGroup border;
  border.SetIl(&DefaultPanelImages());
  border.LoadFromCss("border: 3px dashed #00ff00;");
  PreviewBorderCss(box, border, view);
  TBackgroundGroup background;
  background.LoadFromCss("");
  background.BgColor->setText("ff0000");
  // The address holds a blank and is already wrapped in url() with quotes, so it must pass through
  // the script text without ending a string early.
  background.BgImage->setText(R"(url("a b.png"))");
  PreviewBackgroundCss(box, background, view);
  TBorderRadiusGroup radius;
  radius.BorderRadius->setText("9");
  PreviewBorderRadiusCss(box, radius, view);
  TBoxShadowGroup boxShadow;
  boxShadow.LoadFromCss("box-shadow: 2px 3px 5px #000000;");
  PreviewBoxShadowCss(box, boxShadow, view);
  TTextShadowGroup textShadow;
  textShadow.LoadFromCss("text-shadow: 1px 1px #ffffff;");
  PreviewTextShadowCss(box, textShadow, view);
  TTransformGroup transform;
  transform.LoadFromCss("transform: scale(2);");
  PreviewTransformCss(box, transform, view);
  TAdditionalGroup display;
  display.LoadFromCss("overflow:hidden; opacity:0.5");
  PreviewAdditionalCss(box, display, view);
  TFontGroup font;
  font.SetIl(&DefaultPanelImages());
  // The family name itself contains an escaped quote, so both the backslash and the quotes have to
  // arrive in the page unchanged.
  font.FontFamily->setEditText(R"("My \"Font", serif)");
  font.FontSize->setEditText("21px");
  font.LetterSpacing->setEditText("3px");
  font.FontBold->setChecked(true);
  font.FontColor->setText("0000ff");
  PreviewFontCss(box, font, view);

  EXPECT_EQ(style("marginTop"), "5px");
  EXPECT_EQ(style("marginRight"), "10px");
  EXPECT_EQ(style("paddingLeft"), "7px");
  EXPECT_EQ(style("borderTopWidth"), "3px");
  EXPECT_EQ(style("borderTopStyle"), "dashed");
  EXPECT_EQ(style("borderTopColor"), "rgb(0, 255, 0)");
  EXPECT_EQ(style("backgroundColor"), "rgb(255, 0, 0)");
  // The browser turns the address into a full one inside the temporary folder, whose name changes
  // with each run. Only the end is compared, with the blank written as %20.
  EXPECT_TRUE(style("backgroundImage").endsWith("a%20b.png\")")) << style("backgroundImage").toStdString();
  EXPECT_EQ(style("borderTopLeftRadius"), "9px");
  // The browser puts the colour first and adds the spread that was not given as 0px.
  EXPECT_EQ(style("boxShadow"), "rgb(0, 0, 0) 2px 3px 5px 0px");
  EXPECT_EQ(style("textShadow"), "rgb(255, 255, 255) 1px 1px 0px");
  // A computed transform is given as a matrix: scaling by 2 puts a 2 in the first and fourth
  // places and leaves the rest at 0.
  EXPECT_EQ(style("transform"), "matrix(2, 0, 0, 2, 0, 0)");
  EXPECT_EQ(style("overflow"), "hidden");
  EXPECT_EQ(style("opacity"), "0.5");
  EXPECT_EQ(style("fontFamily"), R"("My \"Font", serif)");
  EXPECT_EQ(style("fontSize"), "21px");
  EXPECT_EQ(style("letterSpacing"), "3px");
  // Bold is reported as its number, 700.
  EXPECT_EQ(style("fontWeight"), "700");
  EXPECT_EQ(style("color"), "rgb(0, 0, 255)");
  EXPECT_EQ(console, QStringList()) << "no script error";

  // A value that would end the statement stays a value.
  margin.margin()->setText(R"(1px"));document.title=("x)");
  // The text contains a quote, a bracket and a semicolon. Pasted into the script as it is, it
  // would close the call and go on to set the page's title.
  PreviewMarginCss(box, margin, view);
  // The title shows whether the tail of the value was run as script, so it must not have become
  // "x".
  EXPECT_NE(PreviewEval(view, "document.title"), "x");
}

}  // namespace
}  // namespace vlm::props
