// A page's own frame and CSS: a copy equal to the default is not kept, the
// default comes back on restore, and the CSS part of the field is replaced
// without touching its other parts.
#include <gtest/gtest.h>

#include <filesystem>

#include "site/core/settings/web_ini.h"
#include "templates/core/page_template/page_template_store.h"
#include "templates/tests/template_store_sandbox.h"

namespace vlm {
namespace {

TEST(PageTemplateStore, OwnFrameIsKeptOnlyWhenItDiffersFromTheDefault) {
  testing::TemplateStoreSandbox box;
  const std::string project = box.OpenDemo();
  const TWebIni& settings = *WebIni();
  box.root.Write(box.Rel(project + "template/noframes.html"), "<html>%PAGE%</html>\r\n");
  box.root.Write(box.Rel(project + "tempmenus/noframes24.html"), "menus expanded");
  const std::string own = project + "template_user/noframes24.html";

  EXPECT_TRUE(SavePageTemplate(settings, 24, false, "<html><b>%PAGE%</b></html>"));
  EXPECT_EQ(box.root.Read(box.Rel(own)), "<html><b>%PAGE%</b></html>\r\n");
  EXPECT_FALSE(std::filesystem::exists(project + "tempmenus/noframes24.html")) << "the build makes it again";

  EXPECT_FALSE(SavePageTemplate(settings, 24, false, "  \r\n<html>%PAGE%</html>\r\n\r\n"));
  EXPECT_FALSE(std::filesystem::exists(own)) << "same as the default: not kept";

  SavePageTemplate(settings, 24, false, "<p>own</p>");
  EXPECT_EQ(RestoreDefaultPageTemplate(settings, 24, false), "<html>%PAGE%</html>\r\n");
  EXPECT_FALSE(std::filesystem::exists(own));
  EXPECT_EQ(PageTemplateFile(settings, 24, true), project + "template_user/i_noframes24.html");
}

TEST(PageTemplateStore, CssPartIsReplacedOrAppended) {
  struct Case {
    std::string field, css, expected;
  };
  for (const Case& c :
       {Case{"", "p{}", "<css>p{}</css>"}, Case{"<fonts>Lato|</fonts>", "p{}", "<fonts>Lato|</fonts><css>p{}</css>"},
        Case{"<CSS>old</CSS><fonts>Lato|</fonts>", "", "<css></css><fonts>Lato|</fonts>"}})
    EXPECT_EQ(PutPageCss(c.field, c.css), c.expected) << c.field;
}

}  // namespace
}  // namespace vlm
