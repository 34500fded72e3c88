/*
 * Joins a page body with a mobile template into the finished page. AssembleMobilePage picks the
 * template and runs the body through its passes; the body's head then goes to %HEAD% and its inner
 * part to %BODY%. Macros, template sections, scripts, CSS and fonts are worked into the joined
 * page after that. The order counts, since steps look for placeholders and tags that earlier ones
 * brought in. The cursor of engine.dataset must stand on the target's record: the passes read the
 * page's fields there, while target supplies its names, folder and type.
 */
#include "generation/core/mobile/mobile_pages.h"

#include <string>

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/compose/frame_sections.h"
#include "generation/core/engine/folder_links.h"
#include "generation/core/engine/frame_parts.h"
#include "generation/core/engine/page_split.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/headfix/head_blocks.h"
#include "generation/core/headfix/jquery_loading.h"
#include "generation/core/macros/conditions.h"
#include "generation/core/macros/counter_login.h"
#include "generation/core/macros/field_macros.h"
#include "generation/core/macros/language_links.h"
#include "generation/core/macros/page_macros.h"
#include "generation/core/macros/page_urls.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/mobile/mobile_detection.h"
#include "generation/core/outside_services.h"
#include "generation/core/passes/page_body.h"
#include "generation/core/passes/page_objects.h"
#include "generation/core/pipeline/page_head.h"
#include "generation/core/pipeline/page_scripts.h"
#include "generation/core/pipeline/template_section.h"
#include "generation/core/styles/google_fonts.h"
#include "generation/core/styles/text_styles_css.h"
#include "generation/core/support/editable_areas.h"
#include "generation/core/engine/template_files.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_record_flags.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"
#include "foundation/core/text/shaping/text_build.h"

