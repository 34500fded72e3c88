/*
 * Runs one page's text through the macro steps in a fixed order and returns the finished page.
 * ExpandPageMacros gathers the request, settings and folders into one PassState, and the helpers
 * take the text and hand back a changed one. Record values come first, so macros inside them are
 * seen by later steps; conditionals follow the dates and URLs they may test; styles and scripts
 * are placed last, once the content is settled. Besides the text, a pass can copy a script file
 * into the project and change project settings.
 */
#include "generation/core/macros/page_macros.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_css.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/build/page_outcome.h"
#include "generation/core/headfix/head_extras.h"
#include "generation/core/headfix/inline_scripts.h"
#include "generation/core/macros/button_css.h"
#include "generation/core/macros/charset_meta.h"
#include "generation/core/macros/conditions.h"
#include "generation/core/macros/counter_login.h"
#include "generation/core/macros/date_macros.h"
#include "generation/core/macros/html5_media.h"
#include "generation/core/macros/page_scripts.h"
#include "generation/core/macros/page_urls.h"
#include "generation/core/macros/record_macros.h"
#include "generation/core/macros/remote_include.h"
#include "generation/core/macros/rollover.h"
#include "generation/core/macros/site_search.h"
#include "generation/core/macros/style_carriers.h"
#include "generation/core/navigation/navigation_builders.h"
#include "generation/core/outside_services.h"
#include "generation/core/wrappers/relative_paths.h"
#include "generation/core/wrappers/special_page_markers.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_types.h"
#include "site/core/project/open/open_project.h"
#include "site/core/settings/web_ini.h"
#include "vlm_version.h"

