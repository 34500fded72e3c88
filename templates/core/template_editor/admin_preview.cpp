/*
 * Builds the administration preview and edits the administration style sheet behind it.
 * FillAdminLayout turns the placeholders of the sample screen into cogs and colour buttons;
 * BuildAdminPreview sets that screen into the page frame, fills the frame's own placeholders in a
 * fixed order and returns the page with its style sheet. Each cog or button carries an action in
 * the form that ResolveElementAction takes apart. The rule functions see a sheet as a preset's
 * part and a user's part, split at kUserMark, and work on strings alone without shared state.
 */
#include "templates/core/template_editor/admin_preview.h"

#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/webtext_html.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/template_editor/preview_steps.h"

namespace vlm {
namespace {

using preview_steps::ReplaceFirstPresent;

// What stands before the first occurrence is the preset's, what follows it the user's. It is
// searched for exactly as spelled here, so sheets already saved with it depend on this text.
constexpr const char* kUserMark = "/*user-editable*/";

// The action is "tstyle_" plus a selector list. The three navigation lists must match the set in
// AdminKind of element_selection.cpp letter for letter, or they would get kind 14 instead of 8.
struct CogPlace {
  const char* placeholder;
  const char* id;
  const char* action;
  const char* title;
};

// In the order the placeholders are filled; the second "%EDIT15%" of a
// layout is the header's.
constexpr CogPlace kCogPlaces[] = {
    {"%EDIT1%", "a_n", "tstyle_.a_n", "edit panel"},
    {"%EDIT2%", "a_nav", "tstyle_.a_nav,.ca_nav", "edit font (base)"},
    {"%EDIT3%", "a_nav2", "tstyle_.a_nav a,.a_navt a,.ca_nav a,.ca_nav span,.filter_bar a", "edit font (link)"},
    {"%EDIT4%", "a_nav3", "tstyle_.a_nav a.selected,.a_navt a.selected", "edit font (selected)"},
    {"%EDIT5%", "a_lal", "tstyle_.a_lang_label", "edit sitemap language font"},
    {"%EDIT6%", "a_lal2", "tstyle_.a_category_label", "edit sitemap category font"},
    {"%EDIT14%", "a_inp", "tstyle_.input1", "edit inputs font and layout"},
    {"%EDIT15%", "a_cap", "tstyle_.a_caption", "edit page title style"},
};

// Filled after the colour buttons. "%EDIT15%" stands here again: kCogPlaces has used up the first
// one by then, so this row reaches the second. Swapping the two tables would exchange the cogs of
// page title and header.
constexpr CogPlace kLaterCogPlaces[] = {
    {"%EDIT10%", "a_chc3", "tstyle_.a_tabletitle", "Edit admin table titles font"},
    {"%EDIT11%", "a_chc4", "tstyle_.t1 .rvts8,.t3 .rvts8,.sub_bg .rvts8,.news_bg .rvts8", "Edit entry font"},
    {"%EDIT12%", "a_chc5", "tstyle_.t1 .rvts12,.t3 .rvts12,.sub_bg .rvts12,.news_bg .rvts12", "Edit entry url font"},
    {"%EDIT15%", "a_header", "tstyle_.a_header", "Edit header"},
    {"%EDIT16%", "a_footer", "tstyle_.a_footer", "Edit footer"},
    {"%EDIT17%", "a_navtitle", "tstyle_.a_navtitle", "Edit Header Area"},
};

// Empty both when the mark is absent and when nothing follows it; a caller that must tell these
// apart looks for the mark itself.
std::string UserPart(const std::string& css) {
  const size_t at = css.find(kUserMark);
  return at == std::string::npos ? std::string() : css.substr(at + std::string(kUserMark).size());
}

// The brace right after the selector keeps ".a_n" from finding ".a_nav{". The selector is lowered
// because PutAdminRule writes it that way, and the rule comes back whole, with selector and
// braces.
std::string RuleOf(const std::string& css, const std::string& selector) {
  return ExtractBetweenWithMarkers(css, LowerAscii(selector) + "{", "}", true);
}

}  // namespace

// An empty id leaves out the mouse handler, which has to pass an id to dobl. The finished link,
// not the bare action, is escaped for the attribute.
std::string MakeCogLink(const std::string& id, const std::string& action, const std::string& title) {
  std::string link = "<a id=\"" + id + "\"";
  if (!id.empty()) link += " onmousedown=\"dobl('" + id + "');\"";
  return link + " href=\"" + HtmlAttributeText(PreviewActionLink(action)) + "\" title=\"" + title +
         "\"><img class=\"tools\" src=\"../template_user/pimages/cog.png\" alt=\"\"></a>";
}

std::string MakeColorButton(const std::string& action, const std::string& colour, const std::string& title) {
  return "<input title=\"" + title + "\" type=\"button\" style=\"background:" + HtmlAttributeText(colour) +
         "\" class=\"color_edit\" onclick=\"document.location='" + PreviewActionLink(action) + "';\">";
}

// The blank is part of the test: "Fullscreen Blue" counts, "Fullscreen" alone does not.
bool IsFullscreenAdminPreset(const std::string& preset) { return Contains(preset, "Fullscreen "); }

// Quotes are dropped, commas become bars and a closing bar ends the last field, so
// "1a2b3c","ffffff" turns into 1a2b3c|ffffff| before the fields are taken, counting from 1.
std::array<std::string, 4> SplitChartColours(const std::string& quoted) {
  const std::string fields = ReplaceAll(ReplaceAll(quoted, "\"", ""), ",", "|") + "|";
  return {GetField(fields, 1), GetField(fields, 2), GetField(fields, 3), GetField(fields, 4)};
}

std::string FillAdminLayout(const TWebIni& settings, const AdminPreviewSources& sources) {
  std::string layout = sources.layout;
  // The renames must run before the cogs go in: the actions in kLaterCogPlaces name .sub_bg and
  // .news_bg themselves and have to keep those names.
  if (settings.TEMPLATEXM3) {
    layout = ReplaceAll(layout, "topic_bg", "t1");
    layout = ReplaceAll(layout, "news_bg", "t2");
    layout = ReplaceAll(layout, "sub_bg", "t3");
    layout = ReplaceFirstPresent(layout, "%COL3%", MakeCogLink("t3", "tstyle_.atable.t1", "edit color"));
    layout = ReplaceFirstPresent(layout, "%COL1%", MakeCogLink("t1", "tstyle_.atable.t3", "edit color"));
    layout = ReplaceFirstPresent(layout, "%COL2%", MakeCogLink("t2", "tstyle_.atable.t2", "edit color"));
  } else {
    layout = ReplaceFirstPresent(layout, "%COL2%", MakeCogLink("news_bg", "tstyle_.atable.news_bg", "edit color"));
    layout = ReplaceFirstPresent(layout, "%COL3%", MakeCogLink("topic_bg", "tstyle_.atable.topic_bg", "edit color"));
    layout = ReplaceFirstPresent(layout, "%COL1%", MakeCogLink("sub_bg", "tstyle_.atable.sub_bg", "edit color"));
  }
  for (const CogPlace& place : kCogPlaces)
    layout = ReplaceFirstPresent(layout, place.placeholder, MakeCogLink(place.id, place.action, place.title));
  // Row k belongs to sources.chartColours[k], so the order of the rows must follow the order in
  // which SplitChartColours returns the colours.
  static const struct {
    const char* button;
    const char* colour;
    const char* action;
    const char* title;
  } kColours[] = {{"%EDIT8%", "%COLOR0%", "tcolor_.a_chart_color1", "edit chart color 1"},
                  {"%EDIT9%", "%COLOR1%", "tcolor_.a_chart_color2", "edit chart color 2"},
                  {"%EDIT13%", "%COLOR2%", "tcolor_.a_chart_grid", "edit chart grid color"},
                  {"%EDIT7%", "%COLOR3%", "tcolor_.a_chart_label", "edit chart font color"}};
  for (size_t k = 0; k < 4; ++k) {
    const std::string colour = "#" + sources.chartColours[k];
    layout =
        ReplaceFirstPresent(layout, kColours[k].button, MakeColorButton(kColours[k].action, colour, kColours[k].title));
    // The button fills one place, the colour every place that names it: 1a2b3c is written as
    // #1a2b3c throughout the sample.
    layout = ReplaceAll(layout, kColours[k].colour, colour);
  }
  for (const CogPlace& place : kLaterCogPlaces)
    layout = ReplaceFirstPresent(layout, place.placeholder, MakeCogLink(place.id, place.action, place.title));
  return layout;
}

PreviewFiles BuildAdminPreview(const TWebIni& settings, const AdminPreviewSources& sources) {
  const ElementsPreviewSources& page = sources.page;
  std::string frame = page.frame;
  // The placeholder stays inside the new div, so a layout that replaces it further down lands in
  // xm4.
  frame = ReplaceFirstPresent(frame, "%PAGE%", "<div id=\"xm4\">%PAGE%</div>");
  // An empty upper-case head is rewritten first, since the next two steps look for the lower-case
  // tags.
  frame = ReplaceFirstPresent(frame, "<HEAD></HEAD>", "<head></head>");
  frame = ReplaceFirstPresent(frame, "<head>", "<head>\r\n<style>\r\n" + sources.adminCss + "\r\n</style>");
  frame =
      ReplaceFirstPresent(frame, "</head>", "<script type=\"text/javascript\" src=\"jquery.js\"></script>\r\n</head>");
  frame = preview_steps::CharsetAndBanner(frame, page);
  const std::string sheetName = sources.fullscreen ? "stylesnf2.css" : "stylesnf.css";
  // The text style sheet is hidden under a placeholder while the links to the main sheet are
  // renamed, and so keeps its own name.
  frame = ReplaceAll(frame, "textstyles.css", "%TEXTSTYLES%");
  frame = ReplaceAllCases(frame, "../styles.css", sheetName);
  frame = ReplaceAllCases(frame, "\"styles.css", "\"" + sheetName);
  frame = ReplaceAll(frame, "%TEXTSTYLES%", "textstyles.css");

  const std::string layout = FillAdminLayout(settings, sources);
  if (sources.fullscreen) {
    // Everything from the body tag through its closing tag gives way to the layout; the 7 is the
    // length of the closing tag. Without both tags the frame stays as it is.
    const std::string body = GetBodyTag(frame);
    const size_t at = body.empty() ? std::string::npos : frame.find(body);
    const size_t end = at == std::string::npos ? std::string::npos : FindAsciiNoCase(frame, "</body>", at);
    if (end != std::string::npos) frame.replace(at, end + 7 - at, body + layout + "</body>");
  } else {
    frame = ReplaceAllCases(frame, "%PAGE%", layout);
  }
  if (settings.WEBTEMPLATE_ART)
    frame = ReplaceFirstPresent(frame, "<script type=\"text/javascript\" src=\"images/script.js\"></script>", "");
  // Both spellings of the second-level menu are made one before the test, so hasLevel2 is true for
  // either.
  frame = ReplaceFirstPresent(frame, "%SUBMENU%", "%LEVEL2MENU%");
  bool hasLevel2 = Contains(frame, "%LEVEL2MENU%");
  frame = ReplaceAllCases(frame, "%LEVEL1MENU%", preview_steps::Level1MenuFile(page, hasLevel2));
  frame = ReplaceAllCases(frame, "%LEVEL2MENU%", preview_steps::Level2Menu(page));
  frame = preview_steps::PicturesSearchAndAreas(frame, page);
  frame = preview_steps::DocTypeAndEditorHead(frame, page);
  // Site name and slogan are plain text and must be encoded before they stand in markup.
  frame = ReplaceFirstPresent(frame, "%TEXT:BANNER1%", HtmlEncode(page.siteName));
  frame = ReplaceFirstPresent(frame, "%TEXT:BANNER2%", HtmlEncode(page.slogan));
  frame = preview_steps::MarkActiveMenus(frame);
  frame = ReplaceFirstPresent(frame, "$(document).ready(function(){$(\"#mmenu\").mmenu_animation({});});", "");

  std::string css = BuildPreviewStyleSheet(settings, page.css, page.framedCss, false);
  // Makes the panel the reference for the absolutely placed cog "a_n" inside it; the #a_n rule
  // then puts that cog in the panel's top left corner.
  if (!sources.fullscreen) css += "\r\n.a_n{position:relative}";
  css += "\r\n#a_n{position:absolute;top:0;left:0;}\r\n#a_nu{position:absolute;top:0;left:16px;}\r\n";
  return {preview_steps::FontsLinkAndSliderPictures(frame, css, settings.IsXhtml(), page), css};
}

// The user's part is searched first although it stands last, because the later of two equal rules
// wins in the browser. The second search covers the whole sheet.
std::string FindAdminRule(const std::string& adminCss, const std::string& selector) {
  std::string rule = RuleOf(UserPart(adminCss), selector);
  if (rule.empty()) rule = RuleOf(adminCss, selector);
  return rule.empty() ? LowerAscii(selector) + "{}" : rule;
}

std::string PutAdminRule(const std::string& adminCss, const std::string& selector, const std::string& body) {
  std::string css = adminCss;
  if (!Contains(css, kUserMark)) css += std::string("\r\n") + kUserMark;
  // Only the text after the mark is searched and changed, so the preset's rule of the same
  // selector is left alone. Body comes without braces: ".a_n" with "top:0" is written as
  // ".a_n{top:0}".
  const size_t mark = css.find(kUserMark) + std::string(kUserMark).size();
  const std::string user = css.substr(mark);
  const std::string written = LowerAscii(selector) + "{" + body + "}";
  const std::string own = RuleOf(user, selector);
  const std::string changed = own.empty() ? user + "\r\n" + written : ReplaceFirstNoCase(user, own, written);
  return css.substr(0, mark) + changed;
}

std::string WithAdminUserPart(const std::string& presetCss, const std::string& current) {
  const size_t at = presetCss.find(kUserMark);
  const std::string own = UserPart(current);
  // A preset without the mark gets one, so that a later call finds the user's part again.
  if (at == std::string::npos) return presetCss + "\r\n" + kUserMark + own;
  return presetCss.substr(0, at + std::string(kUserMark).size()) + own;
}

std::vector<std::string> AdminCssPictures(const std::string& css) {
  std::vector<std::string> pictures;
  // Repeated pictures are listed as often as they occur, and an address without its closing
  // bracket ends the scan.
  for (size_t at = FindAsciiNoCase(css, "url("); at != std::string::npos; at = FindAsciiNoCase(css, "url(", at + 4)) {
    const size_t end = css.find(')', at);
    if (end == std::string::npos) break;
    std::string address = css.substr(at + 4, end - at - 4);
    address = ReplaceAll(ReplaceAll(address, "\"", ""), "'", "");
    const std::string name = FileNameOf(ReplaceAll(address, "\\", "/"));
    // A colon marks a full web address, embedded data or a drive, none of which is a file of the
    // pictures' folder.
    if (IsSingleEntryName(name) && !Contains(address, ":")) pictures.push_back(name);
  }
  return pictures;
}

}  // namespace vlm