namespace vlm {
namespace {

// A style's list of the web fonts it uses: "none" when it uses none, so two
// lists are joined only after that word is dropped.
std::string ChosenFonts(const std::string& list) { return list == "none" ? std::string() : list; }

// The first match wins: a footer page, then a first-generation site, then the page's own file
// (i_noframes12.html for page 12), and last the W_SHOWMENU field. Only a field set to false picks
// the section without a template; a missing or null one counts as true.
std::string TemplateText(const TWebIni& settings, Dataset& pages, const MobilePageTarget& target) {
  if (target.pageType == page_type::kFooter) return PageSection(settings, "MOBILE_PAGE_FOOTER");
  if (!settings.MOBILE_V20) return PageSection(settings, "MOBILE_PAGE");
  const std::string own =
      settings.ProjectFolder() + "template_user/i_noframes" + std::to_string(target.pageId) + ".html";
  if (PathExists(own)) return LoadTextFile(own);
  auto showMenu = pages.FindField("W_SHOWMENU");
  if (showMenu && !showMenu->IsNull() && !showMenu->AsBoolean())
    return PageSection(settings, "MOBILE_PAGE_2_NOTEMPLATE");
  return PageSection(settings, "MOBILE_PAGE_2");
}

// The "<!--page-->" part of the language's mobile footer, its pictures
// addressed from a page folder. Only a numeric footer id names a file.
std::string FooterText(const TWebIni& settings, int languageIndex) {
  // An index below 1, such as the 0 passed for intro pages, takes the first language's footer.
  const std::string footerId = Trim(GetField(settings.FOOTERS, languageIndex < 1 ? 1 : languageIndex));
  if (footerId.empty() || footerId.find_first_not_of("0123456789") != std::string::npos) return {};
  const std::string file = settings.ProjectFolder() + "web/documents/i_" + footerId + ".html";
  if (!PathExists(file)) return {};
  std::string footer = ExtractBetweenCS(LoadTextFile(file), "<!--page-->", "<!--/page-->");
  // Each src gets the prefix first, and the next replacement takes it off absolute addresses
  // again: "a.png" becomes "../documents/a.png", while an address starting with http ends up as it
  // began.
  ReplaceAllIn(footer, "src=\"", "src=\"../documents/");
  return ReplaceAll(footer, "src=\"../documents/http", "src=\"http");
}

std::string RemoveViewportTags(std::string html) {
  // The search goes on at the place of the cut, so tags that follow directly are found too. A tag
  // that is never closed takes the rest of the text with it.
  for (size_t at = html.find("<meta name=\"viewport\""); at != std::string::npos;
       at = html.find("<meta name=\"viewport\"", at)) {
    const size_t end = html.find('>', at);
    html.erase(at, end == std::string::npos ? std::string::npos : end + 1 - at);
  }
  return html;
}

// Body passes: head block, body attributes, page objects and macros.
std::string RunBodyPasses(TWebTemplate& engine, const MobilePageTarget& target, std::string body) {
  TWebIni& settings = engine.settings;
  Dataset& pages = engine.dataset;
  body = InsertPageMeta(settings, pages, body, target.category, true);
  body = ApplyPageBodyAndScripts(pages, body, true, settings);
  // Comes after the two head passes, so a viewport tag they brought in is removed as well.
  body = RemoveViewportTags(body);
  body = ConvertPageObjects(body, {.page = &pages,
                                   .pageType = target.pageType,
                                   .charset = target.charset,
                                   .pageId = 0,
                                   .language = target.language,
                                   .webFolderPath = target.webFolderPath,
                                   .pageFolder = target.folder,
                                   .fileName = target.mobileFileName,
                                   .category = target.category,
                                   .convertForms = true,
                                   .tooltips = IsPageHiddenInMenu(pages) || IsDetailPageType(target.pageType),
                                   .mobile = true})
             .html;
  return ExpandPageMacros(body, {.useRecord = true,
                                 .page = &pages,
                                 .lookup = &pages,
                                 .language = target.language,
                                 .category = target.category,
                                 .pageId = FieldIntOrZero(pages, "W_ID"),
                                 .pageType = target.pageType,
                                 .pageFolder = target.folder,
                                 .scriptFolder = target.folder,
                                 .mobile = true,
                                 .pageRules = {}});
}

std::string StyleSheetLinks(const MobilePageTarget& target, std::string body) {
  if (target.pageType == page_type::kIntro) body = UseNoFramesTextStyles(body);
  // A changed name no longer matches "textstyles.css", so on a footer page the next line moves on
  // to a second link if there is one.
  if (target.pageType == page_type::kFooter) ReplaceFirstNoCaseIn(body, "textstyles.css\"", "textstyles_nf.css\"");
  ReplaceFirstIn(body, "textstyles.css", "textstyles_nf.css");
  return ReplaceFirst(body, "\"../styles.css\"", "\"../documents/textstyles_nf.css\"");
}

// Four page types get a canonical link. The address is made by joining COMPANYURL, folder and file
// name, which suits only a local file, so a link name containing "http" gives none.
std::string CanonicalLink(const TWebIni& settings, const MobilePageTarget& target) {
  const int type = target.pageType;
  if ((type != page_type::kNormal && type != page_type::kSavedLayout && type != page_type::kHtmlEditor &&
       type != page_type::kRequest) ||
      Contains(target.linkFileName, "http"))
    return {};
  return "<link rel=\"canonical\" href=\"" + HtmlEncode(settings.COMPANYURL + target.folder + target.linkFileName) +
         "\">" + kCrLf;
}

// The body's head goes into the template's "%HEAD%"; an HTML5 body also
// brings its opening (doctype to "<head>") with the charset right after it.
std::string SetHead(const TWebIni& settings, const MobilePageTarget& target, const std::string& body,
                    std::string page) {
  std::string head = CanonicalLink(settings, target) + ExtractBetween(body, "<head>", "</head>");
  if (settings.HTML_OUTPUT != "HTML5") {
    // The tag is matched exactly, including its two spaces before content.
    ReplaceFirstIn(head, "<meta http-equiv=\"content-type\"  content=\"text/html; charset=UTF-8\" />",
                   "<meta charset=\"UTF-8\">");
    return ReplaceFirst(page, "%HEAD%", head);
  }
  auto opening = [](const std::string& text) {
    const size_t at = FindAsciiNoCase(text, "<head>");
    // The 6 is the length of "<head>", so the opening ends just behind that tag.
    return at == std::string::npos ? std::string() : text.substr(0, at + 6);
  };
  std::string bodyOpening = opening(body);
  const std::string charset = "<meta charset=\"UTF-8\">";
  if (Contains(head, charset)) {
    // Without this the charset would stand behind the canonical link, which comes first in the
    // head text.
    ReplaceFirstIn(head, charset, "");
    bodyOpening += charset;
  }
  // A template without a "<head>" keeps its own beginning.
  if (const std::string templateOpening = opening(page); !templateOpening.empty())
    ReplaceFirstIn(page, templateOpening, bodyOpening);
  return ReplaceFirst(page, "%HEAD%", head);
}

std::string InsertPageCss(std::string page, const std::string& css) {
  // CSS that the page already contains isn't added a second time.
  if (css.empty() || Contains(page, css)) return page;
  const std::string style = std::string("<style type=\"text/css\">") + kCrLf + css + "</style>" + kCrLf;
  // The marker is kept behind the style; a page without it gets the style at the end of its head.
  if (Contains(page, "<!--scripts-->")) return ReplaceAll(page, "<!--scripts-->", style + "<!--scripts-->");
  return ReplaceAll(page, "</head>", style + "</head>");
}

}  // namespace

std::string AssembleMobilePage(TWebTemplate& engine, const MobilePageTarget& target, std::string body) {
  TWebIni& settings = engine.settings;
  Dataset& pages = engine.dataset;
  const bool footerPage = target.pageType == page_type::kFooter;
  std::string page = TemplateText(settings, pages, target);
  // Only the second generation reads the page's own CSS. It is fetched here but put in near the
  // end, by InsertPageCss.
  const std::string pageCss = settings.MOBILE_V20 && pages.FindField("W_MOBILECSS")
                                  ? ExtractBetween(FieldTextOrEmpty(pages, "W_MOBILECSS"), "<css>", "</css>")
                                  : std::string();
  const int languageIndex = target.pageType == page_type::kIntro ? 0 : settings.GetLanguageIndex(target.language);
  const std::string footer = footerPage ? std::string() : FooterText(settings, languageIndex);
  ReplaceAllIn(page, "%W_ID%", std::to_string(target.pageId));
  ReplaceAllIn(page, "%ROOT%", target.isRoot ? "1" : "0");
  ReplaceAllIn(page, "%LANG%", std::to_string(languageIndex));
  ReplaceFirstIn(page, "%MORE_JS%", "");
  // A body with %NOPAGEFOOTER% switches the footer off for its page, and the mark is removed
  // before the body passes see it.
  if (Contains(body, "%NOPAGEFOOTER%")) {
    ReplaceAllIn(page, "%FOOTER%", "");
    ReplaceAllIn(body, "%NOPAGEFOOTER%", "");
  } else {
    ReplaceFirstIn(page, "%FOOTER%", footer);
  }

  body = RunBodyPasses(engine, target, body);
  body = StyleSheetLinks(target, body);
  body = ExpandSiteLanguagesMacros(body, settings.SITELANGUAGES, target.pageType != page_type::kIntro, target.language);
  if (target.isRoot) {
    // A root page isn't inside a page folder, so its links lose one step up: "../images/a.png"
    // becomes "images/a.png". This has to follow StyleSheetLinks, whose "../documents/" link must
    // be shortened too.
    ReplaceAllIn(body, "\"../", "\"");
    ReplaceAllNoCaseIn(body, "url(../", "url(");
  }
  ReplaceFirstIn(body, "%PAGEHEADER%", "");
  ReplaceFirstIn(body, "</title>", std::string("</title>") + kCrLf);
  // Must come before SetHead, which copies the body's head into the template; a style added to
  // body later wouldn't get there.
  body = InsertMobileBodyStyle(settings, settings.MOBILE_CSS, body);

  page = SetHead(settings, target, body, page);
  std::string headScripts;
  // SetHead has already taken the head, so the split serves for the inner body here and for the
  // body tag's attributes further down.
  const SplitPage split = SplitPageHtml(body, false, headScripts);
  ReplaceFirstIn(page, "%BODY%", split.body);
  const size_t doctype = FindAsciiNoCase(body, "<!doctype");
  if (doctype != 0) page = body.substr(0, doctype) + page;
  // Footer text placed at %FOOTER% goes through this step as part of the page that carries it, so
  // its macros are filled from that page's record. A footer page itself skips the step.
  if (!footerPage) {
    page = ExpandFieldMacros(pages, page);
    if (Contains(page, "%PAGE_URL%")) page = ExpandPageUrlMacros(pages, nullptr, page);
  }
  // A root page lies beside the index file, other pages one folder below it.
  ReplaceFirstIn(page, "%HOME%", target.isRoot ? "index_mobile.html" : "../index_mobile.html");
  std::string title = FieldTextOrEmpty(pages, "W_MOBILETITLE");
  if (title.empty()) title = FieldTextOrEmpty(pages, "W_WAPPAGE");
  ReplaceFirstIn(page, "%TITLE%", HtmlEncode(title));
  // Decided on the body alone, and used again below: a page with editable areas skips the Google
  // fonts step.
  const bool editable = Contains(body, "<a href=\"?type=edarea");
  if (editable)
    page =
        ConvertEditableAreas(page, {target.pageId, target.pageType, target.folder}, settings, settings.ProjectFolder());

  const std::string headTop = PageSection(settings, "MOBILE_HEAD_TOP", true);
  const std::string headBottom = PageSection(settings, "MOBILE_HEAD_BOTTOM", true);
  page = InsertBodySection(engine, page, target.category, true);
  page = InsertBodyEndSection(engine, page, target.category, true);
  page = InsertDocTopSection(engine, page, target.folder, target.category, true);
  // The top section goes in behind the title and the bottom one at the end of the head, each
  // passed through SelectCategoryBlock for the page's category. Both are in place before
  // AddPageScripts and ConsolidateHeadBlocks, so those steps work on their tags as well.
  if (!headTop.empty())
    ReplaceFirstIn(page, "</title>", std::string("</title>") + kCrLf + SelectCategoryBlock(headTop, target.category));
  if (!headBottom.empty())
    ReplaceFirstIn(page, "</head>", SelectCategoryBlock(headBottom, target.category) + kCrLf + "</head>");
  ReplaceFirstIn(page, "%MARQUEE%", settings.mobile_marquee ? "1" : "0");

  page = AddPageScripts(settings, pages, page, target.folder, target.pageType, true);
  page = ConsolidateHeadBlocks(target.pageType, target.folder, page, settings.CONTENTBUILDER);
  page = AdjustFolderLinks(page, target.folder, "");
  // The template's body tag takes over the attributes of the page's own: a tag with onload="go()"
  // gives class="mobile" followed by onload="go()".
  ReplaceFirstIn(page, "<body", "<body class=\"mobile\" " + ExtractBetween(split.bodyTag, "<body ", ">"));
  // Added after ConsolidateHeadBlocks, so that step doesn't see this style block.
  page = InsertPageCss(page, pageCss);
  if (target.pageType == page_type::kLogin) page = InsertLoginFormId(settings, page, target.pageId);
  // Where both apply, the lister page is generated before the conditions are translated, so
  // conditions it brings in are translated too.
  if (IsListerPageType(target.pageType)) page = outsideServices().GenerateListerPage(pages, page, target.pageType);
  if (ConditionsDecidedAtRunTime(target.pageType)) page = outsideServices().TranslateIfMacros(page);
  if (!editable) {
    // Runs on the nearly finished page, so fonts named in the page's own CSS and in the head
    // sections are seen as well.
    const std::string fonts = TWEbFonts::AddGoogleFontsInCss(
        page, ChosenFonts(settings.CSS_USEDGOOGLEFONTS) + ChosenFonts(settings.MOBILECSS_USEDGOOGLEFONTS),
        SharedTemplateFolder(ProgramFolder()));
    page = TWEbFonts::InsertGoogleFontsLink(page, fonts, "", settings.IsXhtml(), true);
  }
  // Expanded late enough to catch a counter from the inserted sections or the footer text, which
  // then gets this page's id.
  if (!footerPage && Contains(page, "%COUNTER("))
    page = ExpandCounterMacro(page, target.pageId, target.pageType, target.folder, true);
  // The jQuery decision comes last, since the steps before it may have added scripts that use it.
  return WithoutDefaultScriptTypes(LoadJqueryWhereUsed(page));
}

}  // namespace vlm
