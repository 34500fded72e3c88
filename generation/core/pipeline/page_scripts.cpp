/*
 * Searches a finished page for the markers of features such as galleries, sortable tables or
 * sticky elements, and adds the script and style tags they need. AddPageScripts wraps the text in
 * a HeadScripts object, which AddFeatureScripts queries and changes step by step; the remaining
 * steps then work on the plain string. Needed script files are copied from the program folder into
 * the project's web/ folder along the way. The order of steps matters, because each search sees
 * what earlier steps inserted.
 */
#include "generation/core/pipeline/page_scripts.h"

#include <filesystem>
#include <optional>

#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/marker_set.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/shaping/wide_text.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/build/page_outcome.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/headfix/head_extras.h"
#include "generation/core/headfix/head_insert.h"
#include "generation/core/headfix/jquery_loading.h"
#include "generation/core/pipeline/captcha.h"
#include "generation/core/pipeline/page_head.h"
#include "generation/core/pipeline/template_section.h"
#include "generation/core/support/jquery_ui.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/output_values.h"
#include "site/core/settings/web_ini.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm {
namespace {

// Callers pass bare statements such as arrowScrollTop(); RunWhenParsed adds the waiting.
std::string ReadyScript(const std::string& code) {
  return "<script type=\"text/javascript\">" + RunWhenParsed(code) + "</script>";
}

// Without defer the script runs where it stands, before any inline script further down that uses
// it.
std::string ScriptTag(const std::string& src) {
  return "<script type=\"text/javascript\" src=\"" + src + "\"></script>";
}

// A script that runs once the page is parsed, in document order with the
// other deferred ones: after the jQuery it needs, whether that is deferred
// or not.
std::string DeferredScriptTag(const std::string& src, bool xhtml) {
  // XHTML doesn't allow an attribute without a value, hence the long form there.
  return "<script type=\"text/javascript\" src=\"" + src + "\"" + (xhtml ? " defer=\"defer\"" : " defer") +
         "></script>";
}

// Copies a program file into the site when the site's copy differs, so an
// unchanged file keeps its time and is not uploaded again.
void CopyScriptFile(const std::string& source, const std::string& target) {
  namespace fs = std::filesystem;
  // A missing program file ends the copy without a message, and a copy already in the site stays
  // as it is.
  if (!fs::exists(source)) return;
  EnsureFileFolder(target);
  SaveBinaryFileIfChanged(target, LoadBinaryFile(source));
}

// What the feature scripts look for in a page, found in one pass.
const MarkerSet& FeatureMarkers() {
  // Built once on first use, which C++ guarantees to be thread-safe. The strings have to match
  // those passed to Has exactly; a string that isn't listed still works, but costs a search of its
  // own.
  static const MarkerSet markers{"class=\"vlBookmark\"",
                                 "$.SmoothScroll",
                                 "arrowScrollTop()",
                                 "class=\"sortable\"",
                                 "%TEXT-SIZE%",
                                 "class=\"fotorama",
                                 ").nivoSlider(",
                                 ".datepicker(",
                                 "show_Hdiv(",
                                 "class=\"captcha\"",
                                 "class=\"reflect",
                                 "bwWrapper",
                                 "responsive_js.js",
                                 "yt_auto",
                                 "im_auto",
                                 "xm3",
                                 "xm2",
                                 "class=\"sticky\"",
                                 "parallax_c",
                                 "marquee_c",
                                 "sb-slider",
                                 "ukcookie.js",
                                 "<!--%area",
                                 ").scrollbar(",
                                 ").easyAccordion("};
  return markers;
}

// Holds the page text while scripts are added, together with the result of the last marker search.
// Each change goes through text(), which marks that result as stale; the next Has then brings it
// up to date.
class HeadScripts {
 public:
  HeadScripts(TWebIni& settings, std::string html, const std::string& folder)
      : settings_(settings), html_(std::move(html)), folder_(folder), root_(folder.empty()) {}

