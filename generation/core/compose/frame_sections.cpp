/*
 * Puts template sections, marked page blocks and CSS into a composed page by searching its HTML
 * text for fixed anchors such as the body tag, the closing head tag or comment markers. The
 * functions that take the page return a new string, so a caller chains them by assigning each
 * result back to its buffer. AddHeaderImageCss works differently: it appends to the engine's
 * pageCss, which reaches the page only through a later InsertPageCss call. The order of calls
 * shows in the page, because several functions insert at the same anchor.
 */
#include "generation/core/compose/frame_sections.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/engine/frame_parts.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/support/category_suffix.h"
#include "site/core/settings/web_ini.h"
#include "foundation/core/text/shaping/text_build.h"

namespace vlm {
namespace {

constexpr const char* kStyleTag = "<style type=\"text/css\">";

// The mobile flag only changes the name looked up, so "BODY\" becomes "MOBILE_BODY\"; this helper
// does not fall back to the desktop section.
std::string Section(const TWebTemplate& engine, const std::string& name, bool mobile) {
  return engine.GetTemplateSection(mobile ? "MOBILE_" + name : name);
}

// Html with Text put right after its body tag.
std::string AfterBodyTag(const std::string& html, const std::string& text) {
  // FindBodyTag reports the tag's length here, so at + length is the position just behind the tag.
  // A page without a body tag comes back unchanged.
  size_t length = 0;
  const size_t at = FindBodyTag(html, length);
  if (at == std::string::npos) return html;
  std::string result = html;
  result.insert(at + length, text);
  return result;
}

// The inner text of the first Open…Close block; the block is taken out of Html.
std::string TakeMarkedBlock(std::string& html, const std::string& open, const std::string& close) {
  const size_t start = FindText(html, open);
  if (start == std::string::npos) return {};
  // The search starts behind the opening marker, so a stray closing marker earlier in the page
  // cannot match. Example: a 14-character opening marker at 10, three characters of text and a
  // 15-character closing marker at 27 give substr(24, 3) and erase 32 characters from 10.
  const size_t end = FindText(html, close, start + open.size());
  // With no closing marker nothing is erased, and the caller gets the same empty text as for an
  // empty block.
  if (end == std::string::npos) return {};
  std::string inner = html.substr(start + open.size(), end - start - open.size());
  html.erase(start, end + close.size() - start);
  return inner;
}

// The value of the first href in the part from Start to the next "</a>".
std::string LinkAddress(const std::string& html, const std::string& start) {
  // The link is cut out first, so that the href search cannot run on into a later link.
  const std::string link = ExtractBetweenCS(html, start, "</a>", "", true);
  return ExtractBetweenCS(link, "href=\"", "\"", "", true);
}

}  // namespace

std::string InsertBodySection(const TWebTemplate& engine, const std::string& html, const std::string& category,
                              bool mobile) {
  const std::string section = Section(engine, "BODY\\", mobile);
  if (section.empty()) return html;
  return AfterBodyTag(html, SelectCategoryBlock(section, category));
}

std::string InsertBodyEndSection(const TWebTemplate& engine, const std::string& html, const std::string& category,
                                 bool mobile) {
  const std::string section = Section(engine, "/BODY", mobile);
  if (section.empty()) return html;
  // The search consumes the closing body tag, so the replacement text has to write it again.
  return ReplaceFirst(html, "</body>", SelectCategoryBlock(section, category) + "</body>");
}

std::string InsertDocTopSection(const TWebTemplate& engine, const std::string& html, const std::string& pageFolder,
                                const std::string& category, bool mobile) {
  std::string result = html;
  const std::string section = Section(engine, "DOC_TOP", mobile);
  // Three exclusive cases in order of rank: the macro suppresses both sources and is itself
  // removed, the template section comes next, and the page's own doc_top block is moved only when
  // neither applies. In the first two cases that block stays where it stands, markers included.
  if (Contains(result, "%NODOCTOP%")) {
    ReplaceAllIn(result, "%NODOCTOP%", "");
  } else if (!section.empty()) {
    std::string block = SelectCategoryBlock(section, category);
    // A page in the site root has no folder to climb out of.
    if (pageFolder.empty()) block = ReplaceAll(ReplaceAll(block, "..\\", ""), "../", "");
    result = block + kCrLf + result;
  } else if (Contains(result, "<!--doc_top-->")) {
    const std::string inner = TakeMarkedBlock(result, "<!--doc_top-->", "<!--/doc_top-->");
    result = inner + kCrLf + result;
  }
  if (Contains(result, "<!--body_top-->")) {
    const std::string inner = TakeMarkedBlock(result, "<!--body_top-->", "<!--/body_top-->");
    result = AfterBodyTag(result, inner);
  }
  if (engine.settings.TEMPLATE_RESPONSIVE) {
    // Insertions directly behind the body tag stack in reverse: the loader, put in last, stands
    // before the body_top block, and both stand before a BODY section that was inserted earlier.
    result = AfterBodyTag(result, std::string(kCrLf) + "<div class=\"loader_page\"></div>");
  }
  return result;
}

std::string InsertHeadSections(const TWebTemplate& engine, const std::string& html, const std::string& category) {
  std::string result = html;
  // Trimming makes a section of nothing but white space count as empty, so no blank lines are
  // added to the head.
  const std::string top = Trim(engine.GetTemplateSection("HEAD_TOP"));
  if (!top.empty()) {
    ReplaceFirstIn(result, "</title>", std::string("</title>") + kCrLf + SelectCategoryBlock(top, category));
  }
  const std::string bottom = Trim(engine.GetTemplateSection("HEAD_BOTTOM"));
  if (!bottom.empty()) {
    ReplaceFirstIn(result, "</head>", SelectCategoryBlock(bottom, category) + kCrLf + "</head>");
  }
  return result;
}

// The page is copied only when it holds the block: most pages do not.
std::string MoveDocBottom(const std::string& html) {
  if (!Contains(html, "<!--doc_bottom-->")) return html;
  std::string result = html;
  const std::string inner = TakeMarkedBlock(result, "<!--doc_bottom-->", "<!--/doc_bottom-->");
  // Empty inner text means an empty block or a missing closing marker; either way the page is
  // returned as it came, not the shortened copy.
  return inner.empty() ? html : result + inner;
}

std::string MoveBodyBottom(const std::string& html) {
  if (!Contains(html, "<!--body_bottom-->")) return html;
  std::string result = html;
  const std::string inner = TakeMarkedBlock(result, "<!--body_bottom-->", "<!--/body_bottom-->");
  return inner.empty() ? html : ReplaceFirst(result, "</body>", inner + "</body>");
}

std::string ApplySubpagesBlock(const std::string& html, bool keep) {
  if (!Contains(html, "<!--subpages-->")) return html;
  if (keep) return ReplaceFirst(ReplaceFirst(html, "<!--subpages-->", ""), "<!--/subpages-->", "");
  std::string result = html;
  // Only the erasing is wanted here, so the returned inner text is dropped.
  TakeMarkedBlock(result, "<!--subpages-->", "<!--/subpages-->");
  return result;
}

std::string ExpandBreadcrumbMacros(const TWebTemplate& engine, const std::string& html, const std::string& parentName,
                                   const std::string& parentAddress) {
  // The link with id "ma" has priority; the active level-1 link is tried only when the first gives
  // no address.
  std::string address = LinkAddress(html, "<a id=\"ma\"");
  if (address.empty()) address = LinkAddress(html, "<a class=\"level1 mmenu active\"");
  std::string result = ReplaceAll(html, "%W_CATEGORY_URL%", address);
  if (engine.parentMenuId > 0 && !parentName.empty()) {
    std::string subAddress = parentAddress;
    // The parent's address is taken as relative to the site root, so a page in a folder climbs one
    // level: "shop.html" becomes "../shop.html". An empty address stays empty.
    if (!subAddress.empty() && !engine.pageFolder.empty()) subAddress = "../" + subAddress;
    ReplaceAllIn(result, "%W_SUBMENUNAME%", HtmlEncode(parentName));
    return ReplaceAll(result, "%W_SUBMENUURL%", HtmlEncode(subAddress));
  }
  // Without a parent name the sub-page crumb is emptied but its bc_sub tags stay. The opening tag
  // is 8 characters long: with it at 100 and the closing tag at 130, 22 characters go from 108 on.
  const size_t open = result.find("<bc_sub>");
  const size_t close = open == std::string::npos ? open : result.find("</bc_sub>", open);
  if (close != std::string::npos) result.erase(open + 8, close - open - 8);
  return result;
}

std::string MoveFooterStyle(const std::string& html, const std::string& footerText) {
  const std::string css = ExtractBetweenCS(footerText, kStyleTag, "</style>", "", true);
  // The match is on the element's exact text, so identical copies elsewhere in the page go too,
  // while a style element with other content stays.
  const std::string result = ReplaceAll(html, kStyleTag + css + "</style>", "");
  return InsertPageCss(result, css, false);
}

void AddHeaderImageCss(TWebTemplate& engine, const std::string& decodedCategory) {
  const TWebIni& settings = engine.settings;
  const std::string selector = "." + settings.ART_PREFIX + (settings.WEBTEMPLATE_ART_V4 ? "header" : "header:before");
  const std::string pictures = engine.projectFolder + "template_user/images/";
  // The rule is left open after "cti_0"; each branch below adds its suffix, the extension and the
  // closing characters. For page 12 in a folder, with ".jpg" as extension, the address ends as
  // ../images/cti_0_12.jpg.
  const std::string rule = std::string(kCrLf) + selector + "{background-image:" + settings.WEBTEMPLATE_ART_V4_STOCKIMG +
                           (engine.pageFolder.empty() ? " url(images/cti_0" : "url(../images/cti_0");
  const std::string extension = settings.WEBTEMPLATE_ART_EIMAEXT;
  const std::string suffix = GetCategorySuffix(decodedCategory);
  const std::string pageSuffix = "_" + std::to_string(engine.currentId);
  // The most specific picture wins: category, then page, then the general one. The .usr file is
  // only tested for existence, and its name does not enter the rule.
  if (IsFile(pictures + "cti_0" + suffix + ".usr")) {
    engine.pageCss += rule + suffix + extension + ");}";
  } else if (engine.currentId > 0 && IsFile(pictures + "cti_0" + pageSuffix + ".usr")) {
    engine.pageCss += rule + pageSuffix + extension + ");}";
  } else {
    engine.pageCss += rule + extension + ");}" + kCrLf;
  }
}

std::string InsertPageCss(const std::string& html, const std::string& css, bool wholePage) {
  if (Trim(css).empty()) return html;
  const std::string head = wholePage ? html : ExtractBetweenCS(html, "<head", "</head", "", true);
  // A new style element depends on the endscripts marker being in the page, as that is its only
  // anchor.
  if (head.find(kStyleTag) == std::string::npos) {
    return ReplaceFirst(html, "<!--endscripts-->",
                        std::string("<!--endscripts-->") + kCrLf + kStyleTag + kCrLf + css + "</style>");
  }
  // The new rules go to the front of the element, so existing rules of equal weight come later and
  // override them.
  return ReplaceFirst(html, kStyleTag, kStyleTag + std::string(kCrLf) + css);
}

}  // namespace vlm
