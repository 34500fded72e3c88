/*
 * Runs the import from start to finish, with its phases handing on the growing style sheet and
 * page text in cssText_ and pageText_. The style sheet phase goes first, because it settles the
 * class prefix that later patterns use and may load the page in which the menus are looked for.
 * Then the post content rules are removed, the submenu selectors adapted and the script copied.
 * The page phase comes last and decides the menu kind; without a page file the result is both
 * menus.
 */
#include "templates/core/import/export_converter.h"

#include "document/core/profile_text.h"
#include "document/core/style_ini.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "templates/core/import/export_css_text.h"

namespace vlm {

ExportConversionResult ConvertExportedTemplate(const ExportConversion& job) { return ExportConverter(job).Convert(); }

std::string ExportedPageVersion(const std::string& pageText) {
  return ExtractBetweenTrimmed(pageText, "Created by Artisteer v", "\r\n");
}

ExportConverter::ExportConverter(ExportConversion job) : job_(std::move(job)) {}

// Patterns are written with the default prefix and translated here, so one built before
// CheckPrefix has settled job_.cssPrefix can miss its rule.
std::string ExportConverter::P(const std::string& pattern) const { return Prefixed(pattern, job_.cssPrefix); }

ExportConversionResult ExportConverter::Convert() {
  styleSheet_ = richdoc::ReadStyleSection(richdoc::LoadProfile(Art("textstyles.ini")), "RIDO2000");
  const std::string images = job_.workFolder + "images/";
  // This must come before CopyScriptAndExtras, which may put a new cti_0.map into the same folder.
  CleanFolder(images, "*.map");
  CleanFolder(images, "*.src");
  if (IsFile(job_.sourceFolder + "style.css") && !StyleSheetPhase()) return {0, false, job_.cssPrefix, log_};
  CleanPostContentRules();
  if (Contains(cssText_, "art-blockcontent-body"))
    blockPadding_ =
        lengths_.Read("padding:", ExtractBetween(RuleChunk(cssText_, "art-blockcontent-body"), "padding:", ";"), 0);

  // The page as the header step read it; empty when that step did not run.
  hasHMenu_ = Contains(pageText_, P("<ul class=\"art-hmenu\">"));
  hasVMenu_ = Contains(pageText_, P("<ul class=\"art-vmenu\">"));
  vMenuOnly_ = hasVMenu_ && !hasHMenu_;
  if (Contains(cssText_, P("ul.art-vmenu ul a"))) {
    if (!vMenuOnly_) {
      cssText_ = ReplaceAll(cssText_, P("ul.art-vmenu ul a"), P("ul.art-vmenu a.ssmenu"));
      // The replacement above leaves these two selectors alone, because they have "li" between
      // "ul" and "a".
      cssText_ = ReplaceFirst(cssText_, P("ul.art-vmenu ul li a:hover, ul.art-vmenu ul li a:hover.active"),
                              P("ul.art-vmenu a.ssmenu:hover, ul.art-vmenu a.ssmenu:hover.active"));
      cssText_ = ReplaceFirst(cssText_, P("ul.art-vmenu ul li a.active"), P("ul.art-vmenu .ssmenu.active"));
    }
    hasVMenuSubCss_ = true;
  }
  // Each pass halves a run of line breaks: four become two, then one. A run of five still leaves
  // two.
  for (int pass = 0; pass < 2; ++pass) cssText_ = ReplaceAll(cssText_, "\r\n\r\n", "\r\n");
  CopyScriptAndExtras();

  areaCounter_ = 1;
  const int kind = IsFile(job_.sourceFolder + job_.pageFileName) ? PagePhase() : kExportBothMenus;
  return {kind, pngHeaderConverted_, job_.cssPrefix, log_};
}

void ExportConverter::CleanPostContentRules() {
  RemoveChunk(cssText_, "/* begin PostContent */", "/* end PostContent */");
  for (char level = '1'; level <= '6'; ++level) {
    const std::string h = std::string("h") + level;
    // The grouped rules go before the closing loop. That loop cuts from ".art-postcontent"
    // onwards, so it would leave "li h1, " behind to join the selector of the next rule.
    RemoveRule(cssText_, P("li " + h + ", .art-postcontent li " + h + ","));
  }
  RemoveRule(cssText_, P("li p, .art-postcontent li p,"));
  RemoveRule(cssText_, P("blockquote a, .art-postcontent"));
  RemoveRule(cssText_, "blockquote p,");
  while (Contains(cssText_, P(".art-postcontent"))) RemoveRule(cssText_, P(".art-postcontent"));
}

void ExportConverter::CopyScriptAndExtras() {
  const std::string& source = job_.sourceFolder;
  const std::string images = job_.workFolder + "images/";
  CopyFileTo(source + "container.swf", images + "container.swf");
  // A map already in the work folder wins; the shared one is used only when a header picture was
  // converted.
  if (IsFile(job_.workFolder + "cti_0.map"))
    CopyFileTo(job_.workFolder + "cti_0.map", images + "cti_0.map");
  else if (processHeader_ && (jpegHeaderConverted_ || pngHeaderConverted_))
    CopyFileTo(job_.sharedFolder + "images/cti_0.map", images + "cti_0.map");

  // The script's pictures move to the site's images folder, and its slider is
  // renamed so it does not clash with the program's own slideshow script.
  std::string script = LoadTextFile(source + "script.js");
  // The header names must be replaced before the general "'images/" step. Run the other way round,
  // "'images/header.png" would end as "'../../images/cti_0.png".
  static constexpr std::string_view kScriptSteps[][2] = {{"images/header.png", "../images/cti_0.png"},
                                                         {"images/header.jpg", "../images/cti_0.jpg"},
                                                         {"'images/", "'../images/"},
                                                         {"$(\"iframe[src]\")", "$(\".iframe[src]\")"},
                                                         {"var Slider", "var SliderA"},
                                                         {"$.fn.slider", "$.fn.sliderA"},
                                                         {"new Slider", "new SliderA"},
                                                         {"slideContainer.slider({", "slideContainer.sliderA({"}};
  for (const auto& step : kScriptSteps) script = ReplaceAll(script, step[0], step[1]);
  RemoveChunk(script, "/* begin Flash */", "/* end Flash */");
  SaveTextFile(images + "script.js", script);

  if (CopyFileTo(source + "style.ie7.css", job_.workFolder + "style.ie7.css"))
    CompactExportedCssFile(job_.workFolder + "style.ie7.css");
}

}  // namespace vlm
