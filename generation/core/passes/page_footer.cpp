/*
 * Puts the footer's pieces into a page and then expands the page macros. InsertPageFooter drives
 * the helpers in a set order: named sections, footer, header, page macros, and last the scripts
 * and styles from the footer's head. Macros are expanded after the placing, so those inside the
 * footer text get this page's values. The move steps cut what they take out of parts.head, which
 * belongs to this one call.
 */
#include "generation/core/passes/page_footer.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/build/page_outcome.h"
#include "generation/core/engine/folder_links.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/macros/counter_login.h"
#include "generation/core/macros/page_urls.h"
#include "generation/core/passes/footer_parts.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr std::string_view kReadyScript = "$(document).ready(function()";
constexpr std::string_view kStyleStart = "<style type=\"text/css\">";

std::string FieldText(Dataset* page, std::string_view column) {
  return page && page->HasField(column) ? page->FieldByName(column).AsString() : std::string();
}

std::string PlaceFooter(std::string html, std::string footer, bool rootPage) {
  if (Contains(html, "%NOPAGEFOOTER%")) {
    // The commented form goes first: removing the bare macro before it would leave an empty
    // comment behind.
    for (std::string_view macro : {"<!--%PAGEFOOTER%-->", "%PAGEFOOTER%", "%NOPAGEFOOTER%"})
      ReplaceAllIn(html, macro, "");
    return html;
  }
  if (rootPage) footer = AdjustFolderLinks(footer, "", "");
  const std::string block = "<!--footer-->" + Trim(footer) + "<!--/footer-->";
  // The bare macro is part of this commented one, so it must wait; otherwise the block would end
  // up inside a comment.
  ReplaceFirstIn(html, "<!--%PAGEFOOTER%-->", block);
  return ReplaceAll(html, "%PAGEFOOTER%", block);
}

std::string PlaceHeader(std::string html, std::string header) {
  if (header.empty()) return ReplaceAllNoCase(html, "%NOPAGEHEADER%", "");
  // The header is emptied but its macro is still replaced below, leaving a bare pair of header
  // marks.
  if (Contains(html, "%NOPAGEHEADER%")) {
    header.clear();
    ReplaceAllIn(html, "%NOPAGEHEADER%", "");
  }
  return ReplaceAll(html, "%PAGEHEADER%", "<!--header-->" + Trim(header) + "<!--/header-->");
}

// The record's title for "%W_WAPPAGE%", its backslashes and apostrophes
// escaped with a backslash for the single-quoted script strings footers put
// it in, then HTML-encoded: text wherever the footer places it.
std::string PageTitle(const std::string& stored, bool utf8) {
  const std::string title = utf8 ? stored : ReplaceAll(stored, "&nbsp;", " ");
  // Backslashes are doubled first; the other way round, the ones added before apostrophes would be
  // doubled too.
  return HtmlEncode(ReplaceAll(ReplaceAll(title, "\\", "\\\\"), "'", "\\'"));
}

std::string ExpandFooterPageMacros(std::string html, const PageFooterRequest& r, const TWebIni& settings) {
  if (Contains(html, "%COUNTER(")) html = ExpandCounterMacro(html, r.pageId, r.pageType, r.pageFolder, r.mobile);
  if (Contains(html, "%LOGGED_INFO")) {
    // Without a record or the column the page counts as not protected.
    const bool isProtected = r.page && r.page->HasField("W_PROTECT") && r.page->FieldByName("W_PROTECT").AsBoolean();
    html = ExpandLoggedInfoMacro(html, r.pageType, isProtected);
  }
  ReplaceAllIn(html, "%W_WAPPAGE%", PageTitle(FieldText(r.page, "W_WAPPAGE"), settings.UNICODE2));
  return r.page ? ExpandPageUrlMacros(*r.page, nullptr, html) : html;
}