  const std::string& html() const { return html_; }
  // Gives write access and so drops the search result at once. Don't keep the reference across a
  // call of Has: a later write through it would go unnoticed and leave found_ out of date. Use
  // html() for reading.
  std::string& text() {
    searched_ = false;
    return html_;
  }
  // The page is searched for all feature markers at once; after a change,
  // only around what changed since that search.
  bool Has(std::string_view part) {
    // A marker outside the set has no bit and is looked up directly in the current text.
    const MarkerSet::Found bit = FeatureMarkers().Bit(part);
    if (bit == 0) return Contains(html_, part);
    if (!searched_) {
      // The first search reads the whole page. Later ones compare the text searched last with the
      // present one and start from the old bits.
      found_ =
          searchedText_ ? FeatureMarkers().FindAfterEdit(*searchedText_, found_, html_) : FeatureMarkers().Find(html_);
      // The copy is needed as the "before" side of the next comparison.
      searchedText_ = html_;
      searched_ = true;
    }
    return (found_ & bit) != 0;
  }

  void AtMarker(const std::string& block, bool root = true) {
    text() = InsertIntoPageHead(html_, block, {.atScriptsMarker = true, .rootPage = root && root_});
  }
  void BeforeMarker(const std::string& block) {
    text() = InsertIntoPageHead(html_, block, {.atScriptsMarker = true, .rootPage = root_, .beforeMarker = true});
  }
  // Unlike the two methods above, this one doesn't ask for the scripts marker.
  void InHead(const std::string& block) { text() = InsertIntoPageHead(html_, block, {}); }
  std::string Section(const char* name) const { return PageSection(settings_, name); }
  std::string Prefix() const { return FolderPrefix(folder_); }
  const std::string& Folder() const { return folder_; }
  bool Root() const { return root_; }
  // Source is relative to the program folder, target to web/. Links to the file put Prefix()
  // before the same target path, so the two have to be changed together.
  void Copy(const std::string& source, const std::string& target) const {
    CopyScriptFile(ProgramFolder() + source, settings_.ProjectFolder() + "web/" + target);
  }
  // A script of the shared templates into extimages/scripts/, linked deferred.
  void SharedScript(const std::string& file) {
    // For example, picture_zoom.js goes from webtemplates/___shared/ to
    // web/extimages/scripts/picture_zoom.js.
    Copy("webtemplates/___shared/" + file, "extimages/scripts/" + file);
    AtMarker(DeferredScriptTag(Prefix() + "extimages/scripts/" + file, settings_.IsXhtml()) + "\r\n");
  }
  // Name.js and Name.css of the shared templates into extimages/scripts/, linked.
  void SliderScript(const std::string& name) {
    Copy("webtemplates/___shared/" + name + ".js", "extimages/scripts/" + name + ".js");
    Copy("webtemplates/___shared/" + name + ".css", "extimages/scripts/" + name + ".css");
    // The script is linked without defer, so that inline gallery calls in the page find it loaded.
    AtMarker("<link type=\"text/css\" href=\"" + Prefix() + "extimages/scripts/" + name +
             ".css\" rel=\"stylesheet\">\r\n" + ScriptTag(Prefix() + "extimages/scripts/" + name + ".js"));
  }

