/*
 * Checks how a CSS background is written into a page's body tag, and how a template's background
 * becomes an editor style. The style depends on the picture being present in the site folder, so
 * those checks create files between calls. The body tag is rewritten from the CSS, the HTML and
 * the template style passed in. The last test changes the editor's shared background state in
 * between to show that the result does not depend on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/core/backgrounds/body_background.h"
#include "content/core/backgrounds/editor_background.h"
#include "document/core/document.h"
#include "platform/testing/temp_folder.h"

namespace vlm {
namespace {

// The title holds the words of a body tag with a style, so a plain text search would hit the wrong
// place first. The real body tag has a class but no style.
constexpr const char* kPage = "<html><head><title>body style=\"x\"</title></head><body class=\"p\">text</body></html>";

TEST(BodyBackground, TemplateStyleFromTheSite) {
  testing::TempFolder web;
  // The picture does not exist yet, so the same kind of CSS that gives a style below gives none
  // here.
  EXPECT_EQ(TemplateBackgroundStyle("background: url(back.jpg)", web.path()), richdoc::kBackgroundNone);
  web.Write("documents/back.jpg", "jpg");
  // The file lies in documents/, yet the url naming images/ finds it, so the folder in the url
  // does not decide for back.jpg.
  EXPECT_EQ(TemplateBackgroundStyle("background: url(images/back.jpg)", web.path()), richdoc::kBackgroundTiledScrolled);
  EXPECT_EQ(TemplateBackgroundStyle("background: url(back.jpg) fixed", web.path()), richdoc::kBackgroundTiled);
  EXPECT_EQ(TemplateBackgroundStyle("background: url(back.jpg) no-repeat", web.path()), richdoc::kBackgroundCentered);
  EXPECT_EQ(TemplateBackgroundStyle("background: #fff", web.path()), richdoc::kBackgroundNone);
  web.Write("images/t.png", "png");
  EXPECT_EQ(TemplateBackgroundStyle("background: url(../images/t.png) repeat-x fixed", web.path()),
            richdoc::kBackgroundTiled);
}

TEST(BodyBackground, AppliedToTheBodyTag) {
  struct Row {
    const char* css;
    const char* html;
    int templateStyle;
    const char* expected;
  };
  // With empty CSS the template style decides: tiled writes back.jpg, centred writes nothing. An
  // old style attribute is dropped even when no new one replaces it, which leaves the blank in
  // "<body >". A repeat-x picture is written with top but not with bottom.
  for (const Row& r : {
           Row{"", "<body>", richdoc::kBackgroundTiled,
               "<body style=\"background: url(../documents/back.jpg) fixed top left;\">"},
           Row{"", "<BODY STYLE=\"color:red\" id=b>", richdoc::kBackgroundCentered, "<BODY  id=b>"},
           Row{"", "<body>", richdoc::kBackgroundNone, "<body>"},
           Row{"background: #fff url(p.png) repeat-x bottom", "<body style=\"a\">", 0, "<body >"},
           Row{"background: #fff url(p.png) repeat-x top", "<body>", 0,
               "<body style=\"background: #fff url(p.png) repeat-x top;\">"},
           Row{"background: #fff url(p.png) no-repeat right", "<body style=\"margin:0\">", 0,
               "<body style=\"background: #fff url(p.png) no-repeat right;\">"},
           // A centred picture without a colour is left to the stylesheet.
           Row{"background: url(p.png) no-repeat right", "<body style=\"margin:0\">", 0, "<body >"},
           Row{"background-color: #123456", "<body>", 0, "<body style=\"background: #123456;\">"},
           Row{"color: red", "<body style=\"x\">", 0, "<body >"},
           // A quote from page data cannot close the attribute.
           Row{"background: url(\"a b.png\") fixed", "<body>", 0,
               "<body style=\"background: url('a b.png') fixed top left;\">"},
       })
    EXPECT_EQ(ApplyBackgroundToBodyTag(r.css, r.html, r.templateStyle), r.expected) << r.css << " " << r.html;
}

// Only the body tag itself changes, and what the editor showed before does
// not matter.
TEST(BodyBackground, OnlyTheBodyTagAndNotTheEditorsState) {
  // The new style goes directly behind "<body", ahead of the class, and the title keeps its text.
  const std::string expected =
      "<html><head><title>body style=\"x\"</title></head><body style=\"background: url(p.png) fixed top left;\" "
      "class=\"p\">text</body></html>";
  EXPECT_EQ(ApplyBackgroundToBodyTag("background: url(p.png) fixed", kPage, 0), expected);

  testing::TempFolder project;
  project.Write("web/images/c.png", "png");
  EditorBackground editor;
  // The probe's comma expression sets width and height to 4 and then returns true, so each picture
  // it is given counts as readable.
  PageBackgroundSource source{project.path(), "", "", 800,
                              [](const std::string&, const std::string&, int& w, int& h) { return w = h = 4, true; }};
  ShowPageBackgroundInEditor(&editor, "background: url(c.png) no-repeat", "", true, source);
  // Proves that the shared state now says no-repeat; without this the comparison below could pass
  // without testing anything.
  ASSERT_EQ(editorBackgroundState().repeatKind, 1);
  EXPECT_EQ(ApplyBackgroundToBodyTag("background: url(p.png) fixed", kPage, 0), expected);
  EXPECT_EQ(ApplyBackgroundToBodyTag("", "<body>", richdoc::kBackgroundTiled),
            "<body style=\"background: url(../documents/back.jpg) fixed top left;\">");
  // HTML without a body tag comes back unchanged.
  EXPECT_EQ(ApplyBackgroundToBodyTag("background: url(p.png)", "<p>no body</p>", 0), "<p>no body</p>");
}

}  // namespace
}  // namespace vlm
