/*
 * Builds the elements preview as two texts, the page and its style sheet, by passing the edited
 * frame through a long chain of text replacements. BuildElementsPreview runs the chain: it points
 * the style sheet links at the preview's own sheet, puts in the sample page, fills the menu and
 * site name macros, and sets cogs beside the parts that can be edited. Each step works on the text
 * the step before it left, so the order matters wherever one step writes a tag or macro that
 * another looks for. The cogs come from MakeCogInput, and the selector given to each one is what a
 * click hands to the page's lc script.
 */
#include "templates/core/template_editor/elements_preview.h"

#include <cctype>

#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_html.h"
#include "properties/core/preview_frame/preview_commands.h"
#include "site/core/settings/web_ini.h"
#include "templates/core/template_editor/preview_steps.h"

namespace vlm {

using preview_steps::ReplaceFirstPresent;

const char* const kPreviewPlaceholderText =
    "<span class=\"rvts8\">Lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor "
    "incididunt ut labore et dolore magna aliqua. Ut enim ad minim veniam, quis nostrud exercitation ullamco "
    "laboris nisi ut aliquip ex ea commodo consequat.</span>";

namespace {

constexpr const char* kCrLf = "\r\n";

// Only letters, digits, "-" and "_" of a class prefix reach the page's
// scripts, so a hand-edited prefix cannot end their quotes.
std::string PlainClassName(const std::string& text) {
  // A prefix such as "art-');x" comes out as "art-x". The cast is needed because isalnum is
  // undefined for the negative values a plain char can hold.
  std::string plain;
  for (char c : text)
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_') plain += c;
  return plain;
}

// Passes no class name on, so dobl gets an empty third argument from the cogs made here.
std::string Cog(const std::string& id, const std::string& selector, const std::string& title, bool menu = false,
                const std::string& prefix = "") {
  return MakeCogInput(id, selector, title, menu, prefix);
}

// A cog in the small box the page places at an element's top left.
std::string CogBox(const std::string& cogs) {
  // The outer division is left open on purpose: the caller adds the content the box belongs to and
  // then the closing "</div>", as MenuWithCogs does.
  return "<div class=\"rel\"><div style=\"position:absolute;z-index:1000;top:4px;left:4px;\">" + cogs + "</div>";
}

// Fills one block section of site.ini with a caption, the sample paragraph and cogs. The prefix
// picks the macros to fill: "News" fills "%NewsName%" and "%NewsBody%".
std::string SampleBlock(const TWebIni& settings, const std::string& section, const std::string& caption,
                        const std::string& prefix, const std::string& selector) {
  std::string block = section;
  block = ReplaceAll(block, "%ENDTAG%", settings.IsXhtml() ? "/>" : ">");
  const bool xm3 = settings.TEMPLATEXM3;
  const auto wrap = [](const std::string& cog) {
    return "<div style=\"position:relative;float:right;\"><div style=\"position:absolute;right:-15px;top:-10px;"
           "width:45px;\">" +
           cog + "</div></div>";
  };
  // The cog's id is the selector with an "s" behind it, the body cog's has a "t", which keeps the
  // two apart. Outside TEMPLATEXM3 the selector gets "tstyle_" in front: "newsheader" gives the id
  // "newsheaders" and the selector "tstyle_newsheader".
  const std::string captionCog =
      wrap(Cog(selector + "s", xm3 ? selector : "tstyle_" + selector, "edit blocks table caption font"));
  block = ReplaceAll(block, "%" + prefix + "Name%",
                     "<div id=\"" + selector + "\">" + caption + " " + captionCog + "</div>");
  // Only a TEMPLATEXM3 block has a body cog. It addresses the caption's selector without its
  // ending, so ".t2_caption" leads to ".t2".
  const std::string bodyCog =
      xm3 ? wrap(Cog(selector + "t", ReplaceAll(selector, "_caption", ""), "edit blocks table style")) : "";
  // The picture paths are rewritten after this, because the preview page lies in the template
  // folder itself and reaches its pictures as "images/".
  block = ReplaceAll(block, "%" + prefix + "Body%", std::string("<br>") + kPreviewPlaceholderText + bodyCog);
  block = ReplaceAll(block, "../images/", "images/");
  return ReplaceAll(block, "style=\"text-align:%captionalign%\"", "");
}

// The template button: its HTML with a sample link, or the drawn picture.
std::string SampleButton(const TWebIni& settings, const ElementsPreviewSources& sources) {
  // Opens the outer division that the last "</div>" of either return closes. With no button HTML
  // the drawn picture is shown, and its cog carries "edel_0" instead of a style sheet selector.
  const std::string start = "<br><div align=\"left\" style=\"position:relative;height:25px;\">";
  if (settings.BTN_HTML.empty())
    return start + "<img style=\"float:left;padding:4px;\" src=\"" + sources.buttonImage + "\" alt=\"\">" + "<div>" +
           Cog("btnform", "edel_0", "edit template button style") + "</div></div>";
  const std::string& html = settings.BTN_HTML;
  const std::string prefix = PlainClassName(settings.ART_PREFIX);
  const bool ownLink = Contains(html, "<a class=");
  std::string link = "Button";
  // Button HTML that brings its own link is addressed by the class it names: class="btn" gives
  // ".btn". Without such a link this value is replaced below.
  std::string selector = "." + PlainClassName(ExtractBetween(html, "class=\"", "\""));
  if (!ownLink) {
    // The sample link and the selector have to match. With the prefix "art-" the link gets the
    // class "art-button" and the cog addresses ".art-button-wrapper a"; a template without
    // WEBTEMPLATE_ART gets a plain link and ".w_button a".
    link = settings.WEBTEMPLATE_ART ? "<a class=\"" + prefix + "button\" href=\"javascript:void(0);\">Button</a>"
                                    : "<a href=\"javascript:void(0);\">Button</a>";
    selector = settings.WEBTEMPLATE_ART ? "." + prefix + "button-wrapper a" : ".w_button a";
  }
  return start + ReplaceFirstPresent(html, "%BUTTON%", link) + Cog("pbtn", selector, "edit template button style") +
         "<div>" + "</div></div>";
}

// The level-1 menu with its cogs: a list menu gets them as items.
std::string MenuWithCogs(const std::string& menu, const std::string& cogs, const std::string& itemCogs) {
  // A menu without list items is wrapped in the cog box, and the "</div>" here closes what CogBox
  // left open. A list menu gets the cogs appended behind its text, so the caller has to supply
  // them with "<li>" in front.
  if (!Contains(menu, "<li")) return CogBox(cogs) + menu + "</div>";
  return menu + itemCogs;
}

// hasLevel2 goes to Level1MenuFile by reference first and is read only afterwards, when the cogs
// are chosen. Without a level 2 menu the submenu cog is shown here beside the main one, as there
// is no other menu to carry it.
std::string Level1Menu(const ElementsPreviewSources& sources, bool& hasLevel2) {
  const std::string file = preview_steps::Level1MenuFile(sources, hasLevel2);
  // Only the part between the "mmenu" markers goes into the page; BuildElementsPreview adds the
  // menu's scripts to the head later.
  const std::string menu = ExtractBetweenCS(file, "<!--mmenu-->", "<!--/mmenu-->");
  const std::string main = Cog("mmenus", ".mmenu", "edit category menu font", true);
  const std::string sub = Cog("smenus", ".smenu", "edit menu font", false);
  const std::string itemMain = Cog("mmenus", ".mmenu", "edit category menu font", true, "<li>");
  const std::string itemSub = Cog("smenus", ".smenu", "edit menu font", false, "<li>");
  return MenuWithCogs(menu, hasLevel2 ? main : main + sub, hasLevel2 ? itemMain : itemMain + itemSub);
}

std::string Level2MenuWithCogs(const ElementsPreviewSources& sources) {
  const std::string menu = preview_steps::Level2Menu(sources);
  // An empty menu stays empty, so its macro disappears without leaving a lone cog on the page.
  if (menu.empty()) return menu;
  return MenuWithCogs(menu, Cog("smenus", ".smenu", "edit menu font", true),
                      Cog("smenus", ".smenu", "edit menu font", true, "<li>"));
}

// The banner gets its cog and the script that reports where it stands, so
// the website title settings draw over it.
std::string BannerCog(std::string frame) {
  const size_t at = FindAsciiNoCase(frame, "<div id=\"banner\"");
  // A frame without a banner division is returned as it came. It also gets no script, so it never
  // reports a position.
  if (at == std::string::npos) return frame;
  const size_t tagEnd = frame.find('>', at);
  if (tagEnd == std::string::npos) return frame;
  const std::string tag = frame.substr(at, tagEnd + 1 - at);
  const std::string division = ExtractBetweenWithMarkersCS(frame, tag, "</div>", true);
  // Adds the "</div>" that closes the "xm3" division opened inside the banner below. This has to
  // come first: the cog box put in behind the tag holds a "</div>" of its own, and the search for
  // the banner's end would stop there.
  if (!division.empty()) frame = ReplaceFirst(frame, division, division + "</div>");
  frame = ReplaceAllNoCase(frame, tag,
                           tag +
                               "<div id=\"xm3\" class=\"rel\"><div style=\"position:absolute;z-index:1000;top:4px;"
                               "left:4px;\">" +
                               Cog("edbanner", "editbanner", "edit sitename properties", true) + "</div>");
  frame = ReplaceFirstPresent(frame, "<body", "<body onload=\"showpos();\" onresize=\"showpos();\" ");
  // showpos sends the rectangle of "xm3" as a navigation to "nfx.html?action=position", at loading
  // and at each resize. Left and top are counted from the page's corner, inside the border: a left
  // edge at 10.4 with the page scrolled by 100 and a border of 2 gives 112. The cells' heights are
  // set to "auto" before anything is measured, since a change of height can move the banner.
  const std::string script =
      std::string("<script type=\"text/javascript\">") + kCrLf +
      "function parseLBorder(e){var v=parseInt(window.getComputedStyle(e).borderLeftWidth);return "
      "isNaN(v)||v<0?0:v;}" +
      kCrLf +
      "function parseTBorder(e){var v=parseInt(window.getComputedStyle(e).borderTopWidth);return "
      "isNaN(v)||v<0?0:v;}" +
      kCrLf +
      "function showpos(){var c=document.querySelectorAll('.art-layout-cell');for(var i=0;i<c.length;i++)"
      "c[i].style.height='auto';var e=document.getElementById('xm3');if(!e)return;var r=e.getBoundingClientRect();"
      "var l=Math.round(r.left+window.scrollX)+parseLBorder(e);var t=Math.round(r.top+window.scrollY)+parseTBorder(e);"
      "document.location='nfx.html?action=position&left='+l+'&top='+t+'&width='+e.offsetWidth+'&height='+"
      "e.offsetHeight+'&';}" +
      kCrLf + "</script>" + kCrLf;
  return ReplaceAll(frame, "</head>", script + "</head>");
}

// What "xm1" means depends on the frame. Without a "page_bg" division it is the page background;
// with one, "page_bg" takes that role and "xm1" becomes the inner page area with a cog of its own.
std::string PageBackgroundCogs(const std::string& frame) {
  if (!Contains(frame, "id=\"page_bg\""))
    return "<div class=\"first_edit\">" + Cog("pbg", "xm1", "edit page background") +
           "</div><div class=\"second_edit\">" + Cog("pmarg", "xm2", "edit page margins") + "</div>";
  return "<div class=\"first_edit\">" + Cog("pbg", "page_bg", "edit page background") +
         "</div><div class=\"second_edit\">" + Cog("pbg2", "xm1", "Edit Inner Page Area") +
         "</div><div class=\"third_edit\">" + Cog("pmarg", "xm2", "edit page margins") + "</div>";
}

std::string ContainerCogs(const TWebIni& settings, std::string frame) {
  const std::string prefix = PlainClassName(settings.ART_PREFIX);
  const std::string sheet = "<div class=\"" + prefix + "sheet clearfix\">";
  const auto corner = [](const std::string& cog) {
    return "<div style=\"position:absolute;top:-15px;left:-15px\">" + cog + "</div>";
  };
  // The division is found by its exact text, so one with further attributes gets no cog.
  // "position:relative" makes the sheet the origin of the cog's absolute place; without it the cog
  // would be placed from some outer element.
  if (settings.WEBTEMPLATE_ART && Contains(frame, sheet))
    frame = ReplaceAll(frame, sheet,
                       "<div class=\"" + prefix + "sheet clearfix\" style=\"position:relative;\">" +
                           corner(Cog("psheet", "." + prefix + "sheet", "Edit Sheet")));
  frame = ReplaceAll(frame, "<div id=\"sheet\">", "<div id=\"sheet\">" + corner(Cog("psheet", "sheet", "Edit Sheet")));
  frame = ReplaceAll(frame, "<div id=\"container\">",
                     "<div id=\"container\">" + corner(Cog("pcontainer", "container", "Edit container")));
  return ReplaceAll(frame, "<div id=\"glare\">",
                    "<div id=\"glare\"><div style=\"position:absolute;top:0px;left:0px\">" +
                        Cog("pglare", "glare", "Edit Template Glare") + "</div>");
}

}  // namespace

std::string PreviewActionLink(const std::string& action) {
  return props::PreviewCommandLink("this.html?action=" + action);
}

// For the id "psheet" and the selector ".art-sheet" the handler reads
// dobl('psheet',false,'');lc('.art-sheet');. The id and the selector are written between quotes as
// they are, so callers must pass them without any; only the class name is filtered. An empty id
// gives an image without a handler.
std::string MakeCogInput(const std::string& id, const std::string& selector, const std::string& title, bool menu,
                         const std::string& prefix, const std::string& cogClass) {
  std::string input = prefix + "<input id=\"" + id + "\" type=\"image\"";
  if (!id.empty())
    input += " onmousedown=\"dobl('" + id + "'," + (menu ? "true" : "false") + ",'" + PlainClassName(cogClass) +
             "');lc('" + selector + "');\"";
  if (id == "body") input += " title=\"" + title + "\" style=\"position:absolute;top:0;left:0;\"";
  return input + " class=\"tools\" src=\"../template_user/pimages/cog.png\">";
}

std::string BuildElementsSamplePage(const TWebIni& settings, const ElementsPreviewSources& sources) {
  const bool xm3 = settings.TEMPLATEXM3;
  std::string page;
  // A text header is wrapped in a relative box so that its cog can be placed at 58% of the width.
  // A picture header takes the cog inside, just before its first "</div>", with the selector
  // "edel_1".
  if (settings.USETEXTPHEADERS) {
    page = "<div style=\"position:relative\">" + sources.pageHeader +
           "<div style=\"position:absolute;left:58%;top:10px\">" + Cog("pheads", "pageheader", "edit pageheader font") +
           "</div></div>";
  } else {
    page =
        ReplaceFirstPresent(sources.pageHeader, "</div>", Cog("pheads", "edel_1", "edit pageheader style") + "</div>");
  }
  page += std::string("<p>") + kPreviewPlaceholderText +
          "</p><br><div align=\"left\" style=\"position:relative;height:25px;width:265px;padding-left:4px;\">" +
          "<input class=\"input1\" type=\"text\" name=\"string\" value=\"input font example\" style=\"width:160px\">";
  // The same part is addressed in two ways: as the rule ".input1" for TEMPLATEXM3 and as the text
  // style "tstyle_.input1" otherwise. The second cog below does likewise for the buttons.
  page += "<span class=\"iform_container_rel\">" +
          Cog("iform", xm3 ? ".input1" : "tstyle_.input1", "edit form input font and style") + "</span>" +
          "&nbsp;<input class=\"input1\" type=\"submit\" name=\"search\" value=\"Submit\">";
  page +=
      "<div class=\"iform_container\">" +
      (xm3 ? Cog("iform", ".input1[type=button],.input1[type=submit]", "edit form input font and style")
           : Cog("iformBtn", "tstyle_.input1[type=button],.input1[type=submit]", "edit form input font and style")) +
      "</div></div>";
  page += SampleButton(settings, sources);
  // These lists and blockSections are read with the same index, so their order has to agree: index
  // 1 joins NEWSITEMS with "News" and with ".t2_caption" or "newsheader".
  static const char* const kCaptions[3] = {"Blocks Table Type I", "Blocks Table Type II", "Blocks Table Type III"};
  static const char* const kPrefixes[3] = {"Topic", "News", "Submenu"};
  static const char* const kXm3Selectors[3] = {".t1_caption", ".t2_caption", ".t3_caption"};
  static const char* const kSelectors[3] = {"topicheader", "newsheader", "submenuseader"};
  page += "<br><table><tr>";
  for (int k = 0; k < 3; ++k)
    page += "<td>" +
            SampleBlock(settings, sources.blockSections[k], kCaptions[k], kPrefixes[k],
                        xm3 ? kXm3Selectors[k] : kSelectors[k]) +
            "</td>";
  return page + "</tr></table><br>";
}

std::string BuildPreviewStyleSheet(const TWebIni& settings, const std::string& css, const std::string& framedCss,
                                   bool withPageMarker) {
  std::string sheet = ReplaceAllNoCase(css, "url(../images/", "url(images/");
  // Takes the text from "#xm1" to the next "}" and turns its first "min-height" into "height":
  // "min-height:500px" becomes "height:500px". The changed text is then put back wherever the
  // sheet holds the old one.
  const std::string inner = ExtractBetweenCS(sheet, "#xm1", "}");
  if (Contains(inner, "min-height"))
    sheet = ReplaceAllNoCase(sheet, inner, ReplaceFirst(inner, "min-height", "height"));
  sheet += std::string(kCrLf) + ".red{background:red;}";
  // Draws the border of the "xm4" division that BuildElementsPreview puts around the sample page.
  if (withPageMarker) sheet += std::string(kCrLf) + "#xm4{border: 1px dotted red;}";
  // The framed CSS is left out for TEMPLATEXM3 and when both CSS_USEFTTYPE settings are on; with
  // only one of them on it is still added.
  if (!settings.TEMPLATEXM3 && !(settings.CSS_USEFTTYPE1 && settings.CSS_USEFTTYPE2)) sheet += framedCss;
  return sheet;
}

PreviewFiles BuildElementsPreview(const TWebIni& settings, const ElementsPreviewSources& sources) {
  std::string frame = sources.frame;
  // The macro is kept inside its new wrapper, because the sample page is put in its place further
  // down.
  frame = ReplaceFirstPresent(frame, "%PAGE%", "<div id=\"xm4\">%PAGE%</div>");
  frame = ReplaceFirstPresent(frame, "<HEAD></HEAD>", "<head></head>");
  frame = ReplaceFirstPresent(
      frame, "</head>",
      std::string("<script type=\"text/javascript\" src=\"../web/jquery.js\"></script>") + kCrLf + "</head>");
  frame = ReplaceFirstPresent(
      frame, "<head></head>",
      std::string("<head><link href=\"styles.css\" rel=\"stylesheet\" type=\"text/css\">") + kCrLf + "</head>");
  frame = preview_steps::CharsetAndBanner(frame, sources);
  // The text styles are part of the preview's style sheet; their own link
  // keeps the template's file.
  frame = ReplaceAll(frame, "textstyles.css", "%TEXTSTYLES%");
  // Links to "../styles.css" and "styles.css" both end as "stylesnf.css?d=" and the stamp, the
  // name the returned sheet is stored under. The quote in the second search limits it to addresses
  // that begin with the name.
  frame = ReplaceAllCases(frame, "../styles.css", "stylesnf.css?d=" + sources.stamp);
  frame = ReplaceAllCases(frame, "\"styles.css", "\"stylesnf.css?d=" + sources.stamp);
  frame = ReplaceAll(frame, "%TEXTSTYLES%", "textstyles.css");
  frame = preview_steps::SliderScripts(frame);
  // Put in after the links were rewritten, so those replacements do not touch the sample page's
  // own text.
  frame = ReplaceAllCases(frame, "%PAGE%", BuildElementsSamplePage(settings, sources));
  if (settings.WEBTEMPLATE_ART)
    frame = ReplaceFirstPresent(frame, "<script type=\"text/javascript\" src=\"images/script.js\"></script>", "");
  if (const std::string body = GetBodyTag(frame); !body.empty())
    frame = ReplaceAll(frame, body, body + Cog("body", "body", "edit template background"));

  // Renamed before hasLevel2 is set; otherwise a frame that uses "%SUBMENU%" would start out as
  // one without a level 2 menu.
  frame = ReplaceFirstPresent(frame, "%SUBMENU%", "%LEVEL2MENU%");
  bool hasLevel2 = Contains(frame, "%LEVEL2MENU%");
  const std::string level1 = Level1Menu(sources, hasLevel2);
  frame = ReplaceAllCases(frame, "%LEVEL1MENU%", level1);
  frame = ReplaceAllCases(frame, "%LEVEL2MENU%", Level2MenuWithCogs(sources));
  frame = preview_steps::PicturesSearchAndAreas(frame, sources);
  frame = BannerCog(frame);

  frame = preview_steps::DocTypeAndEditorHead(frame, sources);
  // The name is encoded so that a "<" or "&" in it shows as typed. The cog is added after the
  // encoding, as it has to stay HTML.
  frame =
      ReplaceFirstPresent(frame, "%TEXT:BANNER1%",
                          HtmlEncode(sources.siteName) + Cog("sitename1s", "sitename1", "edit sitename1 font", true));
  frame = ReplaceFirstPresent(frame, "%TEXT:BANNER2%",
                              HtmlEncode(sources.slogan) + Cog("sitename2s", "sitename2", "edit sitename2 font", true));
  const std::string menuScripts =
      ReplaceAll(ExtractBetweenCS(sources.level1Menu, "<!--menu_java-->", "<!--/menu_java-->"), "../images/",
                 "../template_user/temp/");
  frame = ReplaceAll(frame, "</head>", menuScripts + "</head>");
  frame = ReplaceAllCases(frame, "target=\"main\"", "");
  // PageBackgroundCogs looks through the whole frame for "page_bg", so it is called when the
  // macros above have been filled.
  frame = ReplaceAll(frame, "<div id=\"xm1\">",
                     "<div id=\"xm1\" style=\"position:relative;\">" + PageBackgroundCogs(frame));
  frame = ContainerCogs(settings, frame);
  frame = preview_steps::MarkActiveMenus(frame);
  // The sheet is finished before the page, because the last step takes it as input as well.
  const std::string sheet = BuildPreviewStyleSheet(settings, sources.css, sources.framedCss, true);
  return {preview_steps::FontsLinkAndSliderPictures(frame, sheet, settings.IsXhtml(), sources), sheet};
}

}  // namespace vlm
