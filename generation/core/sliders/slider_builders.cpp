/*
 * Puts a slider where the page holds its placeholder anchor. The three builders follow the same
 * path: check that the object can be built, read its parameters, turn the slide list into markup,
 * add to the shared collector and swap the anchor for the result. The nivo and 3D kinds carry
 * their options in a start script, while the gallery carries them as data attributes on its
 * element. The collector gathers styles and slide counts across calls, so the builders add to it
 * and do not reset it.
 */
#include "generation/core/sliders/slider_builders.h"

#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_js.h"
#include "generation/core/sliders/slicebox_script.h"
#include "generation/core/sliders/slider_css.h"
#include "generation/core/sliders/slider_files.h"
#include "generation/core/sliders/slider_items.h"
#include "generation/core/sliders/slider_params.h"

namespace vlm {
namespace {

constexpr const char* kSliderLineEnd = "\r\n";

// The number goes unescaped into element ids, selectors and scripts, so digits alone may pass. At
// most nine are accepted, which keeps the value within a 32-bit int.
bool IsSliderNumber(const std::string& n) {
  return !n.empty() && n.size() < 10 && n.find_first_not_of("0123456789") == std::string::npos;
}

// Checked before anything is copied or collected, so a refused object leaves the styles and the
// count as they were. It also makes sure the anchor is in the page, which ReplaceAnchor relies on.
bool CanBuild(const std::string& page, const SliderObject& object) {
  return IsSliderNumber(object.number) && !object.anchor.empty() && page.find(object.anchor) != std::string::npos;
}

// The result refers into the object, which must outlive it.
const std::string& ParamsOf(const SliderObject& object) {
  return object.params.empty() ? object.slideList : object.params;
}

// The anchor must occur in the page: replace throws out_of_range when find has returned npos.
std::string ReplaceAnchor(std::string page, const std::string& anchor, const std::string& slider) {
  page.replace(page.find(anchor), anchor.size(), slider);
  return page;
}

// The wrapper and viewport rules both boxed kinds share.
std::string OverflowRule(const SliderParams& p) { return p.captionPos > 0 || p.scale ? "overflow:hidden;" : ""; }

// Ends with the closing brace but opens none, so the caller writes the selector and the opening
// brace first.
std::string WrapperRule(const SliderParams& p) {
  return p.sideMargin + p.floatDecl + p.border + p.background + p.widthDecl + "position:relative;}";
}

// Settings that equal the values tested for here are left out: an effect duration of 1000 or a
// slide duration of 3900 adds nothing, while an effect duration of 500 gives animSpeed:500.
std::string NivoOptions(const SliderParams& p) {
  std::string options;
  const auto add = [&options](const std::string& option) { options += option + ","; };
  if (!p.effect.empty() && p.effect != "random") add("effect:'" + JsStringText(p.effect) + "'");
  // A duration that is no number is left to the script's default rather
  // than written as an empty option, which would break the page's script.
  if (p.effectDuration >= 0 && p.effectDuration != 1000) add("animSpeed:" + std::to_string(p.effectDuration));
  if (p.slideDuration >= 0 && p.slideDuration != 3900) add("pauseTime:" + std::to_string(p.slideDuration));
  if (!p.arrows) add("directionNav:false");
  if (p.bullets) add("controlNav:true"), add("controlNavThumbsFromRel:true");
  if (!p.pauseOnHover) add("pauseOnHover:false");
  if (p.randomStart) add("randomStart:true");
  if (!p.scale) add("scale:false");
  if (p.captionAnimation) add("captionAni:true");
  if (p.thumbs) add("controlNav:true,controlNavThumbs:true");
  if (!p.captions) add("hideCap:true");
  // Each option was added with a comma behind it; the last comma goes, so the object literal does
  // not end in one.
  if (!options.empty()) options.pop_back();
  return options;
}

}  // namespace

std::string BuildNivoSlider(std::string page, const SliderObject& object, SliderCollector& out,
                            const SliderContext& context) {
  if (!CanBuild(page, object)) return page;
  const std::string& n = object.number;
  const SliderParams p = ReadSliderParams(ParamsOf(object), object.anchor, object.captions, SliderKind::kNivo);
  if (p.arrows && !context.projectFolder.empty()) CopyArrowsImage(context.programFolder, context.projectFolder);
  // Counts this slider alone, because the bullet centring in the styles depends on it; the page's
  // total grows separately.
  int count = 0;
  const SliderItems items = BuildNivoItems(object.slideList, p.targetAttr, p.captions, p.thumbs, count);
  out.slideCount += count;
  out.css += "#sshow_" + n + "{" + p.widthDecl + p.heightDecl + "z-index:0;" + OverflowRule(p) + "}" + kSliderLineEnd;
  out.css += "#wrapsshow_" + n + "{background:url(../extimages/scripts/loader.gif) no-repeat center;" + WrapperRule(p);
  // When neither a width nor a height is given, the main image follows the width of its wrapper.
  if (p.vwidth.empty() && p.vheight.empty())
    out.css += "#wrapsshow_" + n + " .nivo-main-image{width:100%;max-width:none !important;}";
  BuildNivoSliderCss({"#wrapsshow_" + n, "", p, count, context.projectFolder, context.programFolder}, out.css);
  const std::string slider = "<div id=\"wrapsshow_" + n + "\"><div id=\"sshow_" + n + "\">" + items.html +
                             "</div></div>" + kSliderLineEnd + "<script type=\"text/javascript\">" + kSliderLineEnd +
                             "$(document).ready(function(){$(\"#sshow_" + n + "\").nivoSlider({" + NivoOptions(p) +
                             "});});" + kSliderLineEnd + "</script>" + kSliderLineEnd;
  return ReplaceAnchor(std::move(page), object.anchor, slider);
}

std::string BuildSliceboxSlider(std::string page, const SliderObject& object, SliderCollector& out,
                                const SliderContext& context) {
  if (!CanBuild(page, object)) return page;
  const std::string& n = object.number;
  const SliderParams p = ReadSliderParams(ParamsOf(object), object.anchor, object.captions, SliderKind::kSlicebox);
  if (p.arrows && !context.projectFolder.empty()) CopyArrowsImage(context.programFolder, context.projectFolder);
  int count = 0;
  // One set of features drives both the markup and the start script, so the two start from the
  // same choices.
  const SliceboxFeatures features{.arrows = p.arrows, .thumbs = p.thumbs, .captions = p.captions, .bullets = p.bullets};
  const SliderItems items = BuildSliceboxItems(object.slideList, p.targetAttr, features, count);
  out.slideCount += count;
  out.css += "#wrapsshow_" + n + " .sb-slider{" + p.widthDecl + p.heightDecl + "z-index:0;" + OverflowRule(p) + "}" +
             kSliderLineEnd;
  out.css += "#wrapsshow_" + n + "{" + WrapperRule(p);
  BuildSliceboxCss({"#wrapsshow_" + n, "", p, count, context.projectFolder, context.programFolder}, out.css);
  std::string slider = BuildSliceboxScript(context.sliceboxScript, p.slideDuration, p.effectDuration, features) +
                       "<div id=\"wrapsshow_" + n + "\">" + items.html + "</div>";
  // In the preview the style sheet and the plugin go in front of everything else, so the plugin is
  // loaded before the start script runs.
  if (context.preview)
    slider = std::string("<link rel=\"stylesheet\" type=\"text/css\" href=\"../slicebox.css\" />") + kSliderLineEnd +
             "<script type=\"text/javascript\" src=\"../jquery.slicebox.js\"></script>" + kSliderLineEnd + slider;
  return ReplaceAnchor(std::move(page), object.anchor, slider);
}

std::string BuildFotoramaGallery(std::string page, const SliderObject& object, SliderCollector& out) {
  if (!CanBuild(page, object)) return page;
  const std::string& n = object.number;
  const std::string& params = ParamsOf(object);
  const SliderParams p = ReadSliderParams(params, object.anchor, object.captions, SliderKind::kGallery);
  std::string attrs;
  if (p.thumbs) attrs += " data-nav=\"thumbs\"";
  if (p.arrows) attrs += " data-arrows=\"true\"";
  if (p.randomStart) attrs += " data-shuffle=\"true\"";
  // Fullscreen, autoplay and the position of the strip are read straight from the parameter text;
  // when not given they count as off, off and bottom.
  if (ParseBoolExpr(SliderParam(params, "fullscreen", "false"))) attrs += " data-allowfullscreen=\"true\"";
  if (ParseBoolExpr(SliderParam(params, "autoplay", "false"))) attrs += " data-autoplay=\"true\"";
  if (SliderParam(params, "thumbspos", "bottom") == "top") attrs += " data-navposition=\"top\"";
  // A size of 64 is left out; 80 is written as both thumbnail width and height, so the thumbnails
  // are square.
  if (p.tsize != "64") attrs += " data-thumbwidth=\"" + p.tsize + "\" data-thumbheight=\"" + p.tsize + "\"";
  if (!p.vwidth.empty()) attrs += " data-width=\"" + HtmlEncode(p.vwidth) + "\"";
  if (!p.vheight.empty()) attrs += " data-height=\"" + HtmlEncode(p.vheight) + "\"";
  int count = 0;
  const SliderItems items = BuildFotoramaItems(object.slideList, p.targetAttr, p.captions, count);
  out.slideCount += count;
  if (p.captions)
    out.css += "#fotorama_" + n + " .fotorama__caption__wrap{width:100%;" + p.titleFont + p.captionBackground + "}" +
               kSliderLineEnd + ".fotorama__html div,.fotorama__html a{display: block;height: 100%;}" + kSliderLineEnd +
               ".fotorama__html span{padding:20px;color:white;font:26px/32px Lucida Console;text-align:left;"
               "display:inline-block}" +
               kSliderLineEnd;
  return ReplaceAnchor(std::move(page), object.anchor,
                       "<div id=\"fotorama_" + n + "\" class=\"fotorama\"" + attrs + ">" + items.html + "</div>");
}

}  // namespace vlm
