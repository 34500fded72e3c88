/*
 * Takes one page through a fixed run of text replacements on the shared member html. ParsePage
 * first copies its arguments into members, because steps such as ExpandAreas read them from there.
 * Head scripts, folder links and frame images come first, then menu marking, login box and areas,
 * and the finishing passes last. That order matters: ExpandAreas can set needsSwfObject,
 * needsTooltips and tooltipClasses, which ApplyFinishingPasses then turns into scripts for the
 * page.
 */
#include "generation/core/parser/page_parser.h"

#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/text_replace.h"
#include "generation/core/build/page_outcome.h"
#include "generation/core/engine/folder_links.h"
#include "generation/core/headfix/head_blocks.h"
#include "generation/core/headfix/jquery_loading.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/macros/page_urls.h"
#include "generation/core/macros/site_search.h"
#include "generation/core/outside_services.h"
#include "generation/core/pipeline/header_image.h"
#include "generation/core/pipeline/page_head.h"
#include "generation/core/pipeline/page_scripts.h"
#include "generation/core/styles/google_fonts.h"
#include "generation/core/support/category_suffix.h"
#include "generation/core/support/editable_areas.h"
#include "generation/core/support/external_addresses.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_types.h"
#include "site/core/ports/page_settings_store.h"
#include "site/core/settings/web_ini.h"
#include "site/core/table/page_cursor.h"
#include "site/core/table/tdm.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
TPageParser::TPageParser(Dataset& pages) : TPageParser(pages, dm().tabWeb_clone) {}

std::string TPageParser::ParsePage(bool withoutFrameArg, const std::string& htmlArg, const std::string& headScripts,
                                   const std::string& languageArg, const std::string& categoryArg,
                                   const std::string& folderArg, const std::string& subfolders, int pageTypeArg,
                                   int pageIdArg) {
  settings = WebIni();
  if (!settings) return htmlArg;
  withoutFrame = withoutFrameArg;
  html = htmlArg;
  language = languageArg;
  category = categoryArg;
  folder = folderArg;
  pageType = pageTypeArg;
  pageId = pageIdArg;
  languageIndex = settings->GetLanguageIndex(language);
  rootPrefix = folder.empty() ? "" : "../";
  if (folder.empty()) ReplaceAllCasesIn(html, "xroot=0", "xroot=1");

  if (Contains(html, "_PAGE_URL%")) ExpandPrevNextMacros();
  if (settings->CA_HIDDING_PROTECTED) StripHiddenSubmenus();
  ApplyHeadScripts(headScripts);
  ReplaceAllIn(html, "%ROOT%", folder.empty() ? "1" : "0");
  // languageIndex counts from 1, so 0 is free to mark the intro page; a page in the third language
  // gets 3.
  ReplaceAllIn(html, "%LANG%", pageType == page_type::kIntro ? "0" : std::to_string(languageIndex));
  html = AdjustFolderLinks(html, folder, subfolders);
  ApplyTemplateImages();

  // Detail pages count as lying in a sub-menu whatever their level; other pages do so on level 1
  // unless W_NOTINMENU is set.
  inSubMenu = IsDetailPageType(pageType) ||
              (pages_.FieldByName("W_MENULEVEL").AsInteger() == 1 && !OptionalTrue(pages_, "W_NOTINMENU"));
  if (settings->WEBTEMPLATE_ART)
    MarkActiveArtMenuItems();
  else
    MarkActiveMenuItems();

  if (Contains(html, "%SITESEARCH(") || Contains(html, "%SEARCH:SEARCH%"))
    html = ExpandSiteSearchMacro(html, language, folder, pageId, false, GetPageCharset(pages_));
  if (!settings->TEMPLATE_LOGIN_TEMPLATE.empty() && !Contains(html, "<!--login-->")) InsertLoginBox();
  areaExpanded = false;
  ExpandAreas();
  if (Contains(html, "<g:plusone")) {
    const std::string script =
        "<script type=\"text/javascript\" src=\"" + std::string(kPlusOneScriptUrl) + "\"></script>";
    html = InsertIntoPageHead(html, script, {.atScriptsMarker = true});
  }
  // Runs after ExpandAreas, so tokens still standing in the output of the areas are filled as
  // well.
  ReplaceAllIn(html, "%W_ID%", std::to_string(pageId));
  ReplaceAllIn(html, "%P_ID%", std::to_string(pageId));  // an imported template's search form
  ApplyFinishingPasses();
  return html;
}

void TPageParser::ApplyHeadScripts(const std::string& headScripts) {
  // Scripts that bring their own jquery.js are not inserted, nor is a block the page already holds
  // word for word.
  if (withoutFrame || headScripts.empty() || Contains(headScripts, "jquery.js") || Contains(html, headScripts)) return;
  // The marker is written back in front of the scripts, so later insertions still find it. Without
  // a marker the scripts go to the end of the head.
  if (Contains(html, "<!--scripts-->"))
    ReplaceFirstIn(html, "<!--scripts-->", "<!--scripts-->\r\n" + headScripts);
  else
    ReplaceFirstIn(html, "</head>", headScripts + "\r\n</head>");
}

