/*
 * Builds the markup and CSS of a slideshow from a picture's record and swaps them into the
 * template copy's frame and style sheet, or puts the single picture's tag back. The 3D setting
 * picks one of two sliders, Slicebox or Nivo, and the markup and the CSS must make the same
 * choice. RewriteSlideshowFrame drives the rest: it finds what the frame holds now, builds the
 * replacement, adjusts the style sheet and saves the files that changed. The comment markers
 * written around the markup and the CSS block are what a later run searches for, so writer and
 * search must stay alike.
 */
#include "templates/core/template_images/template_slideshow_frame.h"

#include <vector>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "foundation/core/web/webtext_js.h"
#include "foundation/core/web/webtext_url.h"
#include "generation/core/sliders/slicebox_script.h"
#include "generation/core/sliders/slider_css.h"
#include "generation/core/sliders/slider_items.h"

namespace vlm {
namespace {

constexpr const char* kFrameLineEnd = "\r\n";

std::string Px(int value) { return std::to_string(value) + "px"; }

// The caption style splits into its font declarations and its place ("left:" on).
std::string CaptionFont(const std::string& style) {
  // The first "left:" is the cut. "color:#FFFFFF;left:10px;top:10px;" gives the font part
  // "color:#FFFFFF;" and the place "left:10px;top:10px;". A style without it is all font and has
  // no place.
  const size_t left = style.find("left:");
  return left == std::string::npos ? style : style.substr(0, left);
}
std::string CaptionPlace(const std::string& style) {
  const size_t left = style.find("left:");
  return left == std::string::npos ? std::string() : style.substr(left);
}

std::string Wrapper(const std::string& name) { return "#wrapeima_" + name; }

std::string NivoSlides(const std::string& slides) {
  std::string html;
  for (const std::string& line : SlideLines(slides)) {
    const std::string image = "<img src=\"../images/" + HtmlEncode(Trim(GetField(line, 1))) + "\" title=\"" +
                              HtmlEncode(GetField(line, 4)) + "\" alt=\"\">";
    const std::string link = Trim(GetField(line, 5));
    // The address passes through SafeLinkAddress before it is encoded for the attribute; a slide
    // without a link is a bare image.
    html += link.empty() ? image : "<a href=\"" + HtmlEncode(SafeLinkAddress(link)) + "\" >" + image + "</a>";
    html += kFrameLineEnd;
  }
  return html;
}

// The slide list in the form the 3D slider's items are read from: quoted
// arguments "../images/file","transition","pause","caption","link", each
// entry encoded and followed by "|".
std::string SliceboxSlideList(const std::string& slides) {
  const auto quoted = [](const std::string& text) {
    // Backslashes are doubled before quotes are escaped. The other way round, the backslash just
    // put before a quote would be doubled and the quote would end the argument early.
    return "\"" + ReplaceAll(ReplaceAll(text, "\\", "\\\\"), "\"", "\\\"") + "\"";
  };
  std::string list;
  for (const std::string& line : SlideLines(slides)) {
    // The link is encoded here on its own and once more with the whole entry, so decoding the
    // entry still leaves an encoded link.
    const std::string entry = quoted("../images/" + Trim(GetField(line, 1))) + "," + quoted(GetField(line, 2)) + "," +
                              quoted(GetField(line, 3)) + "," + quoted(GetField(line, 4)) + "," +
                              quoted(PercentEncode(Trim(GetField(line, 5)), ""));
    list += PercentEncode(entry, "") + "|";
  }
  return list;
}

SliderParams CaptionSliderParams(const SlideshowFrameInput& in) {
  SliderParams p;
  p.captions = true;
  p.bullets = in.settings.bullets != "none" && !in.settings.bullets.empty();
  p.bulletImage = p.bullets ? in.settings.bullets : "";
  p.captionPos = -1;
  p.titleFont = SliderCssText(CaptionFont(in.image.captionStyle));
  // The height declaration carries the caption's place, such as "left:10px;top:10px;", while the
  // font and colour go in as the title font.
  p.captionHeightDecl = SliderCssText(CaptionPlace(in.image.captionStyle));
  return p;
}

std::string NivoMarkup(const SlideshowFrameInput& in) {
  const std::string& name = in.image.name;
  const std::string w = Px(in.image.width), h = Px(in.image.height);
  const bool bullets = in.settings.bullets != "none" && !in.settings.bullets.empty();
  // The outer div clips the slides to the picture's size, and the inner "eima_" div is the one the
  // script hands to nivoSlider. Each optional setting brings its own comma, so the option list
  // ends in one, which JavaScript allows in an object literal.
  return "<div id=\"wrapeima_" + name + "\" style=\"width:" + w + ";height:" + h +
         ";overflow:hidden;position:relative;\"><div id=\"eima_" + name + "\" style=\"width:" + w + ";height:" + h +
         ";z-index:0;\">" + NivoSlides(in.image.slides) + "</div></div>" + kFrameLineEnd + "<!--slideshow_1-->" +
         kFrameLineEnd + "$(document).ready(function(){$(\"#eima_" + name + "\").nivoSlider({effect:\"" +
         JsStringText(in.effectName) + "\",pauseTime:" + std::to_string(in.pauseMs) + ",directionNav:false," +
         (bullets ? "controlNav:true,controlNavThumbsFromRel:true," : "") + "});});" + kFrameLineEnd +
         "<!--/slideshow_1-->";
}

std::string SliceboxMarkup(const SlideshowFrameInput& in, int& slideCount) {
  const std::string& name = in.image.name;
  const std::string w = Px(in.image.width);
  const bool bullets = in.settings.bullets != "none" && !in.settings.bullets.empty();
  const SliderItems items =
      BuildSliceboxItems(SliceboxSlideList(in.image.slides), "", {.captions = true, .bullets = bullets}, slideCount);
  // Unlike the Nivo wrapper, this one has only a maximum width, and the height sits on the inner
  // div.
  return "<div class=\"slideshow3D\" id=\"wrapeima_" + name + "\" style=\"max-width:" + w +
         ";overflow:hidden;position:relative;\">" + kFrameLineEnd + "<div class=\"slideshow3D_eima\" id=\"eima_" +
         name + "\" style=\"width:" + w + ";height:" + Px(in.image.height) + ";z-index:0;\">" + kFrameLineEnd +
         items.html + kFrameLineEnd + "</div>" + kFrameLineEnd + "</div>" +
         BuildSliceboxScript(in.sliceboxScript, in.pauseMs, 500, {.captions = true, .bullets = bullets});
}

// The container rule of the picture in styles.css: "#eima", "#eima1",
// "#eima2" or "#banner", by which container holds the slideshow block.
std::string PictureRule(const std::string& frame, const std::string& css, const std::string& name) {
  const std::string html = ReplaceAll(frame, "src=\"images/", "src=\"../images/");
  // The name marker must follow the container's opening tag directly, as in <div
  // id="eima1"><!--banner. The closing quote belongs to the search, so "eima" doesn't match
  // "eima1". The first container found wins.
  for (const char* id : {"eima", "eima1", "eima2", "banner"})
    if (PosText("<div id=\"" + std::string(id) + "\"><!--" + name, html) > 0)
      return ExtractBetweenWithMarkers(css, "#" + std::string(id), "}", true);
  return "";
}

// The picture's own background declaration taken out of its rule.
std::string WithoutPictureBackground(const std::string& rule, const std::string& name) {
  // From "#banner{background:url(../images/banner.jpg) no-repeat;height:90px;}" this leaves
  // "#banner{height:90px;}". A rule that doesn't have the declaration in exactly this spelling
  // comes back unchanged.
  const std::string declaration = ExtractBetweenWithMarkers(rule, "background:url(../images/" + name, ";", true);
  return declaration.empty() ? rule : ReplaceFirstNoCase(rule, declaration, "");
}

std::string ImportedContainer(const SlideshowFrameInput& in) {
  return "<div class=\"" + in.importPrefix + (in.importedShapes ? "shapes\">" : "header\">");
}

}  // namespace

std::string DefaultPictureTag(const std::string& frame, const std::string& name) {
  if (name == "banner") {
    const std::string link = ExtractBetweenWithMarkers(frame, "<a href=\"%homepage%\"", "</a>", true);
    return link.empty() ? ExtractBetweenWithMarkers(frame, "<img src=%IMAGE:BANNER%", ">", true) : link;
  }
  // Both spellings of the image path are tried, the one with "../" first.
  const std::string tag = ExtractBetweenWithMarkers(frame, "<img src=\"../images/" + name, ">", true);
  return tag.empty() ? ExtractBetweenWithMarkers(frame, "<img src=\"images/" + name, ">", true) : tag;
}

std::string SlideshowMarkup(const SlideshowFrameInput& in) {
  int slideCount = 0;
  std::string slider = in.settings.threeD ? SliceboxMarkup(in, slideCount) : NivoMarkup(in);
  if (in.importedTemplate)
    slider =
        "<div style=\"position:relative\"><div style=\"position:absolute;top:0;left:0;\">" + slider + "</div></div>";
  // The name markers go outside the imported template's wrapper too, so that RewriteSlideshowFrame
  // can cut out the whole slideshow as one piece.
  return "<!--" + in.image.name + "-->" + slider + "<!--/" + in.image.name + "-->";
}

std::string SlideshowCssBlock(const SlideshowFrameInput& in) {
  SliderCssInput css{Wrapper(in.image.name), "", CaptionSliderParams(in), 0, in.projectFolder, in.programFolder};
  std::string rules;
  if (in.settings.threeD) {
    // The items are built a second time just for their count, which the Slicebox CSS takes as
    // input; the returned markup is dropped. The Nivo branch leaves the count at 0.
    BuildSliceboxItems(SliceboxSlideList(in.image.slides), "", {.captions = true, .bullets = css.params.bullets},
                       css.slideCount);
    css.captionSelector = Wrapper(in.image.name) + " .sb-description";
    BuildSliceboxCss(css, rules);
  } else {
    css.captionSelector = Wrapper(in.image.name) + " .nivo-caption";
    BuildNivoSliderCss(css, rules);
  }
  return "/*" + in.image.name + "_slideshow*/" + kFrameLineEnd + Trim(rules) + kFrameLineEnd + "/*-end-*/";
}

bool RewriteSlideshowFrame(const std::string& templateCopy, const SlideshowFrameInput& in, int storedMode) {
  const std::string& name = in.image.name;
  const bool slideshow = in.image.mode == 1;
  // A picture that was single and stays single needs no work. A slideshow goes on even with an
  // unchanged mode, because its slides, captions or settings may differ from what the files hold.
  if (!slideshow && in.image.mode == storedMode) return false;
  const std::string framePath = templateCopy + "noframes.html", cssPath = templateCopy + "styles.css";
  const std::string frame = LoadTextFile(framePath), css = LoadTextFile(cssPath);
  // The tag comes from the pristine frame because the working frame may already have a slideshow
  // in its place.
  const std::string defaultTag = DefaultPictureTag(LoadTextFile(templateCopy + "noframes.def"), name);

  // The markup in the frame now: the slideshow block, else the picture's tag.
  std::string oldMarkup = ExtractBetweenWithMarkers(frame, "<!--" + name + "-->", "<!--/" + name + "-->", true);
  if (oldMarkup.empty() && PosText(defaultTag, frame) > 0) oldMarkup = defaultTag;
  bool keepContainer = false;
  // An imported template's frame may hold neither block nor tag. The container's opening tag then
  // serves as the anchor, and it is written again in front of the slideshow, since the replacement
  // would otherwise swallow it.
  if (oldMarkup.empty() && in.importedTemplate && PosText(ImportedContainer(in), frame) > 0) {
    oldMarkup = ImportedContainer(in);
    keepContainer = true;
  }
  const std::string newMarkup = slideshow ? SlideshowMarkup(in) : defaultTag;

  // The slideshow's CSS block is added or replaced, and goes again with the
  // slideshow; the container's own rule stays, so switching back keeps the
  // template's look. The picture's background in that rule would show
  // behind the slides or twice beside the tag, so it goes either way.
  const std::string oldBlock = ExtractBetweenWithMarkers(css, "/*" + name + "_slideshow*/", "/*-end-*/", true);
  const std::string newBlock = slideshow ? SlideshowCssBlock(in) : "";
  std::string newCss = css;
  // An old block is replaced, or removed when the new one is empty; without an old block the new
  // one is appended. When both are empty they are equal and the style sheet is left alone.
  if (oldBlock != newBlock) {
    if (!oldBlock.empty())
      newCss = ReplaceFirstNoCase(newCss, oldBlock, newBlock);
    else
      newCss += std::string(kFrameLineEnd) + newBlock + kFrameLineEnd;
  }
  // The frame is rewritten only when both markups are present and differ; otherwise newFrame is
  // the text as loaded.
  const bool markupChanged = !oldMarkup.empty() && !newMarkup.empty() && oldMarkup != newMarkup;
  const std::string newFrame =
      markupChanged ? ReplaceFirstNoCase(frame, oldMarkup, keepContainer ? oldMarkup + newMarkup : newMarkup) : frame;
  std::string rule = PictureRule(frame, newCss, name);
  // When a slideshow is switched off, only the old frame still has the name marker in the
  // container; when it is switched on for the first time, only the new one does. Hence both are
  // tried.
  if (rule.empty()) rule = PictureRule(newFrame, newCss, name);
  if (!rule.empty()) newCss = ReplaceFirstNoCase(newCss, rule, WithoutPictureBackground(rule, name));

  // Both texts are finished before either file is written, and an unchanged file isn't saved.
  if (markupChanged) SaveTextFile(framePath, newFrame);
  if (newCss != css) SaveTextFile(cssPath, newCss);
  return markupChanged || newCss != css;
}

}  // namespace vlm
