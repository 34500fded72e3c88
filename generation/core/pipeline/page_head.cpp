/*
 * Puts a page's content into the template's page block and fills its head with metas, script
 * markers and tags. The functions take HTML text and hand back changed text, except
 * AddGlobalScriptsTag, which edits in place. InsertPageMeta leaves the two script markers that
 * later head insertions look for, and ends with InsertProtectedPageInclude, which puts PHP in
 * front of the whole page. Values come from the record Pages stands on, the template sections and
 * the project settings, and InsertLoginFormId may also write a page setting back.
 */
#include "generation/core/pipeline/page_head.h"

#include <filesystem>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/engine/frame_parts.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/macros/field_macros.h"
#include "generation/core/pipeline/template_section.h"
#include "generation/core/menus/menu_record.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_lookups.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/tdm.h"

namespace vlm {
namespace {

// XHTML projects close every tag of the META block.
std::string CloseMetaTags(std::string meta) {
  // Closes every tag blindly; the replacements after it repair what must not be closed, so this
  // one has to come first.
  ReplaceAllIn(meta, ">", "/>");
  // Tags that were closed already got a second slash: "<link />" became "<link //>" and is "<link
  // />" again here.
  ReplaceAllIn(meta, "//>", "/>");
  ReplaceAllIn(meta, "--/>", "-->");
  ReplaceAllIn(meta, "javascript\"/>", "javascript\">");
  ReplaceAllIn(meta, "</script/>", "</script>");
  // Needs "</script>" restored by the line before: 'src="a.js"/></script/>' is
  // 'src="a.js"/></script>' by now and ends as 'src="a.js"></script>'.
  return ReplaceAll(meta, "/></script>", "></script>");
}

// A page without a description of its own, as New Page leaves one, is
// described by its language's slogan: an empty description leaves search
// engines and link previews with nothing to show.
std::string Description(const TWebIni& settings, Dataset& pages, bool mobile) {
  if (mobile && pages.HasField("W_MOBILEDESC")) {
    const std::string own = FieldTextOrEmpty(pages, "W_MOBILEDESC");
    // The mark asks for no description at all, while an empty W_MOBILEDESC falls through to the
    // ordinary one.
    if (own == "%NODESCRIPTION%") return {};
    if (!own.empty()) return own;
  }
  const std::string own = FieldTextOrEmpty(pages, "W_METADESCRIPTION");
  if (!Trim(own).empty()) return own;
  const int language = settings.GetLanguageIndex(FieldTextOrEmpty(pages, "W_LANGUAGE"));
  // Language indexes count from 1; a lower result means the language was not found, so there is no
  // slogan to take.
  if (language < 1) return {};
  // The field is picked from the list while still encoded and decoded afterwards; a slogan may
  // hold "%W_" field macros, which are filled from this page's record.
  const std::string slogan = UrlDecode(GetField(settings.LANG_SITENAMES2, language));
  return Contains(slogan, "%W_") ? ExpandFieldMacros(pages, slogan) : slogan;
}

std::string ApplyFavicon(const TWebIni& settings, std::string meta) {
  namespace fs = std::filesystem;
  const std::string web = settings.ProjectFolder() + "web/";
  // favicon.ico decides whether the block stays: without it the text from the opening mark through
  // the closing mark is cut out, and a META block lacking either mark stays as it is.
  if (!fs::exists(web + "favicon.ico")) {
    const size_t start = meta.find("<!--favicon-->");
    const size_t end = meta.find("<!--/favicon-->", start == std::string::npos ? 0 : start);
    if (start != std::string::npos && end != std::string::npos)
      meta.erase(start, end + std::string_view("<!--/favicon-->").size() - start);
    return meta;
  }
  ReplaceFirstIn(meta, "<!--favicon-->", "");
  ReplaceFirstIn(meta, "<!--/favicon-->", "");
  constexpr std::string_view kIco = ".ico\" type=\"image/ico\"";
  // A GIF goes before a PNG, and the type changes with the name: 'favicon.ico" type="image/ico"'
  // becomes 'favicon.gif" type="image/gif"'.
  if (fs::exists(web + "favicon.gif")) return ReplaceFirst(meta, kIco, ".gif\" type=\"image/gif\"");
  if (fs::exists(web + "favicon.png")) return ReplaceFirst(meta, kIco, ".png\" type=\"image/png\"");
  return meta;
}

bool HasRssMeta(int pageType) {
  using namespace page_type;
  // These are the same page types that GenerateSpecialPages in the pipeline hands to the outside
  // services.
  return pageType == kCalendar || pageType == kBlog || pageType == kPhotoblog || pageType == kPodcast ||
         pageType == kGuestbook || pageType == kSurvey;
}

}  // namespace

std::string ApplyPageBlock(const TWebIni& settings, const std::string& html, const std::string& pageScripts) {
  std::string block = PageSection(settings, "PAGE");
  // The fallback block has no footer place when the footer has its own frame, in step with
  // RunPasses, which then skips the footer pass.
  if (block.empty())
    block = settings.WEBDEFTEMPLATE_FOOTERINNF ? "%PAGEHEADER%%PAGECONTENT%" : "%PAGEHEADER%%PAGECONTENT%%PAGEFOOTER%";
  // Content-only pages override both the template's block and the fallback, so they get no header
  // or footer place.
  if (FindAsciiNoCase(pageScripts, "%RENDER_CONTENT_ONLY%") != std::string::npos || settings.TEMPLATEZERO)
    block = "%PAGECONTENT%";
  size_t tagLength = 0;
  const size_t tagAt = FindBodyTag(html, tagLength);
  if (tagAt == std::string::npos) return html;
  const size_t start = tagAt + tagLength;
  const size_t end = html.find("</body>", start);
  if (end == std::string::npos || end == start) return html;
  std::string content = html.substr(start, end - start);
  // The page-content marks enclose the page's own content, not the header or
  // footer the block puts around it: special pages' engines and the editors
  // fill what stands between them.
  if (block != "%PAGECONTENT%" && content.find("<!--page-->") == std::string::npos)
    content = "<!--page-->" + content + "<!--/page-->";
  // Everything up to the end of the body tag and from "</body>" on stays; what lay between returns
  // inside the block.
  return html.substr(0, start) + ReplaceFirst(block, "%PAGECONTENT%", content) + html.substr(end);
}

std::string InsertPageMeta(const TWebIni& settings, Dataset& pages, const std::string& html,
                           const std::string& category, bool mobile) {
  std::string meta = mobile ? PageSection(settings, "MOBILE_META") : std::string();
  // A template without a mobile section falls back to the ordinary META block.
  if (meta.empty()) meta = PageSection(settings, "META");
  meta = SelectCategoryBlock(meta, category);
  const bool xhtml = settings.IsXhtml();
  // Tags are closed before any value goes in, so a ">" inside a description or keyword is never
  // rewritten.
  if (xhtml) meta = CloseMetaTags(meta);

  ReplaceAllIn(meta, "%DESCRIPTION%", HtmlAttributeText(Description(settings, pages, mobile)));
  ReplaceAllIn(meta, "%KEYWORDS%", HtmlAttributeText(FieldTextOrEmpty(pages, "W_METAKEYWORDS")));
  const std::string robots = FieldTextOrEmpty(pages, "W_ROBOTSMETA");
  // A robots tag in the template wins over the page's own. The added tag closes itself to suit
  // XHTML, since CloseMetaTags has already run.
  if (!robots.empty() && FindAsciiNoCase(meta, "name=\"ROBOTS\"") == std::string::npos) {
    meta = "<meta name=\"robots\" content=\"" + HtmlAttributeText(robots) + "\"" + (xhtml ? "/>" : ">") + "\r\n" + meta;
  }
  meta = ApplyFavicon(settings, meta);
  const int pageType = pages.FieldByName("W_PAGETYPE").AsInteger();
  if (HasRssMeta(pageType)) meta += "\r\n<!--rss_meta-->";
  // Both markers must stand in this order, since scripts are placed by them later.
  meta = Trim(meta) + "\r\n<!--scripts-->\r\n<!--endscripts-->";

  std::string result = ReplaceFirst(html, "</head>", meta + "\r\n</head>");
  // The include goes in last because it has to stand before the first character of the page.
  return InsertProtectedPageInclude(pages, result, GetPageFolder(pages, false));
}

std::string InsertLoginFormId(const TWebIni& settings, const std::string& html, int pageId) {
  const std::string field = "<input type=\"hidden\" name=\"loginid\" value=\"" + std::to_string(pageId) + "\"" +
                            (settings.IsXhtml() ? " />" : ">");
  std::string result = html;
  // Each login form gets its own hidden field right after its opening tag. The search resumes one
  // character past the form's start, and the inserted field holds no form tag, so the loop ends.
  for (size_t at = result.find("<form name=\"login\""); at != std::string::npos;
       at = result.find("<form name=\"login\"", at + 1)) {
    const size_t close = result.find('>', at);
    if (close == std::string::npos) break;
    result.insert(close + 1, field);
  }
  int loginId = ParseInt(pageSettingsStore().ReadPageSetting(pageId, "LOGINID", kFirstProtectedPage), 0);
  if (loginId == -1) {
    const std::string protectedPages = ListPagesByLoginId(dm(), pageId);
    const std::string firstLine = protectedPages.substr(0, protectedPages.find_first_of("\r\n"));
    // Takes the first field of the first listed page as the id; an empty list parses to 0 and
    // leaves loginId at -1.
    const int first = ParseInt(GetField(firstLine, 1), 0);
    if (first != 0) {
      loginId = first;
      // Storing the id means the next build reads it directly and skips the page list.
      pageSettingsStore().WritePageSettings(pageId, {"LOGINID"}, {std::to_string(first)});
    }
  }
  return ReplaceAllCases(result, "%LOGINID%", std::to_string(loginId));
}

std::string InsertProtectedPageInclude(Dataset& pages, const std::string& html, const std::string& folder) {
  auto protect = pages.FindField("W_PROTECT");
  if (!protect || !protect->AsBoolean()) return html;
  // A page that carries the include already is returned unchanged, so running this twice adds it
  // once.
  if (Contains(html, "<?php $thispage_id")) return html;
  // PHP has to run before any output is sent. Page 12 starts with '<?php $thispage_id = "12";
  // include_once', followed by the folder's prefix and the script path.
  return "<?php $thispage_id = \"" + std::to_string(pages.FieldByName("W_ID").AsInteger()) + "\"; include_once \"" +
         FolderPrefix(folder) + "documents/centraladmin.php\"; ?> " + html;
}

void AddGlobalScriptsTag(std::string& html, bool rootPage) {
  if (Contains(html, "scripts.js")) return;
  std::string tag = "<script type=\"text/javascript\" src=\"../documents/scripts.js\"></script>";
  // A page in the site root reaches the documents folder without going up one level.
  if (rootPage) ReplaceFirstIn(tag, "../", "");
  html = InsertIntoPageHead(html, tag, {.atScriptsMarker = true});
}

}  // namespace vlm