namespace vlm {
namespace {

using namespace page_type;

// What the steps of one page share.
struct PassState {
  // Held by reference, so the state must not outlive the request it was built from.
  const PageMacroRequest& request;
  // Null when there are no settings; the steps check it before use.
  TWebIni* ini;
  OutsideServices::MediaFolders folders;
  // sitePage means fragment mode 0 and rootPage an empty page folder. withRecord implies that
  // request.page is not null, so it may be dereferenced without another check.
  bool sitePage, footer, rootPage, withRecord;
};

bool HoldsAnyCase(const std::string& text, std::string_view part) {
  return FindAsciiNoCase(text, part) != std::string::npos;
}

// The record's charset wins over the project's; without a record or settings the result is 0.
int PageCharset(const PassState& s) {
  if (s.withRecord) return GetPageCharset(*s.request.page);
  return s.ini ? s.ini->CHARSET : 0;
}

std::string ExpandSearchCounterLogin(std::string text, const PassState& s) {
  const PageMacroRequest& r = s.request;
  if (Contains(text, "%SITESEARCH(")) {
    // Takes the charset from the page even when the request does not use its record, and falls
    // back to 0 instead of the project's charset.
    const int charset = r.page ? GetPageCharset(*r.page) : 0;
    text = ExpandSiteSearchMacro(text, r.language, r.pageFolder, r.pageId, true, charset);
  }
  if (s.sitePage && !s.footer) {
    if (Contains(text, "%COUNTER(") || HoldsAnyCase(text, "%COUNTER("))
      text = ExpandCounterMacro(text, r.pageId, r.pageType, r.pageFolder, r.mobile);
    if (Contains(text, "%LOGGED_INFO")) {
      // A missing page, or a dataset without this column, counts as unprotected.
      const bool isProtected = r.page && r.page->HasField("W_PROTECT") && r.page->FieldByName("W_PROTECT").AsBoolean();
      text = ExpandLoggedInfoMacro(text, r.pageType, isProtected);
    }
  }
  return text;
}

// Applies when settings exist and UNICODE2 is off. Charset 0 also gets its typographic characters
// written as entities; other charsets just get the meta tag.
std::string ExpandCharset(std::string text, const PassState& s) {
  if (!s.ini || s.ini->UNICODE2) return text;
  const int charset = PageCharset(s);
  text = FixCharsetMeta(text, charset);
  return charset == 0 ? WesternCharactersToEntities(text) : text;
}

std::string ExpandSlideshows(std::string text, const PassState& s) {
  OutsideServices& outside = outsideServices();
  // All three marks are looked up before anything is expanded, so what one step writes cannot
  // switch on another. A text with both slides and slide images goes through ExpandSlideshows
  // twice.
  const bool slideImages = Contains(text, "&SLIDEIMAGES"), slides = Contains(text, "[slide"),
             mapSlides = Contains(text, "SLIDESHOWNAME=\"");
  if (slides) {
    text = outside.AddSlideshowScripts(text, s.folders, s.request.pageType, s.request.pageFolder);
    text = outside.ExpandSlideshows(s.request.fragmentMode, s.footer, text, s.folders);
    // The slideshows' script names the page's place ("%ROOT%"), which the
    // page's own pass has filled in before they were written.
    ReplaceAllIn(text, "%ROOT%", s.rootPage ? "1" : "0");
  }
  if (mapSlides) text = outside.BuildMapSlideshows(text, s.folders);
  if (slideImages) text = outside.ExpandSlideshows(s.request.fragmentMode, s.footer, text, s.folders);
  return text;
}

// The menu counts as shown unless the column exists and holds a non-empty value that reads as
// false.
bool ShowsMenu(const PassState& s) {
  Dataset* page = s.request.page;
  if (!page || !page->HasField("W_SHOWMENU")) return true;
  Field field = page->FieldByName("W_SHOWMENU");
  return field.IsNull() || field.AsString().empty() || field.AsBoolean();
}

std::string ExpandMedia(std::string text, const PassState& s) {
  const PageMacroRequest& r = s.request;
  OutsideServices& outside = outsideServices();
  text = ExpandHtml5Media(text);
  // The tag cloud's script is inserted only when no Flash link is found, as the two cases exclude
  // each other.
  if (HoldsAnyCase(text, "<a href=\"%FLASH&type=FLASH&"))
    text = outside.ExpandMediaLinks(text, s.folders, r.pageFolder, r.pageType);
  else if (Contains(text, "%FLASH_TAGS_CLOUD"))
    text = outside.InsertSwfObjectScript(text, s.folders, s.rootPage);
  // Tests the text as the steps above left it, so on a page with a record the media links may be
  // expanded a second time.
  if (s.withRecord && HoldsAnyCase(text, "swfobject.embedSWF"))
    text = outside.ExpandMediaLinks(text, s.folders, r.pageFolder, r.pageType);
  return text;
}

// With template "A", style "B" and version 3 the settings add " (A-B[3])" after the title and file
// version.
std::string GeneratorText(const TWebIni* ini) {
  std::string value = std::string(kApplicationTitle) + " " + build::kFileVersion;
  if (ini)
    value += " (" + ini->WEBDEFTEMPLATE + "-" + ini->WEBDEFTEMPLATESTYLE + "[" +
             std::to_string(ini->WEBDEFTEMPLATE_VERSION) + "])";
  return value;
}

// Without the marker the text comes back unchanged. With it, the inside of the body is kept, or
// the whole text if there is no body tag, and the marker is removed in any case.
std::string BodyOnly(const std::string& text) {
  if (!HoldsAnyCase(text, "%RENDER_CONTENT_ONLY%")) return text;
  const std::string bodyTag = GetBodyTag(text);
  std::string inner = bodyTag.empty() ? text : ExtractBetween(text, bodyTag, "</body>");
  return ReplaceAllCases(inner, "%RENDER_CONTENT_ONLY%", "");
}

std::string AddPageRules(std::string text, const PassState& s) {
  std::string css;
  // The position in pageRules becomes the class number, "bpr_0" for the first, so reordering the
  // list changes which class a style belongs to.
  for (size_t i = 0; i < s.request.pageRules.size(); ++i)
    css += ButtonStyleToCss(s.request.pageRules[i], std::to_string(i), "bpr_");
  if (css.empty()) return text;
  // The rules hold the styles of the page's buttons and text, values of page data.
  return ReplaceFirst(text, "<!--endscripts-->",
                      "<style type=\"text/css\">\r\n" + CssElementText(css) + "</style><!--endscripts-->");
}

std::string MoveCarriers(std::string text, const PassState& s) {
  const PageMacroRequest& r = s.request;
  if (s.sitePage && Contains(text, "<zstyle")) text = MoveZStyles(text);
  const CarrierPlace place{s.sitePage, s.footer, !r.pageFolder.empty()};
  // Set by MoveXStyles; it must start as false because that step is skipped when the text has no
  // such carrier.
  bool scrollbar = false;
  if (Contains(text, "<xstyle")) text = MoveXStyles(text, place, scrollbar);
  if (scrollbar || (r.pageType == kPhotoblog && Contains(text, "%THUMBS_SLIDER"))) {
    const std::string projectFolder = s.ini ? s.ini->ProjectFolder() : std::string();
    // With an empty project folder the target would become a path relative to the working
    // directory, so nothing is copied.
    if (!projectFolder.empty())
      CopyFileTo(ProgramFolder() + "webtemplates/___shared/jquery_utils.js", projectFolder + "web/jquery_utils.js");
  }
  if (Contains(text, "<xvstyle")) text = MoveXvStyles(text, place);
  return text;
}

// Collects the CSS of inline classes, accordions and hover images into one string first, so that
// the page gets a single style block, or none if nothing was found.
std::string AddExtraCss(std::string text, const PassState& s) {
  std::string css;
  text = ExtractInlineClassCss(text, css);
  if (s.request.pageType == kIntro || s.request.pageType == kFooter) text = AddImageBoxStyles(text);
  text = ExpandAccordions(text, s.ini ? s.ini->projectTemplateFolder : std::string(), css);
  if (HoldsAnyCase(text, "class=\"imghover\"")) css += "a.imghover:hover img{opacity:0.7}\r\n";
  if (css.empty()) return text;
  std::string block = "<style type=\"text/css\">\r\n" + css + "</style>\r\n";
  // In a fragment the block is wrapped in a pair of "req" comment marks; a full page gets it bare.
  if (!s.sitePage) block = "<!--req-->" + block + "<!--/req-->";
  // Without the scripts mark the block goes before the end of the head; a text that has neither
  // place loses the collected CSS.
  if (!Contains(text, "<!--scripts-->")) return ReplaceAll(text, "</head>", block + "\r\n</head>");
  return ReplaceAll(text, "<!--scripts-->", "<!--scripts-->" + block);
}

// Shop, lister and the pages whose scripts decide conditions at run time
// keep them for their own pass.
bool ConditionalsApply(int pageType) { return !IsListerPageType(pageType) && !ConditionsDecidedAtRunTime(pageType); }

}  // namespace

std::string ExpandPageMacros(const std::string& html, const PageMacroRequest& r) {
  TWebIni* ini = WebIni();
  PassState s{
      r, ini, {}, r.fragmentMode == 0, r.pageType == kFooter, r.pageFolder.empty(), r.useRecord && r.page != nullptr};
  // Without settings the folders stay empty.
  if (ini) s.folders = {ini->ProjectFolder(), ini->projectTemplateFolder, ProgramFolder()};
  OutsideServices& outside = outsideServices();

  // Has to come first: the steps after it then also work on macros and marks that came in with the
  // record's values.
  std::string text = ExpandRecordMacros(html, r);
  text = ExpandSearchCounterLogin(std::move(text), s);
  text = ExpandGoogleFontsMacro(text);
  text = ExpandCharset(std::move(text), s);
  text = ExpandSlideshows(std::move(text), s);
  text = AddHiddenLayerStyleSheet(text);
  text = UnwrapSpecialPageMarkers(text, r.pageType);
  text = ExpandSplitbarMacro(text, r);
  text = outside.FixToggleScript(r.pageType, r.pageId, text);
  text = AddRolloverScript(text, r.fragmentMode != 0);
  // The menu script is for full pages that show a menu, not for footers, mobile pages or
  // fragments, and it depends on the project's CA_HIDDING_PROTECTED.
  if (!s.footer && ShowsMenu(s) && !r.mobile && s.sitePage && ini && ini->CA_HIDDING_PROTECTED)
    text = AddMenuUpdateScript(text, s.rootPage);
  text = AddPictureScripts(text);
  if (s.withRecord) text = ExpandFullPageUrl(*r.page, r.lookup, text);
  text = ExpandUrlMacros(text);
  text = ExpandDateMacro(text);
  text = ExpandDateFields(text, r.pageType);
  // Runs after the date steps, so a condition can compare a date already filled in.
  if (ConditionalsApply(r.pageType)) text = ExpandIfMacros(text);
  // Must follow the conditionals, which split their text at commas: "%IF(a = a,x&#44 y,z)%" first
  // gives "x&#44 y" and here "x, y". Done earlier, the value would be cut at "x".
  ReplaceAllIn(text, "&#44", ",");
  ExpandSitemapMacros(r.language, r.category, r.pageFolder, r.pageType, r.pageId, text);
  text = ExpandMedia(std::move(text), s);
  ReplaceFirstIn(text, "%GENERATOR%", GeneratorText(ini));
  if (r.pageType == kIntro || r.pageFolder == "--root--") ReplaceAllIn(text, "../extimages", "extimages");
  // Comes after the macro steps above, so relative paths they wrote are relocated as well.
  if (r.pageType == kCalendar || r.pageType == kBlog || r.pageType == kPhotoblog || r.pageType == kPodcast ||
      r.pageType == kGuestbook || r.pageType == kSurvey)
    text = RelocateRelativePaths(text, "../" + r.pageFolder, false, r.pageType);
  // From here on the steps see just the body's content if the page asked for that.
  text = BodyOnly(text);
  outside.DetectUsedBlocks(text);
  // The list styles are requested through a settings edit, as the counter does with USECOUNTER.
  if (ini && Contains(text, "class=\"ul_"))
    EditSettingsAfterPage(*ini, [](TWebIni& edited) { edited.CSS_USELIST = true; });
  text = AddPageRules(std::move(text), s);
  text = MoveCarriers(std::move(text), s);
  text = AddExtraCss(std::move(text), s);
  // Last, so that inline scripts written by any earlier step are still in the text when they are
  // gathered.
  return MoveInlineScriptsToHead(text);
}

}  // namespace vlm
