// The parser's finishing steps: banner texts, the editor's empty paragraphs
// and the html element's extra attributes, and the link to the site's
// administration.
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/macros/field_macros.h"
#include "generation/core/navigation/sitemap_lines.h"
#include "generation/core/parser/page_parser.h"
#include "generation/core/support/external_addresses.h"
#include "site/core/pages/page_lookups.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
// Both lists hold one field per language, and languageIndex picks the page's own. %sitename1% and
// %TEXT:BANNER1% get the same name, %TEXT:BANNER2% the slogan.
void TPageParser::ExpandBannerTexts() {
  auto bannerText = [this](const std::string& list) {
    // Decoding comes first, so that a quote written in URL form is also turned into an entity and
    // cannot end an attribute around the placeholder.
    std::string text = ReplaceAll(UrlDecode(GetField(list, languageIndex)), "\"", "&quot;");
    if (text.find("%W_") != std::string::npos) text = ExpandFieldMacros(pages_, text);
    return text;
  };
  const std::string name = bannerText(settings->LANG_SITENAMES);
  const std::string slogan = bannerText(settings->LANG_SITENAMES2);
  ReplaceAllIn(html, "%sitename1%", name);
  ReplaceAllIn(html, "%TEXT:BANNER1%", name);
  ReplaceAllIn(html, "%TEXT:BANNER2%", slogan);
}

void TPageParser::CleanEditorHtml() {
  // The extra attributes are read only for a page that mentions the social script's host;
  // otherwise they stay empty and the html element is left alone.
  const std::string attributes =
      html.find(kSocialScriptHost) != std::string::npos ? Trim(TemplateBlock(*settings, "FACEBOOK_HTML")) : "";
  if (settings->IsXhtml()) {
    for (const char* empty : {"<p><br /></p>", "<p class=\"rvps2\"><br /></p>", "<p class=\"rvps1\"><br /></p>"})
      ReplaceAllIn(html, empty, "<br />");
    if (attributes.empty()) return;
    for (size_t at = html.find("<html"); at != std::string::npos; at = html.find("<html", at + 1)) {
      const size_t end = html.find('>', at);
      if (end == std::string::npos) return;
      // Only an html tag that names the XHTML namespace takes the attributes, just before its
      // closing bracket, and the first such tag ends the search.
      if (html.substr(at, end - at).find("http://www.w3.org/1999/xhtml") != std::string::npos) {
        html.insert(end, " " + attributes);
        return;
      }
    }
    return;
  }
  ReplaceAllIn(html, " language=\"javascript\" ", " ");
  const std::string element = settings->HTML5_P2.empty() ? "div" : settings->HTML5_P2;
  for (const char* style : {"rvps0", "rvps1", "rvps2"})
    ReplaceAllIn(html, "<" + element + " class=\"" + style + "\"><br></" + element + ">", "<br>");
  if (!attributes.empty()) ReplaceFirstIn(html, "<html>", "<html " + attributes + ">");
}

void TPageParser::ExpandLinkToAdmin() {
  // Folding the lower-case spelling into the other lets one test and one replacement serve both.
  ReplaceAllIn(html, "%link_to_admin%", "%LINK_TO_ADMIN%");
  if (html.find("%LINK_TO_ADMIN%") == std::string::npos) return;
  const std::string url =
      rootPrefix + "documents/centraladmin.php?pageid=" + std::to_string(GetMainPageId(lookup_, pageType, pageId)) +
      "&amp;indexflag=index";
  // This must come before the plain replacement, which would fill the placeholder and leave no
  // href to match. Placeholders outside an href still get the bare address below.
  if (settings->MYSQL_ENABLED) {
    ReplaceAllIn(html, "href=\"%LINK_TO_ADMIN%\"", "href=\"javascript:void(0);\" onclick=\"adminLink('" + url + "')\"");
  }
  ReplaceAllIn(html, "%LINK_TO_ADMIN%", url);
}

}  // namespace vlm
