/*
 * Writes horizontal tabs: a style block with a start-up script, then a box holding the list of
 * titles from the table's first row and the pages from its second. WriteTabsHtml reads the keys
 * into a TabsSetup, which the CSS, the script and both element writers share, so that they agree
 * on id, position and animation. The position decides whether the titles or the pages come first.
 * WriteTabList and WriteTabContents each leave their outer div open for the caller to close.
 */
#include "content/core/containers/tabs_html.h"

#include "content/core/export/export_context.h"
#include "content/core/layout/container_attributes.h"
#include "content/core/layout/tab_containers.h"
#include "content/core/tables/table_css.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_js.h"

namespace vlm {
namespace {

// What the horizontal tabs' CSS and elements share.
struct TabsSetup {
  // Serves as the box's id, as its first class, which the CSS rules and the script select by, and
  // as part of a script variable's name.
  std::string id;
  int position = 0;  // 0 above left, 1 below left, 2 above right, 3 below right
  // When set, the content starts hidden and no tab is marked active in the markup; otherwise the
  // first tab is marked here.
  bool animated = false;
  // Only when this is off and contentHeight is empty do the pages stay in the flow; in other cases
  // they are positioned absolutely inside the content box.
  bool autoplay = true;
  // Empty when the parameters fix no height.
  std::string contentHeight;
};

// A tab's CSS and the CSS its text gets: the text properties go to the text,
// the tab gets its size and no underline unless the text names one.
struct TabCss {
  std::string box;
  std::string text;
};

// For "color:red;padding:4px" the text gets "color:red;" and the box
// "text-decoration:none;padding:4px;" followed by the sizes. As the sizes come last, they win over
// any width or height in the section itself.
TabCss SplitTabCss(const std::string& css, const std::string& sizeCss) {
  const SplitCss split = TakeDeclarations(
      css,
      {"text-decoration:", "font:", "font-size:", "text-transform:", "color:", "font-variant:", "letter-spacing:"});
  TabCss tab;
  tab.text = split.taken;
  if (split.taken.find("text-decoration") == std::string::npos) tab.box = "text-decoration:none;";
  tab.box += split.kept + sizeCss;
  return tab;
}

// The rule for the text inside a tab: all children in HTML5, else paragraphs
// and headings.
std::string TabTextRule(const ExportContext& context, const std::string& scope, const std::string& css) {
  if (IsHtml5Output(context)) return scope + ">*{" + css + "}";
  std::string selectors = scope + " p";
  for (int h = 1; h <= 6; ++h) selectors += "," + scope + " h" + std::to_string(h);
  return selectors + "{" + css + "}";
}

// Takes the "<left_bg>" part (the list item's CSS) out of a tab section.
std::string TakeListItemCss(std::string& css) {
  // The caller's string is changed, so this must run before the CSS is split into declarations;
  // otherwise the marks would end up inside a rule.
  const std::string part = ExtractBetween(css, "<left_bg>", "</left_bg>", {}, true);
  css = ReplaceAll(css, "<left_bg>" + part + "</left_bg>", "");
  return part;
}

void WriteTabsCss(const richdoc::Table& table, const std::string& params, const TabsSetup& setup,
                  ExportContext& context, std::string& out) {
  const std::string scope = "." + setup.id;
  WriteLine(out, "");
  WriteLine(out, "<xstyle type=\"text/css\">");
  // A negative width is written by TableLengthText; zero and positive ones go through
  // GetTabContainerWidth and are written in pixels.
  const std::string width = table.bestWidth < 0 ? TableLengthText(table.bestWidth)
                                                : std::to_string(GetTabContainerWidth(params, table.bestWidth)) + "px";
  WriteLine(out, scope + "{position:relative;width: " + width + ";}");
  if (setup.animated) {
    WriteLine(out, scope + " .di{display:none;}");
  } else {
    WriteLine(out, ".hdiv.ct_act{display:block;}");
    WriteLine(out, ".hdiv.ct{display:none;}");
  }
  // Positions 2 and 3 are the right-hand ones, so only these float the list to the right.
  WriteLine(out, scope + " .n ul{" + std::string(setup.position >= 2 ? "float:right;" : "") +
                     "padding:0px;margin:0px;list-style-type:none;" + SectionCss(params, "htab") + "}");

  std::string tabCss = SectionCss(params, "tab");
  std::string activeCss = SectionCss(params, "acttab");
  if (const std::string item = TakeListItemCss(tabCss); !item.empty())
    WriteLine(out, scope + " .n .litab{float:left;display:inline;" + item + "}");
  if (const std::string item = TakeListItemCss(activeCss); !item.empty())
    WriteLine(out, scope + " .n li.ct_act{" + item + "}");
  // The normal and the active tab get the same size text, so a tab keeps its size when it becomes
  // active. A missing key adds nothing.
  std::string sizeCss;
  if (const std::string w = AddPxUnit(KeyValue(params, "tabwidth=")); !w.empty()) sizeCss += "width:" + w + ";";
  if (const std::string h = AddPxUnit(KeyValue(params, "tabheight=")); !h.empty()) sizeCss += "height:" + h + ";";
  const TabCss tab = SplitTabCss(tabCss, sizeCss);
  WriteLine(out, scope + " .n .htab{float:left;display:inline;cursor:pointer;" + tab.box + "}");
  if (!tab.text.empty()) WriteLine(out, TabTextRule(context, scope + " .n", tab.text));
  const TabCss active = SplitTabCss(activeCss, sizeCss);
  WriteLine(out, scope + " .n div.ct_act{" + active.box + "}");
  // The extra class makes this selector more specific than the one for all tabs, so the active
  // text CSS wins.
  if (!active.text.empty()) WriteLine(out, TabTextRule(context, scope + " .n .ct_act", active.text));

  std::string contentCss = table.bestWidth != 0 ? "width:" + TableLengthText(table.bestWidth) + ";" : std::string();
  if (const richdoc::Cell* first = ExistingCell(table, 1, 0); first && first->bestHeight > 0)
    contentCss += "height:" + std::to_string(first->bestHeight) + "px;";
  // The page CSS is turned from absolute to relative placing, with top becoming margin-top. The
  // leading semicolon in the search keeps names that merely end in "top" from matching.
  std::string pageCss = ReplaceAll(SectionCss(params, "page", true), "position:absolute;", "position:relative;");
  pageCss = ReplaceAll(pageCss, ";top:", ";margin-top:");
  const SplitCss page = TakeDeclarations(
      pageCss, {"margin-top:", "padding:", "padding-left:", "padding-right:", "padding-bottom:", "padding-top:"});
  // Second split of what was taken: only the paddings go to the single pages, and the margin-top
  // does not reach them. The remaining declarations style the content box around them.
  const SplitCss padding = TakeDeclarations(page.taken, {"padding"});
  WriteLine(out, scope + " .d{float:left;" + contentCss + page.kept + "}");
  WriteLine(out, scope + " .hdiv{" + padding.taken + "}");
  // A page's padding stays inside the content box's width, which would
  // scroll sideways otherwise.
  if (!setup.autoplay && setup.contentHeight.empty())
    WriteLine(out, scope + " .hdiv{left:0px;overflow:hidden;width:100%;box-sizing:border-box;}");
  else
    WriteLine(out, scope + " .hdiv{position:absolute;left:0px;overflow:hidden;width:100%;box-sizing:border-box;}");
  WriteLine(out, ".clear{clear:both;height:0;}");

  // The selector is escaped here and once more below, because it sits in a quoted string inside
  // the code string given to setTimeout.
  const std::string inner = JsStringText("." + setup.id);
  std::string script = "$(document).ready(function(){setTimeout('tab_" + JsNameText(setup.id) + "=$(\"" +
                       JsStringText(inner) + "\").x_tabs({dir:\"h\",s:\".\",";
  script += setup.animated ? TabAnimationOptions(params) : std::string("anim:false,autoplay:false");
  // The ah option is switched off by its own key and also whenever a content height is fixed.
  if (!ParseBoolExpr(KeyValue(params, "ah=", "true")) || !setup.contentHeight.empty()) script += ",ah:0";
  if (const std::string more = LowerAscii(KeyValue(params, "params=")); !more.empty()) script += "," + more;
  // Closes the code string, which runs 500 milliseconds after the document is ready.
  WriteLine(out, script + "})',500)});");
  WriteLine(out, "</xstyle>");
}

void WriteTabList(const richdoc::Table& table, const ContainerStart& start, const TabsSetup& setup,
                  const ExportContext& context, std::string& out) {
  WriteLine(out, "\t<div class=\"n\">");
  WriteLine(out, "\t\t<ul class=\"n_ul\">");
  bool first = true;
  for (int c = 0; c < table.colCount(); ++c) {
    const richdoc::Cell* title = ExistingCell(table, 0, c);
    if (!title) continue;
    // The first title that exists becomes active, which need not be column 0 if that cell is
    // covered. WriteTabContents picks its page by the same rule from the second row.
    const std::string state = first && !setup.animated ? "ct_act" : "ct";
    first = false;
    out += "\t\t\t<li class=\"litab " + state + "\"><div class=\"htab " + state + "\">";
    WriteContainerCell(start, title, EmptyCellText(context), out);
    out += "</div></li>";
  }
  // Ends the list only; the div with class n stays open for the caller.
  WriteLine(out, "\t\t</ul>");
}

void WriteTabContents(const richdoc::Table& table, const ContainerStart& start, const TabsSetup& setup,
                      const ExportContext& context, std::string& out) {
  WriteLine(out, "\t<div class=\"d\">");
  WriteLine(out, "\t\t<div class=\"di\">");
  WriteLine(out, "\t\t\t<div class=\"do\">");
  bool first = true;
  for (int c = 0; c < table.colCount(); ++c) {
    const richdoc::Cell* content = ExistingCell(table, 1, c);
    if (!content) continue;
    // Animated tabs get no state class on their pages, whereas their titles still carry "ct".
    const std::string state = setup.animated ? "" : first ? " ct_act" : " ct";
    first = false;
    out += "\t\t\t\t<div class=\"hdiv" + state + "\">";
    WriteContainerCell(start, content, EmptyCellText(context), out);
    WriteLine(out, "</div>");
  }
  WriteLine(out, "\t\t\t</div>");
  WriteLine(out, "\t\t</div>");
}

}  // namespace

std::string CurrentTabParams(const std::string& params) {
  // Parameters with a "<c>" mark have their CSS sections merged into the form the section reads
  // here expect; others pass through unchanged.
  return params.find("<c>") != std::string::npos ? MergeTabCssSections(params, /*moveToPage=*/true) : params;
}

std::string TabAnimationOptions(const std::string& params) {
  // Escaped twice, since the options land in a string within the setTimeout code string.
  const std::string stopEvent = JsStringText(JsStringText(KeyValue(params, "&stop_on=", "click")));
  const bool autoplay = ParseBoolExpr(LowerAscii(KeyValue(params, "ani_on=", "true")));
  return "slideInt:" + std::to_string(KeyNumber(params, "&tab_dur=", 3000)) +
         ",transDur:" + std::to_string(KeyNumber(params, "&dur=", 1000)) + ",updAct:\"" + stopEvent +
         "\",autoplay:" + (autoplay ? "true" : "false");
}

void WriteTabsHtml(const richdoc::Item&, const richdoc::Table& table, const ContainerStart& start,
                   ExportContext& context, std::string& out) {
  // Comes first, so that the key and section reads below work on the merged text; only the
  // container attributes use the start's own key part.
  const std::string params = CurrentTabParams(start.params);
  ++context.page.containerCounter;
  TabsSetup setup;
  setup.id = KeyValue(params, "id=", "tab" + std::to_string(context.page.containerCounter));
  setup.position = KeyNumber(params, "tabspos=", 0);
  setup.animated = ParseBoolExpr(KeyValue(params, "mo_on=", "false"));
  setup.autoplay = ParseBoolExpr(LowerAscii(KeyValue(params, "ani_on=", "true")));
  // A new block's content height of 0 is none: the pages stand in the flow
  // and give the content box its height, where laid over it they would
  // leave a box of no height that hides them.
  const std::string contentHeight = KeyValue(params, "contheight=");
  // A missing or non-numeric value parses as -1 and so is still passed to AddPxUnit, while "0"
  // leaves the height empty.
  if (ParseInt(contentHeight, -1) != 0) setup.contentHeight = AddPxUnit(contentHeight);
  WriteTabsCss(table, params, setup, context, out);

  const ContainerAttributes attributes = BuildContainerAttributes(context, false, start.keyPart);
  const bool above = setup.position == 0 || setup.position == 2;
  std::string classes = setup.id;
  // The container's own class is added only when the tabs stand above the pages.
  if (above && !attributes.className.empty()) classes += " " + attributes.className;
  std::string boxCss = SectionCss(params, "cont", true);
  // An SVG background moves the box's CSS into a page rule on its id, and clearing it leaves the
  // element without a style attribute.
  if (context.page.type != -1 && boxCss.find("-svg-background") != std::string::npos) {
    context.AddPageRule("#" + setup.id + "{" + boxCss + "}");
    boxCss.clear();
  }
  WriteLine(out, "<div" + IdAttribute(setup.id) + attributes.titleAttr + ExtraAttributesText(start.extraAttributes) +
                     " class=\"" + HtmlEncode(classes) + "\"" + StyleAttribute(boxCss) + AlignLeftAttribute(context) +
                     ">");
  // Each writer's open div is closed right after its call, so the order can change without
  // upsetting the nesting.
  if (above) {
    WriteTabList(table, start, setup, context, out);
    WriteLine(out, "\t</div><!--section_end-->");
    WriteTabContents(table, start, setup, context, out);
    WriteLine(out, "\t</div><!--section_end-->");
  } else {
    WriteTabContents(table, start, setup, context, out);
    WriteLine(out, "\t</div>");
    WriteTabList(table, start, setup, context, out);
    WriteLine(out, "\t</div>");
  }
  // The tab list items and the content box float, so this clears them before the closing tag of
  // the whole box.
  WriteLine(out, "<div style=\"clear:left\"></div></div>");
}

}  // namespace vlm
