// The frameless finish: a page shown without the template frame (hidden and
// detail pages) keeps its own body and gets the head, body-tag and section
// treatment only.
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/html_charset.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/compose/composed_page.h"
#include "generation/core/compose/frame_sections.h"
#include "generation/core/engine/web_template.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// The page's own body tag with the site's page background.
std::string BackgroundBodyTag(const TWebIni& settings, const std::string& bodyTag) {
  // Without a margin in the tag the prefix resets it to zero. With one, everything from the margin
  // on is repeated as padding in front of the page's own style: "margin:10px;color:red" becomes
  // "padding:10px;color:red;margin:10px;color:red".
  std::string prefix = "margin:0px;";
  const size_t margin = FindAsciiNoCase(bodyTag, "margin");
  if (margin != std::string::npos) {
    const size_t end = bodyTag.find('"', margin);
    prefix = "padding" + bodyTag.substr(margin + 6, end == std::string::npos ? std::string::npos : end - margin - 6);
    // The page's own declarations follow the padding.
    if (!prefix.ends_with(';')) prefix += ';';
  }
  // A tag with its own style gets only the prefix; the site's background, as a style or as the
  // pagebg class, goes to tags without one.
  if (FindAsciiNoCase(bodyTag, "style=") != std::string::npos) {
    return ReplaceFirst(bodyTag, "style=\"", "style=\"" + prefix);
  }
  if (!settings.TEMPLATE_BACKGROUNDTAG.empty()) {
    return ReplaceFirstNoCase(bodyTag, "<body", "<body style=\"" + settings.TEMPLATE_BACKGROUNDTAG + "\"");
  }
  return ReplaceFirstNoCase(bodyTag, "<body", "<body class=\"pagebg\"");
}

}  // namespace

void FinishFramelessPage(TWebTemplate& engine, const ComposedPage& page) {
  const TWebIni& settings = engine.settings;
  std::string& buffer = engine.pageBuffer;
  ReplaceFirstIn(buffer, "textstyles.css", "textstyles_nf.css");
  // Looks for a style element in the whole page, not just in the head as the framed page does.
  buffer = InsertPageCss(buffer, engine.pageCss, true);
  if (settings.WEBDEFTEMPLATE_FOOTERINNF) {
    // A page without a place for the footer gets one at the end of its body, so that InsertFooter
    // finds its placeholder.
    if (buffer.find("<!--%PAGEFOOTER%-->") == std::string::npos) {
      ReplaceFirstIn(buffer, "</body>", "<!--%PAGEFOOTER%--></body>");
    }
    buffer = InsertFooter(engine, page, buffer);
    if (engine.currentType != page_type::kFooter) {
      ReplaceAllCasesIn(buffer, "%PAGE_REL_PATH%", PageRelativePath(page));
      ReplaceAllCasesIn(buffer, "%PAGE_CHARSET%", GetHtmlCharset(page.charset));
    }
  }
  buffer = InsertDocTopSection(engine, buffer, engine.pageFolder, page.category, false);
  // The tag is read from the buffer at this point because its exact text is the search key for the
  // replacement; a page without a body tag skips it.
  const std::string bodyTag = GetBodyTag(buffer);
  if (!bodyTag.empty()) ReplaceFirstIn(buffer, bodyTag, BackgroundBodyTag(settings, bodyTag));
  buffer = InsertBodySection(engine, buffer, page.category, false);
  buffer = InsertBodyEndSection(engine, buffer, page.category, false);
  buffer = MoveBodyBottom(buffer);
  ParseComposedPage(engine, page, true);
  SaveComposedPage(engine, page);
}

}  // namespace vlm
