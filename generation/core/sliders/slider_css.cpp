/*
 * Builds the style rules for the controls around a slider by running the same rule writers over
 * two tables of class names, one for each slider kind. Rules bound to one slider begin with its
 * selector, while shared ones have none and apply to the whole page. The order of the rules
 * matters, since for equal selectors a later one overrides an earlier one. The bullet rules also
 * copy the picture they point at.
 */
#include "generation/core/sliders/slider_css.h"

#include "foundation/core/text/search/text_search.h"
#include "generation/core/sliders/slider_files.h"

namespace vlm {
namespace {

constexpr const char* kCssLineEnd = "\r\n";

// The class names that differ between the two kinds.
struct SliderCssNames {
  // A leading space makes a name a descendant of the selector it is joined to; captionLinks and
  // thumbLink lack it because they are written without a selector.
  const char* bullets;       // " .nivo-controlNav"
  const char* bullet;        // " .nivo-controlNav a"
  const char* caption;       // " .nivo-caption"
  const char* captionLinks;  // ".nivo-caption a"
  const char* thumbLink;     // "a.nivo-control"
  const char* thumbStrip;    // " .nivo-controlNav"
  const char* thumbImage;    // " .nivo-control img"
};

constexpr SliderCssNames kNivoNames{" .nivo-controlNav", " .nivo-controlNav a", " .nivo-caption",    ".nivo-caption a",
                                    "a.nivo-control",    " .nivo-controlNav",   " .nivo-control img"};
constexpr SliderCssNames kSliceboxNames{" .nav-dots",  " .nav-dots span", " .sb-description", ".sb-description a",
                                        "a.nav-thumb", " .nav-thumbs",    " .nav-thumb img"};

void Rule(std::string& css, const std::string& selector, const std::string& body) {
  css += kCssLineEnd + selector + body;
}

void BulletRules(const SliderCssInput& in, const SliderCssNames& names, std::string& css) {
  const SliderParams& p = in.params;
  // Position -1 puts the bullets in the lower right corner. Otherwise they sit 30px below and
  // centred: each bullet is 20px wide, so five slides take 100px and a margin of -50px shifts the
  // strip by half its width.
  if (p.captionPos == -1)
    Rule(css, in.selector, std::string(names.bullets) + "{bottom: 2px;position: absolute;right:10px;}");
  else
    Rule(css, in.selector,
         std::string(names.bullets) + "{bottom: -30px;right:50%;position: absolute;margin-right:-" +
             std::to_string(in.slideCount * 10) + "px;}");
  Rule(css, in.selector,
       std::string(names.bullet) + "{background: url(../extimages/" + p.bulletImage +
           ".png) 0 0;display: block;float:left;height: 20px;text-indent: -9999px;width: 20px;}");
  // The bullet picture holds both states one above the other; the active bullet shows the part
  // 20px further down.
  Rule(css, in.selector, std::string(names.bullet) + ".active{background-position: 0 -20px;}");
  if (!in.projectFolder.empty()) CopyBulletImage(p.bulletImage, in.programFolder, in.projectFolder);
}

void CaptionRules(const SliderCssInput& in, const SliderCssNames& names, std::string& css) {
  const SliderParams& p = in.params;
  // A given caption selector replaces the slider's selector and the class name together.
  const std::string caption = in.captionSelector.empty() ? in.selector + names.caption : in.captionSelector;
  if (p.captionPos == -1) {
    Rule(css, caption,
         "{padding: 4px;position:absolute;" + p.captionHeightDecl + ";width:100%;z-index:89;display:block;}");
    Rule(css, caption, " .s_title{" + p.titleFont + "}");
    return;
  }
  // By default the caption starts where the viewport ends, so a height of 300 gives top:300px.
  // Position 2 lays it along the top edge and 1 along the bottom.
  std::string placement = "position:absolute;top:" + std::to_string(p.viewportHeight) + "px;";
  if (p.captionPos == 2) placement = "position:absolute;top:0px;";
  if (p.captionPos == 1) placement = "position:absolute;bottom:0;";
  Rule(css, caption,
       "{padding: 4px;" + p.captionBackground + placement + p.captionHeightDecl +
           "left:0px;width:100%;z-index:89;display:block;}");
  Rule(css, caption, " .s_title{" + p.titleFont + "}");
  if (!p.sloganFont.empty()) Rule(css, caption, " .s_slogan{" + p.sloganFont + "}");
  const std::string links = std::string(names.captionLinks) + "{display:inline !important;}";
  // Looks for the exact rule text, so each kind adds its caption link rule once per collector.
  if (!Contains(css, links)) Rule(css, "", links);
}

void ThumbRules(const SliderCssInput& in, const SliderCssNames& names, std::string& css) {
  const SliderParams& p = in.params;
  Rule(css, "", std::string(names.thumbLink) + "{display:block;float:left;}");
  Rule(css, in.selector,
       std::string(names.thumbStrip) + "{position:" + p.tpos + ";bottom:" + p.tbottom + "px;left:" + p.tleft + "px;}");
  Rule(css, in.selector,
       std::string(names.thumbImage) + "{width:" + p.tsize +
           "px;margin:2px 2px 0 0;display:inline;position:relative;cursor:pointer;border-radius:2px;;}");
}

}  // namespace

void BuildNivoSliderCss(const SliderCssInput& in, std::string& css) {
  if (in.params.bullets) BulletRules(in, kNivoNames, css);
  if (in.params.captions) CaptionRules(in, kNivoNames, css);
  // Finding the first arrow rule stands for all three, as they are added together.
  if (in.params.arrows && !Contains(css, ".nivo-directionNav a")) {
    Rule(css, "",
         ".nivo-directionNav a{height:30px;width:30px;text-indent:-9999px;position:absolute;top:45%;"
         "z-index:90;cursor:pointer;background:url(../images/arrows.png) no-repeat;}");
    Rule(css, "", "a.nivo-prevNav{left:15px;}");
    Rule(css, "", "a.nivo-nextNav{right:15px;background-position: -30px 0;}");
  }
  // Nivo thumbnails use the same element as the bullets, so with both on this rule must come later
  // for its position and bottom to win.
  if (in.params.thumbs) ThumbRules(in, kNivoNames, css);
}

void BuildSliceboxCss(const SliderCssInput& in, std::string& css) {
  if (in.params.bullets) BulletRules(in, kSliceboxNames, css);
  if (in.params.captions) CaptionRules(in, kSliceboxNames, css);
  if (in.params.arrows) Rule(css, "", ".nav-arrows a{background:url(../images/arrows.png) no-repeat;}");
  if (in.params.thumbs) ThumbRules(in, kSliceboxNames, css);
}

}  // namespace vlm