 private:
  TWebIni& settings_;
  std::string html_;
  std::string folder_;
  bool root_;
  // True only while found_ belongs to the present html_.
  bool searched_ = false;
  std::optional<std::string> searchedText_;  // the text found_ was found in
  MarkerSet::Found found_ = 0;
};

std::string JqueryTags(const TWebIni& settings, bool mobile) {
  // The mobile flag makes a difference only online; offline pages get the same two local files
  // either way.
  if (settings.OFFLINE) return ScriptTag("../jquery.js") + "\r\n" + ScriptTag("../jquery_utils.js");
  return settings.GetJQueryScriptTags(mobile);
}

std::string CookieNotice(const TWebIni& settings, const std::string& section) {
  // The pair "\r\n" has to be replaced before the single characters: "a\r\nb" gives "a<br>b",
  // while the other order would give two breaks.
  std::string message = ReplaceAll(UrlDecode(settings.UKCOOKIEMSG), "\r\n", "<br>");
  message = ReplaceAll(ReplaceAll(message, "\n", "<br>"), "\r", "<br>");
  // The texts are decoded first and escaped after that, so quotes that appear through decoding are
  // escaped as well.
  std::string block = ReplaceFirst(section, "%MSG%", JsEscapeQuotes(message));
  ReplaceFirstIn(block, "%TITLE%", JsEscapeQuotes(UrlDecode(settings.UKCOOKIETITLE)));
  ReplaceFirstIn(block, "%CLOSE%", JsEscapeQuotes(UrlDecode(settings.UKCOOKIECLOSE)));
  // This runs last and replaces every occurrence, so the placeholder also works inside the
  // message, title and close texts just inserted.
  return ReplaceAllNoCase(block, "%SITENAME1%", JsEscapeQuotes(UrlDecode(GetField(settings.LANG_SITENAMES, 1))));
}

int PageLanguageIndex(const TWebIni& settings, Dataset& pages) {
  auto field = pages.FindField("W_LANGUAGE");
  // A table without the language column counts as language index 0.
  return field ? settings.GetLanguageIndex(DecodeUnmarkedText(field->AsString())) : 0;
}

// Goes through the features in a fixed order. Most steps depend on a marker in the text, some on a
// setting alone, and several first check that their script isn't there yet.
void AddFeatureScripts(TWebIni& settings, HeadScripts& page, Dataset& pages, int pageType, bool mobile) {
  const bool footer = pageType == page_type::kFooter;
  // Needs the setting, a doctype and at least one bookmark, and is skipped when the page already
  // calls the scroller.
  if (settings.SMOOTHSCROLL2 && !settings.DOCTYPE.empty() && page.Has("class=\"vlBookmark\"") &&
      !page.Has("$.SmoothScroll"))
    page.AtMarker(ReadyScript("$.SmoothScroll(1200);"));
  if (settings.BACKTOTOP && !page.Has("arrowScrollTop()")) page.AtMarker(ReadyScript("arrowScrollTop()"));
  if (!mobile && settings.WEBTEMPLATE_NAV_DETACH) page.AtMarker(ReadyScript("detachMenu()"));
  if (page.Has("class=\"sortable\"")) {
    page.AtMarker(page.Section("SORTABLE_JQUERY"));
    page.Copy("webtemplates/___shared/stable_jquery.js", "extimages/scripts/stable.js");
  }
  if (page.Has("%TEXT-SIZE%")) {
    // The settings and the shared output values have to change together, or tags would be closed
    // in a different style from the one the project states.
    EditSettingsAfterPage(settings, [](TWebIni& edited) {
      edited.HTML_OUTPUT = "HTML5";
      projectOutputValues().htmlOutput = "HTML5";
      projectOutputValues().tagEnd = ">";
    });
    page.AtMarker(page.Section("FONT_RESIZE_JS"));
    // Every placeholder in the page is replaced, including any that came in with the section
    // inserted just above.
    page.text() = ReplaceAll(page.html(), "%TEXT-SIZE%", page.Section("FONT_RESIZE"));
  }
  // The slider galleries run on the program's own scripts, copied beside
  // the slideshow script.
  if (page.Has("class=\"fotorama")) page.SliderScript("vlm_gallery");
  if (page.Has(").nivoSlider(")) {
    page.SliderScript("vlm_slider");
    page.Copy("webtemplates/___shared/images/loader.gif", "extimages/scripts/loader.gif");
  }
  // The date picker needs jQuery UI and its theme, show_Hdiv only the script. The else keeps the
  // script from being linked twice when a page has both.
  if (page.Has(".datepicker(")) {
    page.AtMarker(ScriptTag(kJqueryUiScriptUrl));
    page.AtMarker(std::string("<link rel=\"stylesheet\" type=\"text/css\" href=\"") + kJqueryUiThemeUrl + "\"" +
                  (settings.IsXhtml() ? " />" : ">"));
    CopyJqueryUiToSite(settings.ProjectFolder());
  } else if (page.Has("show_Hdiv(")) {
    page.AtMarker(ScriptTag(kJqueryUiScriptUrl));
    CopyJqueryUiToSite(settings.ProjectFolder());
  }
  // The captcha code edits the text in place; getting it through text() makes the next Has search
  // again.
  if (settings.CAPTCHASIZE == "sliding captcha" && page.Has("class=\"captcha\""))
    TCaptcha::AddJqueryUi(settings, page.text(), pageType, page.Folder());
  // Decided before the insertions below, so the text as it stands here counts.
  const bool reflect = page.Has("class=\"reflect");
  if (page.Has("bwWrapper")) {
    page.AtMarker(ScriptTag("../jQuery.BlackAndWhite.js"));
    page.AtMarker(
        "\r\n<script type=\"text/javascript\">\r\n$(window).load(function(){ "
        "$(\".bwWrapper\").BlackAndWhite({});});\r\n</script>");
    page.Copy("plugins/BlackAndWhite/jQuery.BlackAndWhite.min.js", "jQuery.BlackAndWhite.js");
  }
  if (reflect) page.AtMarker(page.Section("REFLECTION"));
  // Both plugins come from one file, so a single condition links it once even when a page uses
  // both.
  if (page.Has(").scrollbar(") || page.Has(").easyAccordion(")) {
    InstallJqueryPlus(settings.ProjectFolder());
    page.AtMarker(DeferredScriptTag(page.Prefix() + "extimages/scripts/jquery_plus.js", settings.IsXhtml()) + "\r\n");
  }
  // These markers are not in the set and are searched directly. The open quote lets further class
  // names follow, as in class="resize left".
  if (page.Has("class=\"resize") || page.Has("class=\"xzoom")) page.SharedScript("picture_zoom.js");
  if (page.Has(".updateMenu(")) page.SharedScript("menu_access.js");
  // This step has no condition: jQuery is added for every page that comes through here.
  page.AtMarker(JqueryTags(settings, mobile));
  if (!footer && !mobile && settings.TEMPLATE_RESPONSIVE && !page.Has("responsive_js.js")) {
    page.BeforeMarker(page.Section("RESPONSIVE_JS"));
    // The placeholders come with the section, so they are filled after it is inserted. %ROOT%
    // becomes 1 for a page in the site root and 0 for one in a folder.
    page.text() = ReplaceAll(page.html(), "%ROOT%", page.Root() ? "1" : "0");
    // The caption gets its surrounding quotes here, so the section must hold the placeholder
    // without quotes.
    page.text() =
        ReplaceAll(page.html(), "%MENUTEXT%", "\"" + JsEscapeQuotes(UrlDecode(settings.MOBIMENU_CAPTION)) + "\"");
    page.text() = ReplaceAll(page.html(), "%LANG%", std::to_string(PageLanguageIndex(settings, pages)));
  }
  if (page.Has("yt_auto") || page.Has("im_auto")) {
    // The narrowest container present is chosen: #xm3 if found, else #xm2, else the whole body.
    const char* target = page.Has("xm3") ? "#xm3" : page.Has("xm2") ? "#xm2" : "body";
    page.AtMarker(std::string("<script type=\"text/javascript\">\r\n$(document).ready(function(){$(\"") + target +
                  "\").fitVids();});\r\n</script>\r\n");
  }
  if (page.Has("class=\"sticky\""))
    page.AtMarker(
        "<script type=\"text/javascript\">\r\n$(document).ready(function() { $(\".sticky\").stickyC(); });"
        "\r\n</script>\r\n");
  // The scripts from here to the slicebox lie in web/ itself, not in extimages/scripts/, so the
  // link is just the prefix and the file name.
  if (page.Has("parallax_c")) {
    page.AtMarker(ScriptTag(page.Prefix() + "parallax.js") + "\r\n");
    page.Copy("webtemplates/___shared/parallax.js", "parallax.js");
  }
  if (page.Has("marquee_c")) {
    page.AtMarker(ScriptTag(page.Prefix() + "jquery.marquee.min.js") + "\r\n");
    page.Copy("webtemplates/___shared/jquery.marquee.min.js", "jquery.marquee.min.js");
  }
  if (page.Has("sb-slider")) {
    page.AtMarker("<link rel=\"stylesheet\" type=\"text/css\" href=\"" + page.Prefix() + "slicebox.css\" />\r\n" +
                  ScriptTag(page.Prefix() + "jquery.slicebox.js") + "\r\n");
    page.Copy("webtemplates/___shared/images/slicebox.css", "slicebox.css");
    page.Copy("webtemplates/___shared/jquery.slicebox.js", "jquery.slicebox.js");
  }
  // Mobile pages follow UKCOOKIE_MOBILE alone: with only UKCOOKIE set they get no notice. The
  // footer is left out only for the desktop site, where it would repeat the notice.
  const bool cookies = (!footer && settings.UKCOOKIE && !mobile) || (mobile && settings.UKCOOKIE_MOBILE);
  if (cookies && !page.Has("ukcookie.js")) page.AtMarker(CookieNotice(settings, page.Section("UKCOOKIE_JS")));
  if (settings.INCLUDE_VTABS && page.Has("<!--%area")) page.InHead(page.Section("TABS_JS"));
}

// Hidden layers move in front of "</body>", in their order.
std::string MoveHiddenLayers(std::string html) {
  std::string moved;
  // Each layer is erased once taken, so searching from the start again finds the next one.
  for (size_t start; (start = html.find("<!--hdiv-->")) != std::string::npos;) {
    const size_t end = html.find("<!--/hdiv-->", start);
    // An opening marker without its end stops the loop, and the rest of the page stays as it is.
    if (end == std::string::npos) break;
    const size_t stop = end + std::string_view("<!--/hdiv-->").size();
    // 11 is the length of the opening marker. In "A<!--hdiv-->X<!--/hdiv-->B</body>" start is 1
    // and end is 13, so one character, X, is moved and the page becomes "ABX</body>".
    moved += html.substr(start + 11, end - start - 11);
    html.erase(start, stop - start);
  }
  return moved.empty() ? html : ReplaceFirst(html, "</body>", moved + "</body>");
}

}  // namespace

