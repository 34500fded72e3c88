/*
 * Compares the style of a page's body tag with the site's and changes the frame's content block,
 * the page-background style and the footer cell to match. A body tag with neither a style nor the
 * word "background" leaves the block as it came and both styles empty. The footer style travels as
 * attribute text whose last quote is still open, and FooterCellTag closes it, so the two must be
 * changed together.
 */
#include "generation/core/compose/page_background.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "generation/core/engine/web_template.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

std::string StyleValue(const std::string& tag) { return ExtractBetweenCS(tag, "style=\"", "\"", "", true); }

// The text from From up to the next blank or semicolon.
std::string WordAfter(const std::string& text, size_t from) {
  // With no blank or semicolon left, the word runs to the end of the text.
  const size_t end = text.find_first_of(" ;", from);
  return text.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// Only the colour is taken over, and a "#" is looked for before "rgba(". From "background: #fff
// url(a.jpg)" comes style="background: #fff with the quote left open; without either form the
// attribute stays empty.
std::string FooterStyleFor(const std::string& pageStyle) {
  const size_t hash = pageStyle.find('#');
  if (hash != std::string::npos) return "style=\"background: #" + WordAfter(pageStyle, hash + 1);
  const size_t rgba = pageStyle.find("rgba(");
  if (rgba != std::string::npos) return "style=\"background: rgba(" + WordAfter(pageStyle, rgba + 5);
  return "style=\"";
}

// The content block takes the site's background by class.
void UseSiteBackground(PageBackground& result) {
  std::string& block = result.contentBlock;
  const size_t classAt = block.find("class=\"");
  if (classAt == std::string::npos) {
    const std::string style = ExtractBetweenWithMarkersCS(block, "style=\"", "\"", true);
    if (!style.empty()) ReplaceFirstIn(block, style, "class=\"pagebg\"");
    result.footerCellStyle.clear();
    return;
  }
  // The 7 skips class=" so that the search finds the closing quote: class="box" becomes class="box
  // pagebg".
  const size_t close = block.find('"', classAt + 7);
  if (close != std::string::npos) block.insert(close, " pagebg");
  result.footerCellStyle = "class=\"pagebg";
}

// The page's style goes first into the block's style attribute, or into a
// new one, so the block never carries two.
void UsePageStyle(PageBackground& result, const std::string& pageStyle) {
  std::string& block = result.contentBlock;
  const size_t style = block.find("style=\"");
  if (style == std::string::npos) {
    ReplaceFirstIn(block, "id=\"xm1\"", "id=\"xm1\" style=\"" + pageStyle + "\"");
  } else if (!pageStyle.empty()) {
    // The semicolon keeps the two styles apart: "color:red" in the page and "margin:0" in the
    // block give "color:red;margin:0". Standing later, the block's own declarations win over the
    // page's for the same property.
    block.insert(style + 7, pageStyle.ends_with(';') ? pageStyle : pageStyle + ";");
  }
}

}  // namespace

PageBackground ApplyPageBackground(const TWebTemplate& engine, const std::string& bodyTag,
                                   const std::string& contentBlock) {
  PageBackground result{contentBlock, {}, {}};
  const std::string siteStyle = StyleValue(engine.settings.BACKGROUNDTAG);
  const bool ownBackground = FindAsciiNoCase(bodyTag, "background") != std::string::npos;
  if (!ownBackground && bodyTag.find("style=\"") == std::string::npos) return result;
  const std::string pageStyle = StyleValue(bodyTag);
  if (pageStyle == siteStyle) {
    UseSiteBackground(result);
  } else if (!ownBackground) {
    UsePageStyle(result, pageStyle);
    result.footerCellStyle = "style=\"";
  } else {
    if (engine.pageBuffer.find("<div id=\"page_bg\">") == std::string::npos) {
      UsePageStyle(result, pageStyle);
    } else {
      // The frame has an element for the background, so the content block stays unchanged here.
      result.pageBgStyle = pageStyle;
    }
    result.footerCellStyle = FooterStyleFor(pageStyle);
  }
  return result;
}

std::string FooterCellTag(const std::string& footerCellStyle) {
  // A cell without style stays a plain cell rather than "<td \">".
  if (footerCellStyle.empty()) return "<td>";
  return "<td " + footerCellStyle + "\">";
}

}  // namespace vlm
