// The HTML code object's marker: the code stored in the page's charset (and
// in UTF-8 projects with the "Not As Unicode" note), older markers read, page
// tags refused, and presets taking the site's address.
#include <gtest/gtest.h>

#include "plugins/core/hub/html_code_plugin.h"

namespace vlm {
namespace {

TEST(HtmlCodeObject, MarkerByCharset) {
  EXPECT_EQ(BuildHtmlCodePlugin("a<b", 0, false), "%HTMLCODE&type=PLUGIN&<CODE>a%3Cb</CODE>&%");
  EXPECT_EQ(BuildHtmlCodePlugin("a<b", -1, false), "%HTMLCODE&type=PLUGIN&<CODE>a%3Cb</CODE><UNI>FALSE</UNI>&%");

  // A Cyrillic page keeps its code in its own code page, one byte a letter.
  const std::string cyrillic = BuildHtmlCodePlugin("<i>Жук</i>", 204, false);
  EXPECT_EQ(cyrillic, "%HTMLCODE&type=PLUGIN&<CODE>%3Ci%3E%C6%F3%EA%3C%2Fi%3E</CODE>&%");
  EXPECT_EQ(ReadHtmlCodeObject(cyrillic, 204).code, "<i>Жук</i>");
  EXPECT_EQ(ExpandHtmlCodePlugin(cyrillic, "/nowhere/", 204), "<i>Жук</i>") << "the page is put together in UTF-8";
  // An object written in UTF-8 before keeps its characters on such a page.
  EXPECT_EQ(ReadHtmlCodeObject(BuildHtmlCodePlugin("Жук", -1, false), 204).code, "Жук");

  const std::string unicode = BuildHtmlCodePlugin("Жук", -1, true);
  EXPECT_NE(unicode.find("<UNI>TRUE</UNI>"), std::string::npos);
  const HtmlCodeObject read = ReadHtmlCodeObject(unicode, -1);
  EXPECT_EQ(read.code, "Жук");
  EXPECT_TRUE(read.notAsUnicode);
  EXPECT_FALSE(ReadHtmlCodeObject(BuildHtmlCodePlugin("x", -1, false), -1).notAsUnicode);
}

TEST(HtmlCodeObject, OlderMarkers) {
  EXPECT_EQ(ReadHtmlCodeObject("%HTMLCODE&type=PLUGIN&CODE=#%0416&%", -1).code, "Ж");
  EXPECT_EQ(ReadHtmlCodeObject("%HTMLCODE&type=PLUGIN&CODE=a%3Cb&%", 0).code, "a<b");
  // Written back in the current form.
  EXPECT_EQ(BuildHtmlCodePlugin(ReadHtmlCodeObject("%HTMLCODE&type=PLUGIN&CODE=a%3Cb&%", 0).code, 0, false),
            "%HTMLCODE&type=PLUGIN&<CODE>a%3Cb</CODE>&%");
}

TEST(HtmlCodeObject, PageTagsAndSiteAddress) {
  for (const char* code : {"<body>", "x</HEAD>", "<html lang=\"en\">", "</Body>"})
    EXPECT_TRUE(HoldsPageLevelTags(code)) << code;
  EXPECT_FALSE(HoldsPageLevelTags("<header><p>x</p></header>")) << "a page's header element is page content";

  EXPECT_EQ(WithSiteUrl(" <a href=\"%SITE_URL%/x\">%site_url%</a> ", "www.a.de"),
            "<a href=\"http://www.a.de/x\">http://www.a.de</a>");
  EXPECT_EQ(WithSiteUrl("%SITE_URL%", "https://b.de"), "https://b.de");
  EXPECT_EQ(WithSiteUrl("%SITE_URL%", ""), "%SITE_URL%");
}

}  // namespace
}  // namespace vlm