// The footer's "$(document).ready" scripts into the page's head, each once.
std::string MoveReadyScripts(std::string html, std::string& head, bool rootPage) {
  for (size_t at; (at = head.find(kReadyScript)) != std::string::npos;) {
    const size_t end = head.find("</script>", at + kReadyScript.size());
    if (end == std::string::npos) break;
    std::string text = head.substr(at + kReadyScript.size(), end - at - kReadyScript.size());
    // Each pass removes what it found, which ends the loop. The closing script tag stays behind,
    // so the block below gets one of its own.
    head.erase(at, end - at);
    // The cut starts at the ready call, so an opening CDATA mark before it is not taken along and
    // its closing mark has to go.
    ReplaceFirstIn(text, "/* ]]> */", "");
    const std::string block = "<script type=\"text/javascript\">\r\n" + std::string(kReadyScript) + text + "</script>";
    html = InsertIntoPageHead(html, block, {.atScriptsMarker = true, .rootPage = rootPage});
  }
  return html;
}

// The footer's style elements in front of the page's "<!--endscripts-->".
std::string MoveStyles(std::string html, std::string& head) {
  for (size_t at; (at = head.find(kStyleStart)) != std::string::npos;) {
    const size_t end = head.find("</style>", at);
    if (end == std::string::npos) break;
    // The 8 is the length of the closing style tag. Inserting each style directly before the
    // marker keeps their order.
    const std::string style = head.substr(at, end + 8 - at);
    head.erase(at, style.size());
    ReplaceFirstIn(html, "<!--endscripts-->", style + "<!--endscripts-->");
  }
  return html;
}

void NoteLinkHoverColour(const std::string& head, TWebIni& settings) {
  const size_t at = head.find(".bkf a{");
  std::string hover;
  if (at != std::string::npos) {
    const size_t end = head.find("</style>", at);
    hover = head.substr(at, end == std::string::npos ? std::string::npos : end - at);
  }
  EditSettingsAfterPage(settings, [used = at != std::string::npos, hover](TWebIni& edited) {
    edited.CSS_USESB = used;
    // Without the rule only the flag changes and the stored text stays.
    if (used) edited.CSS_BKHOVER = hover;
  });
}

}  // namespace

std::string InsertPageFooter(const std::string& html, const PageFooterRequest& r, TWebIni& settings) {
  const bool rootPage = r.pageFolder.empty();
  const bool withFooter = r.pageType != page_type::kIntro && r.pageType != page_type::kFooter;
  std::string out = html;
  PageFooterContent footer;
  FooterParts parts;
  if (withFooter) {
    const int index = r.language.empty() ? 1 : settings.GetLanguageIndex(r.language);
    parts = LoadFooterParts(GetField(settings.FOOTERS, index), r.projectFolder);
    footer = SplitFooterContent(parts.content, FieldText(r.page, "W_CATEGORY"), "../" + r.pageFolder + r.fileName);
    // The page's own text takes the sections before the footer is placed, so a section named "top"
    // fills %section_top% there and not in the footer.
    for (const auto& [name, text] : footer.sections) ReplaceAllIn(out, "%section_" + name + "%", text);
  }
  out = PlaceFooter(out, footer.footer, rootPage);
  out = PlaceHeader(out, footer.header);
  // A footer page keeps its macros, which are then filled in for each page that shows it.
  if (r.pageType != page_type::kFooter) out = ExpandFooterPageMacros(out, r, settings);

  std::string extraCss;
  if (Contains(out, "class=\"imghover\"") && !Contains(out, "a.imghover:hover"))
    extraCss += "a.imghover:hover img{opacity:0.7}\r\n";
  out = MoveReadyScripts(out, parts.head, rootPage);
  out = MoveStyles(out, parts.head);
  // Only a page that read its footer says whether the footer sets a link
  // hover colour: the intro page and the footers would otherwise switch it off.
  if (withFooter) NoteLinkHoverColour(parts.head, settings);
  // Tested again because the styles moved from the footer may have brought the same rule.
  if (!extraCss.empty() && !Contains(out, extraCss))
    ReplaceAllIn(out, "<!--scripts-->", "<style type=\"text/css\">\r\n" + extraCss + "</style>\r\n<!--scripts-->");
  return out;
}

}  // namespace vlm
