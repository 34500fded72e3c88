// The browse-mode rewrite's treatment of outside services, banner movies,
// template areas and the content builder, by what each leaves in the page.
#include <gtest/gtest.h>

#include <string>

#include "platform/testing/temp_folder.h"
#include "shell/core/pageview/browse_page_rewriter.h"
#include "shell/core/pageview/page_area_layout.h"
#include "shell/core/pageview/page_view_services.h"

namespace vlm {
namespace {

// The doctype is needed: RewriteBrowsePage returns an empty text for a page without one, and the
// checks for absent parts would then pass for nothing.
std::string Page(const std::string& head, const std::string& body) {
  return "<!DOCTYPE html><html><head>" + head + "<!--scripts--><!--endscripts--></head><body>" + body +
         "</body></html>";
}

// A root page lies in web/ itself, the others one level down in web/documents/. Flag and folder
// change together because links are written relative to the page.
BrowsePageValues Values(bool root = false) {
  BrowsePageValues page;
  page.pageId = 24;
  page.pageType = 1;
  page.category = "Main";
  page.language = "English";
  page.folder = root ? "/p/web/" : "/p/web/documents/";
  page.fileName = "about.html";
  page.root = root;
  return page;
}

// Each line pairs a service name with the address text to look for; the translate line adds the
// script's element name after "|", and the last line leaves its service without a pattern. The
// stamp "1" is what turns up as ?d=1 behind local addresses.
BrowseRewriteOptions RewriteOptions(int mode = kModeBrowse) {
  BrowseRewriteOptions options;
  options.editingMode = mode;
  options.stamp = "1";
  options.projectFolder = "/p/";
  options.services = ParseBrowseServicePatterns(
      "SUPPORT_API=api.support.test/v1\r\nTOOLBAR_SCRIPT=toolbar.test/\r\nSOCIAL_API=social.test/all.js\r\n"
      "SOCIAL_EMBED=social.test/plugins/\r\nADS_SCRIPT=ads.test/show_ads.js\r\n"
      "TRANSLATE_SCRIPT=translate.test/element.js|TranslateElement\r\nPLUSONE_SCRIPT=plus.test/plusone.js\r\n"
      "PAYMENT_SEAL=seal.test\r\nRSS_READER_HOST=\r\n");
  return options;
}

struct Expectation {
  const char* name;
  std::string body;
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

// Runs each body through the rewriter as a page in documents/. The searches match case, so a part
// that must vanish in two spellings is listed twice, as ads.test and ADS.test are.
void Check(const std::vector<Expectation>& cases, const BrowseRewriteOptions& options) {
  for (const Expectation& c : cases) {
    const std::string out = RewriteBrowsePage(Page("", c.body), Values(), options);
    for (const std::string& part : c.present) EXPECT_NE(out.find(part), std::string::npos) << c.name << ": " << part;
    for (const std::string& part : c.absent) EXPECT_EQ(out.find(part), std::string::npos) << c.name << ": " << part;
  }
}

TEST(BrowseRewriteSteps, OutsideServicesBecomePlaceholders) {
  const std::vector<Expectation> cases = {
      {"support api",
       "<script src=\"https://api.support.test/v1/x.js\"></script><script>tm_check_login();</script>",
       {"<script></script>"},
       {"api.support.test", "tm_check_login"}},
      {"toolbar", "<script src=\"http://toolbar.test/t.js\"></script>", {"wibiya placeholder"}, {"toolbar.test"}},
      {"social embed",
       "<iframe src=\"//www.social.test/plugins/like.php\"></iframe>x",
       {"Facebook Placeholder"},
       {"<iframe"}},
      {"social loader and analytics",
       "<script>FB.init({a:1});(function(d, s, id){d}(document,'script','facebook-jssdk'));var _gaq=[];(x)();"
       "(function(i,s,o,g,r,a,m){})(w,'pageview');</script>",
       {"<script></script>"},
       {"FB.init", "_gaq", "facebook-jssdk", "pageview"}},
      {"ads",
       "<script src=\"https://ADS.test/show_ads.js\"></script>",
       {"Google ads are invisible inside Vellomar"},
       {"ads.test", "ADS.test"}},
      {"translate",
       "<div id=\"google_translate_element\"></div><script>new TranslateElement()</script>"
       "<script src=\"//translate.test/element.js\"></script>",
       {"Google Translate Placeholder"},
       {"TranslateElement(", "translate.test"}},
      {"plus one",
       "<g:plusone size=\"small\"></g:plusone><script src=\"https://plus.test/plusone.js\"></script>",
       {"<b>gplus placeholder</b>"},
       {"<g:plusone", "plus.test"}},
      {"payment seal",
       "<script type=\"text/javascript\" src=\"https://seal.test/s.js?x=1\"></script>",
       {"<script type=\"text/javascript\"></script>"},
       {"seal.test"}},
      {"extern frame",
       "<iframe name=\"extern\" src=\"https://example.org/\"></iframe>"
       "<iframe name=\"extern\" src=\"local.html\"></iframe>",
       {"External links are disabled inside Vellomar", "src=\"local.html\""},
       {"example.org"}},
      {"feed", "<?php $a = 1; ?><?php show_feed('a'); ?>", {"?>Feeds are invisible inside Vellomar"}, {}},
  };
  Check(cases, RewriteOptions());
}

// The page has the translate call but no google_translate_element box, so the script stays, unlike
// in the translate case above.
TEST(BrowseRewriteSteps, TranslationLeftAloneWithoutItsElement) {
  const std::string out =
      RewriteBrowsePage(Page("", "<script>new TranslateElement()</script>"), Values(), RewriteOptions());
  EXPECT_NE(out.find("new TranslateElement()"), std::string::npos);
}

// The same body is rewritten twice and only the option differs, so the loss of the outside picture
// comes from the option alone. The movie's box takes its size from the third and fourth arguments
// of embedSWF, 300 and 200, and goes through document.write because the call sits inside a script.
TEST(BrowseRewriteSteps, OutsideSourcesWhenLinksAreDisabled) {
  BrowseRewriteOptions options = RewriteOptions();
  const std::string body =
      "<img src=\"http://example.org/a.png\"><img src=\"local.png\">"
      "<script>swfobject.embedSWF(\"banners/b.swf\", \"box\", \"300\", \"200\", \"9\", {a:\"1\"});</script>";
  const std::string kept = RewriteBrowsePage(Page("", body), Values(), options);
  EXPECT_NE(kept.find("example.org"), std::string::npos);
  options.disableExternalLinks = true;
  const std::string out = RewriteBrowsePage(Page("", body), Values(), options);
  EXPECT_EQ(out.find("example.org"), std::string::npos);
  EXPECT_NE(out.find("<img src=\"local.png?d=1\">"), std::string::npos);
  EXPECT_NE(out.find("document.write('<div style=\"width: 300px;height: 200px;display: inline-block;"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("ZidiveZivuz placeholder"), std::string::npos);
}

// Notes each question asked and returns fixed markup whose links, frame and button name the
// rewriter still has to treat.
class AreaServices final : public PageViewServices {
 public:
  std::string PickRandomizerEntry(const std::string& area, const std::string& language, const std::string& category,
                                  const std::string& pageKey, std::string& css, bool& needsSwfObject) override {
    asked.push_back(area + "/" + language + "/" + category + "/" + pageKey);
    if (category.empty()) return {};  // nothing for the language: the category's entry is used
    css += ".entry{color:red}";
    return "<a rel=\"btn_1\" href=\"../documents/x.html\">x</a><iframe width=\"5\" src=\"http://example.org\">"
           "</iframe>";
  }
  std::string ExtractPageBody(const std::string&) override { return "<p class=\"rvts1\">body</p>"; }
  // The marker appended here shows in the output that the body passed through the mapping.
  std::string MapRvtsClasses(const std::string& html) override { return html + "<!--mapped-->"; }
  std::vector<std::string> asked;
};

TEST(BrowseRewriteSteps, TemplateAreaShowsAnEntryWithItsEditButton) {
  AreaServices services;
  BrowseRewriteOptions options = RewriteOptions();
  options.pageServices = &services;
  const std::string page = Page("", "<!--%areap(side<b>,200,300)%-->old<!--areaend-->");
  const std::string out = RewriteBrowsePage(page, Values(true), options);
  // The language is asked first, with an empty category; as that returns nothing, a second
  // question names the category and a page key holding the page's id 24.
  EXPECT_EQ(services.asked, (std::vector<std::string>{"side<b>/English//", "side<b>//Main/#24#1#"}));
  EXPECT_EQ(out.find("old"), std::string::npos);
  // The page lies in the root, so the entry's "../documents/x.html" loses its "../", and the
  // button name gains "rnd/".
  EXPECT_NE(out.find("<div style=\"position:relative\"><a rel=\"rnd/btn_1\" href=\"documents/x.html\">"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("<iframe width=\"5\"></iframe>"), std::string::npos);
  EXPECT_NE(out.find("<input type=\"hidden\" name=\"areaname\" value=\"side&lt;b&gt;\">"), std::string::npos);
  EXPECT_NE(out.find("<input type=\"hidden\" name=\"height\" value=\"300\">"), std::string::npos);
  EXPECT_NE(out.find("<form action=\"vlmarea.php\" method=\"post\""), std::string::npos);
  // npos is the largest value, so a missing style fails here too.
  EXPECT_LT(out.find(".entry{color:red}"), out.find("</head>"));
}

TEST(BrowseRewriteSteps, ContentBuilderTakesThePageBody) {
  AreaServices services;
  BrowseRewriteOptions options = RewriteOptions(kModeEdit);
  options.pageServices = &services;
  options.builderScripts = "<script src=\"../builder.js\"></script>";
  options.builderHtml = "<div data-path=\"%PATH%\" data-id=\"%PID%\" data-styles=\"%styles%\">%HTML%</div>";
  options.builderStyles = "Title";
  BrowsePageValues page = Values(true);
  page.pageType = 2;
  // The placeholders are filled from the page: %PATH% is its folder and file name, %PID% its id
  // 24, %styles% the builder styles and %HTML% the extracted body with its classes mapped. The
  // script address loses its "../" because this is a root page.
  const std::string out = RewriteBrowsePage(Page("", "<!--page-->old<!--/page-->"), page, options);
  EXPECT_NE(out.find("<script src=\"builder.js\"></script>"), std::string::npos) << out;
  EXPECT_NE(out.find("<!--page--><div data-path=\"/p/web/about.html\" data-id=\"24\" data-styles=\"Title\">"
                     "<p class=\"rvts1\">body</p><!--mapped--></div><!--/page-->"),
            std::string::npos)
      << out;
  // xm3 is the content box of the ordinary edit mode; with the builder it must not appear.
  EXPECT_EQ(out.find("xm3"), std::string::npos);
}

// The picture is looked up on disk, which is why the project folder is a real one here. Only
// bm_cti_0.jpg exists, so the first movie becomes an image, addressed from documents/ as
// ../images/.
TEST(BrowseRewriteSteps, BannerMakerPicturesReplaceTheirMovies) {
  testing::TempFolder folder;
  folder.Write("web/images/bm_cti_0.jpg", "jpg");
  BrowseRewriteOptions options = RewriteOptions(kModeEdit);
  options.projectFolder = folder.path();
  const std::string body =
      "<!--cti_0--><object data=\"bmloader.swf\"></object><!--/cti_0-->"
      "<!--cti_1--><object data=\"bmloader.swf\"></object><!--/cti_1-->";
  const std::string out = RewriteBrowsePage(Page("", body), Values(), options);
  EXPECT_NE(out.find("<img src=\"../images/bm_cti_0.jpg?d=1\">"), std::string::npos) << out;
  EXPECT_NE(out.find("<!--cti_1--><object data=\"bmloader.swf\">"), std::string::npos);  // no picture: kept
}

}  // namespace
}  // namespace vlm
