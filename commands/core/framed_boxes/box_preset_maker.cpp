/*
 * Builds a table-block preset from the files of one template style and writes it as text.
 * MakeBoxPreset takes the caption colour from "textstyles.css", lets "site.ini" decide whether the
 * style is a CSS one, and then lifts two rules out of its CSS under a neutral class name.
 * WriteTableBlockPreset stores the result under the entry names that ReadTableBlockPreset looks
 * for.
 */
#include "commands/core/framed_boxes/box_preset_maker.h"

#include <algorithm>

#include "commands/core/framed_boxes/blocks_css.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "imaging/core/pictures/picture_error.h"

namespace vlm {
namespace {

constexpr const char* kBoxCaptionRules[3] = {"SPAN.TOPICHEADER", "SPAN.NEWSHEADER", "SPAN.SUBMENUSEADER"};

std::string BoxPresetEntry(const char* name, const std::string& value) {
  return std::string("<") + name + ">" + value + "</" + name + ">";
}

}  // namespace

std::vector<std::string> BoxPresetStyles(const std::string& templateName, std::vector<std::string> localStyles) {
  const bool fetchable = templateName != "zero" && LowerAscii(templateName).find("artisteer") == std::string::npos;
  if (localStyles.size() < 10 && fetchable) {
    localStyles.clear();
    for (int i = 1; i <= 10; ++i) localStyles.push_back("v" + std::to_string(i));
  }
  // The order is that of text, not of numbers: the offered list starts v1, v10, v2.
  std::sort(localStyles.begin(), localStyles.end());
  return localStyles;
}

TableBlockPreset MakeBoxPreset(const std::string& templateName, const std::string& style, int type,
                               const std::string& fontCss, const std::string& styleFolder) {
  TableBlockPreset p;
  p.templateName = templateName;
  p.style = style;
  // The clamp keeps the type a valid index into kBoxCaptionRules.
  p.type = std::clamp(type, 0, 2);
  p.fontStyle = fontCss;
  const std::string textStyles = LoadTextFile(styleFolder + "textstyles.css");
  const size_t rule = FindAsciiNoCase(textStyles, kBoxCaptionRules[p.type]);
  if (rule != std::string::npos) {
    // Without a closing brace the length wraps to a huge value, and substr then takes the rest of
    // the text.
    const std::string body = textStyles.substr(rule, textStyles.find('}', rule) - rule);
    if (const std::string colour = Trim(ExtractBetween(body, "color:", ";")); !colour.empty()) p.captionColor = colour;
  }
  p.xm3 = Contains(LoadTextFile(styleFolder + "site.ini"), "TEMPLATEXM3_READY");
  if (p.xm3) {
    // The rules derived from the style's border images; a style without them
    // keeps the rules its styles.css was given when it was installed.
    std::string css;
    // Only a PictureError leads to "styles.css"; any other exception reaches the caller.
    try {
      css = BuildBlocksCss(styleFolder);
    } catch (const PictureError&) {
      css = LoadTextFile(styleFolder + "styles.css");
    }
    const std::string n = std::to_string(p.type + 1);
    // The brace is part of the selector, so type 1 looks for ".t2{" and ".t2_caption{" exactly and
    // stores them as ".txx{" and ".txx_caption{". A rule that is not found adds nothing.
    for (const std::string& selector : {".t" + n + "{", ".t" + n + "_caption{"}) {
      const std::string found = ExtractBetweenWithMarkersCS(css, selector, "}", true);
      if (!found.empty()) p.css += ReplaceAll(found, ".t" + n, ".txx") + "\r\n";
    }
  }
  return p;
}

std::string WriteTableBlockPreset(const TableBlockPreset& p) {
  std::string text = BoxPresetEntry("template", p.templateName) + BoxPresetEntry("style", p.style) +
                     BoxPresetEntry("type", std::to_string(p.type)) + BoxPresetEntry("caption_color", p.captionColor) +
                     BoxPresetEntry("font_style", p.fontStyle) + BoxPresetEntry("XM3", p.xm3 ? "TRUE" : "FALSE");
  if (p.xm3) text += BoxPresetEntry("css", p.css);
  return text;
}

}  // namespace vlm