// The header extension, the category title images and banners, and the
// footer element of shop pages: all parts of the template frame.
void TPageParser::ApplyTemplateImages() {
  if (withoutFrame) return;
  if (Contains(html, "<!--%PageHeaderExt%-->")) {
    std::string header;
    // Intro and footer pages get no header image, but their marker is still replaced, by nothing.
    if (pageType != page_type::kIntro && pageType != page_type::kFooter) {
      header =
          MakePageHeaderImage(*settings, pages_, "\"%PageHeaderImage%\"", "PAGEHEADERIMAGE",
                              {.force = settings->REFRESHALL, .refresh = false, .headerText = {}, .imageSettings = {}});
    }
    ReplaceFirstIn(html, "<!--%PageHeaderExt%-->", header);
  }
  if (Contains(html, "name=\"cat_ima\"")) html = outsideServices().ApplyCategoryTitleImages(html, category, pageId);

  // The suffix becomes part of file names, so with UNICODE2 it is built from the decoded category.
  // Given a suffix of _2, images/banner_2.usr must exist for headline.jpg to become
  // headline_2.jpg.
  const std::string fileCategory = settings->UNICODE2 ? DecodePageText(category, 0) : category;
  const std::string suffix = GetCategorySuffix(fileCategory);
  if (IsFile(settings->userTemplateFolder + "images/banner" + suffix + ".usr"))
    ReplaceFirstNoCaseIn(html, "headline.", "headline" + suffix + ".");
  html = outsideServices().ApplyCategoryTitleImages(html, fileCategory, pageId);
}

void TPageParser::ApplyFinishingPasses() {
  const OutsideServices::MediaFolders folders{settings->ProjectFolder(), settings->projectTemplateFolder,
                                              ProgramFolder()};
  if (needsSwfObject || Contains(settings->TEMPLATE_EDIMA, "<id>2</id>") ||
      Contains(settings->TEMPLATE_EDIMA, "<id>3</id>") ||
      (settings->WEBTEMPLATE_ART && Contains(html, "swfobject.registerObject")) || Contains(html, "swfobject.embedSWF"))
    html = outsideServices().InsertSwfObjectScript(html, folders, folder.empty());

  if (needsTooltips && !tooltipClasses.empty()) {
    // GetField splits at "|", hence the exchange. For "a@b" the loop reads a and b, finds field 3
    // empty and stops.
    const std::string classes = ReplaceAll(tooltipClasses, "@", "|");
    std::string scripts;
    for (int i = 1; !GetField(classes, i).empty(); ++i) {
      const std::string script = outsideServices().MakeTooltipScript(GetField(classes, i));
      // Two classes may yield the same script, so one already gathered or already in the page is
      // not added again.
      if (!script.empty() && !Contains(scripts, script) && !Contains(html, script)) scripts += script;
    }
    if (!scripts.empty())
      html = InsertIntoPageHead(html, "<script type=\"text/javascript\">" + scripts + "</script>",
                                {.atScriptsMarker = true});
  }
  if (Contains(html, "%PAGE_URL%")) html = ExpandPageUrlMacros(pages_, &lookup_, html);
  html = AddPageScripts(*settings, pages_, html, folder, pageType, false);
  html = ConsolidateHeadBlocks(pageType, folder, html, settings->CONTENTBUILDER);
  ExpandBannerTexts();
  html = InsertProtectedPageInclude(pages_, html, folder);
  if (GetPageBidiMode(pages_) == 1) {
    // The ">" directly after the id is part of the search, so a div with further attributes stays
    // as it is.
    for (const char* opener : {"<div id=\"xm1\"", "<div id=\"main\"", "<div id=\"mainbg\""})
      ReplaceAllIn(html, std::string(opener) + ">", std::string(opener) + " dir=\"rtl\">");
  }
  ExpandLinkToAdmin();
  if (Contains(html, "<a href=\"?type=edarea"))
    html = ConvertEditableAreas(html, {pageId, pageType, folder}, *settings, settings->ProjectFolder());
  else if (settings->IsEditablePage(pageId))
    EditSettingsAfterPage(*settings, [id = pageId](TWebIni& edited) { edited.RemoveEditablePage(id); });
  const std::string code = settings->GetInterfaceLanguageCode(languageIndex);
  // The closing quote in the pattern limits this to links that end there; one that already carries
  // lang is not given a second.
  ReplaceAllIn(html, "process=forgotpass\"", "process=forgotpass&amp;lang=" + code + "\"");
  ReplaceAllIn(html, "process=register\"", "process=register&amp;lang=" + code + "\"");
  CleanEditorHtml();
  InsertGoogleFonts();
  // Comes last so that scripts added by the steps above are also seen when jQuery is looked for.
  html = WithoutDefaultScriptTypes(LoadJqueryWhereUsed(html));
}

void TPageParser::InsertGoogleFonts() {
  std::string extra;
  if (pageType == page_type::kCalendar) extra = pageSettingsStore().ReadPageSetting(pageId, "GFONTS", "");
  // Adds to the fonts read from the calendar page's own setting, so both sets reach the link.
  if (Contains(html, "class=\"cfont\"")) extra += TWEbFonts::CollectGoogleFonts(html, true);
  html = TWEbFonts::InsertGoogleFontsLink(html, settings->CSS_USEDGOOGLEFONTS, extra, settings->IsXhtml(), true);
}

}  // namespace vlm
