/*
 * Writes a scroller as three nested divs, window inside box and strip inside window, preceded by
 * their CSS and a start-up script. The CSS sections and keys are read first, because the measured
 * sizes depend on the padding found in the slide and window CSS. One id links all parts: the
 * window adds _t to it, the strip _tc, and the buttons' rules _next and _prev. The slides are then
 * written from the table's second row, in column order.
 */
#include "content/core/containers/scroller_html.h"

#include <algorithm>

#include "content/core/export/export_context.h"
#include "content/core/layout/container_attributes.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_js.h"

namespace vlm {
namespace {

struct ScrollerSizes {
  int slideBoxWidth = 0;  // the slide less its padding
  int slideHeight = 0;
  // The visible part: slide width times the number of visible slides.
  int windowWidth = 0;
  // The window's width with the padding of its own CSS added.
  int pageWidth = 0;
  // The strip that holds all slides side by side, with spare room for scrolling.
  int stripWidth = 0;
};

// Counts the cells of the first row, although the slides come from the second; covered columns do
// not count.
int SlideCount(const richdoc::Table& table) {
  int count = 0;
  for (int c = 0; c < table.colCount(); ++c)
    if (ExistingCell(table, 0, c)) ++count;
  return count;
}

ScrollerSizes Measure(const richdoc::Table& table, const std::string& params, const std::string& slideCss,
                      const std::string& windowCss, bool scrollbarMode) {
  const int slideWidth = KeyNumber(params, "slide_width=", 200);
  const int visible = KeyNumber(params, "visiblecount=", 3);
  ScrollerSizes sizes;
  // The slide width includes padding while a CSS width does not, so the padding is taken off here.
  sizes.slideBoxWidth = AddPaddingWidthFromCss(slideWidth, slideCss, /*subtract=*/true);
  const richdoc::Cell* firstSlide = ExistingCell(table, 1, 0);
  // A slide without a height of its own gets none rather than a negative one.
  sizes.slideHeight = std::max(0, SubtractPaddingHeightFromCss(firstSlide ? firstSlide->bestHeight : 0, slideCss));
  sizes.windowWidth = slideWidth * visible;
  sizes.pageWidth = windowCss.find("padding") != std::string::npos
                        ? AddPaddingWidthFromCss(sizes.windowWidth, windowCss, /*subtract=*/false)
                        : sizes.windowWidth;
  // Five slides of 200 pixels give 200 * 5 + 2 = 1002. Outside scrollbar mode, three visible
  // slides add two windows, 200 * 3 * 2 = 1200, for 2202 in all. Two single slides are added
  // instead when the visible count is not positive and scrollby is not 1.
  sizes.stripWidth = slideWidth * SlideCount(table) + 2;
  if (!scrollbarMode)
    sizes.stripWidth +=
        KeyValue(params, "scrollby=", "0") == "1" || visible > 0 ? slideWidth * visible * 2 : slideWidth * 2;
  return sizes;
}

std::string StartUpScript(const std::string& params, const std::string& id, const ExportContext& context) {
  const std::string scrollBy = KeyValue(params, "scrollby=", "0");
  const int interval = KeyNumber(params, "&tab_dur=", 4000);
  int delay = KeyNumber(params, "&delay=", -1);
  // Here -1 stands for a missing delay, which then equals the slide interval.
  if (delay == -1) delay = interval;
  std::string script = "$(document).ready(function(){$('#" + JsStringText(id) +
                       "').scrollbar({max:" + std::to_string(KeyNumber(params, "visiblecount=", 3));
  // Autoplay is on unless ani_on turns it off, and the interval is passed only together with it.
  if (ParseBoolExpr(LowerAscii(KeyValue(params, "ani_on=", "true"))))
    script += ",autoplay:true,slideInt:" + std::to_string(interval);
  if (ParseBoolExpr(KeyValue(params, "navbar=", "false"))) script += ",navbar:true";
  if (context.IsPageRightToLeft()) script += ",rtl:true";
  if (ParseBoolExpr(KeyValue(params, "nb_hide=", "false"))) script += ",nb_hide:true";
  // This option works the other way round from its neighbours: it is written when the key is off
  // or missing, and left out when numbers are wanted.
  if (!ParseBoolExpr(KeyValue(params, "nb_numbers=", "false"))) script += ",nb_numbers:false";
  script += ",delay:" + std::to_string(delay);
  if (scrollBy == "1") script += ",scrollBymax:1";
  if (scrollBy == "2") script += ",sc:true";
  if (KeyValue(params, "infinite=", "0") == "1") script += ",inf:1";
  if (KeyValue(params, "mw=", "1") == "0") script += ",mw:0";
  script += ",navw:" + std::to_string(KeyNumber(params, "nav_size=", 80)) +
            ",cid:" + std::to_string(KeyNumber(params, "showsl=", 0)) + ",cont:'" + JsStringText(id) + "'});});";
  return script;
}

}  // namespace

void WriteScrollerHtml(const richdoc::Item&, const richdoc::Table& table, const ContainerStart& start,
                       ExportContext& context, std::string& out) {
  const std::string& params = start.params;
  ++context.page.containerCounter;
  // The counter has to be raised before this line, as it makes the default id unique on the page.
  const std::string id = KeyValue(params, "id=", "t" + std::to_string(context.page.containerCounter));
  const std::string outerCss = SectionCss(params, "cont", true);
  const std::string slideCss = SectionCss(params, "tab");
  const std::string windowCss = SectionCss(params, "page", true);
  const bool scrollbarMode = KeyValue(params, "scrollby=", "0") == "2";
  const ScrollerSizes sizes = Measure(table, params, slideCss, windowCss, scrollbarMode);
  const int navSize = KeyNumber(params, "nav_size=", 80);
  // Only scrollpos 0, the default, widens the box by the navigation size: with the defaults and no
  // padding, 600 + 80 = 680 pixels.
  const int outerWidth = KeyValue(params, "scrollpos=", "0") != "0" ? sizes.pageWidth : sizes.pageWidth + navSize;

  WriteLine(out, "");
  WriteLine(out, "<xstyle type=\"text/css\">");
  const std::string sel = "#" + id;
  // The fixed declarations follow the section's CSS and so win over it. In the window and slide
  // rules the section's CSS comes last and may override the fixed ones.
  WriteLine(out, sel + "{" + outerCss + "position:relative;display:block;width:" + std::to_string(outerWidth) + "px;}");
  WriteLine(out, sel + "_t{position:relative;overflow:hidden;margin:0px auto;width:" +
                     std::to_string(sizes.windowWidth) + "px;" + windowCss + "}");
  WriteLine(out, sel + "_tc{display:block;position:relative;width:" + std::to_string(sizes.stripWidth) + "px;" +
                     (scrollbarMode ? "float:left;" : "") + "}");
  WriteLine(out,
            sel + "_tc div.tb{display:block;position:relative;float:left;width:" + std::to_string(sizes.slideBoxWidth) +
                "px;height:" + std::to_string(sizes.slideHeight) + "px;" + slideCss + "}");
  WriteLine(out, sel + "_next{display:block;position:absolute;cursor:pointer;right:0px;border:0;padding:0;" +
                     SectionCss(params, "nextnav") + "}");
  WriteLine(out, sel + "_next:hover{" + SectionCss(params, "nextnav_hover") + "}");
  WriteLine(out, sel + "_prev{display:block;position:absolute;cursor:pointer;left:0px;border:0;padding:0;" +
                     SectionCss(params, "prevnav") + "}");
  WriteLine(out, sel + "_prev:hover{" + SectionCss(params, "prevnav_hover") + "}");
  // The same key and default decide the navbar option in StartUpScript; keep the two in step, so
  // that the bar and its rules appear together.
  if (ParseBoolExpr(KeyValue(params, "navbar=", "false"))) {
    WriteLine(out, "." + id + "_tc_navbar{" + SectionCss(params, "navbar") + "}");
    WriteLine(out, "." + id + "_tc_navbar_item{" + SectionCss(params, "navbar_item") + "}");
    WriteLine(out, "." + id + "_tc_navbar .active{" + SectionCss(params, "navbar_item_hover") + "}");
  }
  if (scrollbarMode) out += GetScrollbarCss(context, KeyValue(params, "&scrollbarlayout=", "blue"));
  WriteLine(out, StartUpScript(params, id, context));
  WriteLine(out, "</xstyle>");

  // Only the keys before the first CSS section are handed over, and of the result only the class
  // name is used.
  const ContainerAttributes attributes = BuildContainerAttributes(context, false, start.keyPart);
  std::string element = "<div" + AlignLeftAttribute(context) + IdAttribute(id);
  element += ExtraAttributesText(start.extraAttributes);
  if (!attributes.className.empty()) element += " class=\"" + HtmlEncode(attributes.className) + "\"";
  WriteLine(out, element + "><div" + IdAttribute(id + "_t") + "><div" + IdAttribute(id + "_tc") + ">");
  const std::string emptySlide = EmptyCellText(context);
  for (int c = 0; c < table.colCount(); ++c) {
    // A slide needs its cell in both rows. The first-row test matches SlideCount, so the strip is
    // wide enough for the slides written here.
    if (!ExistingCell(table, 0, c)) continue;
    const richdoc::Cell* slide = ExistingCell(table, 1, c);
    if (!slide) continue;
    out += "\t\t\t\t<div class=\"tb\">";
    WriteContainerCell(start, slide, emptySlide, out);
    out += "</div>";
  }
  // Closes strip, window and box, which were opened together on one line.
  WriteLine(out, "</div></div></div>");
}

}  // namespace vlm