std::string AddPageScripts(TWebIni& settings, Dataset& pages, const std::string& html, const std::string& folder,
                           int pageType, bool mobile) {
  HeadScripts page(settings, html, folder);
  AddFeatureScripts(settings, page, pages, pageType, mobile);
  std::string result = page.html();
  // Runs after the feature scripts, so the breaks in the cookie message are converted too.
  if (settings.IsXhtml()) ReplaceAllIn(result, "<br>", "<br />");
  result = MoveHiddenLayers(result);
  TCaptcha::InsertCaptchaScript(settings, result, folder, pages);
  // The poll styles are linked right after the first stylesheet link that ends in exactly this
  // text.
  if (Contains(result, "poll({"))
    ReplaceFirstIn(result, "rel=\"stylesheet\">",
                   "rel=\"stylesheet\">\r\n<link type=\"text/css\" href=\"" + FolderPrefix(folder) +
                       "documents/poll.css\" rel=\"stylesheet\">");
  if (settings.USE_GLOBAL_JS) AddGlobalScriptsTag(result, folder.empty());
  if (settings.SEARCH_LIVE && Contains(result, "id=\"search_box\"")) {
    CopyScriptFile(ProgramFolder() + "webtemplates/___shared/live_search.js",
                   settings.ProjectFolder() + "web/extimages/scripts/live_search.js");
    // Deferred scripts run before DOMContentLoaded fires, so the plugin is defined by the time the
    // inline script calls it.
    result = InsertIntoPageHead(
        result,
        DeferredScriptTag(FolderPrefix(folder) + "extimages/scripts/live_search.js", settings.IsXhtml()) +
            "\r\n<script type=\"text/javascript\">\r\n"
            "document.addEventListener(\"DOMContentLoaded\",function(){$(\"#search_box\")"
            ".livesearch();});</script>\r\n",
        {});
  }
  if (Contains(result, "<i class=")) {
    const std::string awesome = PageSection(settings, "AWESOME");
    // The icon block is added only when the template has one and the page doesn't hold it yet, so
    // it can't appear twice.
    if (!awesome.empty() && !Contains(result, awesome)) ReplaceFirstIn(result, "</title>", "</title>\r\n" + awesome);
  }
  return result;
}

}  // namespace vlm
