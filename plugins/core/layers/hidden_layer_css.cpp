/*
 * Turns a layer marker's settings into CSS and keeps the result as a marked block in a style sheet
 * the layers share. WriteHiddenDivCss is the outer step: it has BuildHiddenDivCss fill the
 * template, then swaps the block into the file's text. Both frames and the close button take a
 * stored declaration text if the marker has one, else they assemble it from the older single keys.
 * Sizes and positions are added after either source, and the whole passes LayerDeclarations before
 * it enters the template.
 */
#include "plugins/core/layers/hidden_layer_css.h"

#include <cctype>

#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_url.h"
#include "plugins/core/widgets/marker_params.h"

namespace vlm {
namespace {

// A stored length: a bare number gets "px".
std::string LayerLength(const std::string& value) {
  // Only digits with an optional leading minus count as a bare number: "450" gives "450px" and
  // "-5" gives "-5px", while "50%", "1.5em" and an empty value come back unchanged.
  bool number = !value.empty();
  for (size_t i = 0; i < value.size(); ++i)
    number = number && (std::isdigit(static_cast<unsigned char>(value[i])) || (i == 0 && value[i] == '-'));
  return number ? value + "px" : value;
}

// Declarations from the layer's settings stay inside their rule.
std::string LayerDeclarations(std::string css) {
  // A brace would end the rule early or open another one, and "<" could start a tag, so these
  // characters are removed wherever they stand.
  for (const char* cut : {"<", "{", "}"}) css = ReplaceAll(css, cut, "");
  return css;
}

bool HasLayerParam(const std::string& params, const char* key) { return HasMarkerParam(params, key); }

std::string OlderBorder(const std::string& params, const char* width, const char* style, const char* colour,
                        const char* defaultStyle, const char* defaultColour) {
  // No width, an empty one or "0" means no border at all, whatever style and colour say. Width 2
  // with the outer frame's defaults gives "border:2px solid #6C7C7C;".
  if (!HasLayerParam(params, width)) return "";
  const std::string w = MarkerParam(params, width);
  if (w.empty() || w == "0") return "";
  return "border:" + LayerLength(w) + " " + MarkerParam(params, style, defaultStyle) + " #" +
         MarkerParam(params, colour, defaultColour) + ";";
}

std::string OlderPadding(const std::string& params, const std::string& prefix, const char* property) {
  const std::string all = MarkerParam(params, prefix.c_str());
  // One value for all sides wins over the single sides. Without it, only the sides that are set
  // are written: hd_pa_top=5 alone gives "padding-top:5px;".
  if (!Trim(all).empty()) return std::string(property) + ":" + LayerLength(all) + ";";
  std::string css;
  for (const char* side : {"top", "right", "bottom", "left"}) {
    const std::string value = MarkerParam(params, (prefix + "_" + side).c_str());
    if (!Trim(value).empty()) css += std::string(property) + "-" + side + ":" + LayerLength(value) + ";";
  }
  return css;
}

std::string OlderRadius(const std::string& params, const std::string& prefix) {
  const std::string all = MarkerParam(params, prefix.c_str());
  if (!Trim(all).empty() && all != "0") return "border-radius:" + LayerLength(all) + ";";
  return "";
}

std::string OlderBackground(const std::string& params, const std::string& prefix, const char* defaultColour) {
  const std::string colour = MarkerParam(params, (prefix + "bac").c_str(), defaultColour);
  std::string image = MarkerParam(params, (prefix + "bacima").c_str());
  std::string css;
  if (!colour.empty() && colour != "none") css += "background-color:#" + colour + ";";
  if (!image.empty()) {
    // The sheet lies in web/documents/ and CSS resolves addresses from the sheet's own folder, so
    // a project image is reached one level up. A full web address stays as typed.
    if (!ContainsNoCase(image, "http:") && !ContainsNoCase(image, "https:")) image = "../extimages/" + image;
    css += "background-image:url(" + image + ");";
    // Repeat and position matter only with an image, so they are read inside this branch.
    const std::string repeat = MarkerParam(params, (prefix + "repeat").c_str());
    if (!repeat.empty()) css += "background-repeat:" + repeat + ";";
    const std::string position = MarkerParam(params, (prefix + "pos").c_str());
    if (!position.empty()) css += "background-position:" + position + ";";
  }
  return css;
}

std::string OuterFrameCss(const std::string& params) {
  std::string css;
  // A plain text search is enough to tell the key names apart, as none of "hdp_css", "hd_css" and
  // "hdpc_css" is contained in another.
  if (Contains(params, "hdp_css")) {
    css = DecodedMarkerParam(params, "hdp_css");
  } else {
    css = OlderBorder(params, "hdp_bw", "hdp_bs", "hdp_bc", "solid", "6C7C7C");
    const std::string shadow = MarkerParam(params, "hdp_bs_c", "none");
    // The shadow's colour switches it on; offsets and blur default to 0. Colour 000000 with 2, 2
    // and 5 gives "box-shadow:2px 2px 5px #000000;".
    if (!shadow.empty() && shadow != "none")
      css += "box-shadow:" + LayerLength(MarkerParam(params, "hdp_bs_h", "0")) + " " +
             LayerLength(MarkerParam(params, "hdp_bs_v", "0")) + " " +
             LayerLength(MarkerParam(params, "hdp_bs_b", "0")) + " #" + shadow + ";";
    css += OlderPadding(params, "hdp_pa", "padding") + OlderBackground(params, "hdp_", "FFFFFF") +
           OlderRadius(params, "hdp_br");
  }
  // Width and top are written for stored and older settings alike. Coming last, they override the
  // same property given earlier in the declarations. Left is written only when its key is present,
  // as it has no default.
  css += "width:" + LayerLength(MarkerParam(params, "hdp_w", "450")) + ";";
  css += "top:" + LayerLength(MarkerParam(params, "hdp_t", "24")) + ";";
  if (HasLayerParam(params, "hdp_l")) css += "left:" + LayerLength(MarkerParam(params, "hdp_l")) + ";";
  return css;
}

std::string InnerFrameCss(const std::string& params) {
  std::string css;
  if (Contains(params, "hd_css")) {
    css = DecodedMarkerParam(params, "hd_css");
  } else {
    css = OlderPadding(params, "hd_pa", "padding");
    const std::string margin = MarkerParam(params, "hdps_pa");
    if (!Trim(margin).empty()) css += "margin:" + LayerLength(margin) + ";";
    css += OlderBorder(params, "hdps_bw", "hdps_bs", "hdps_bc", "solid", "000000") + OlderRadius(params, "hdps_br") +
           OlderBackground(params, "hd_", "none");
  }
  const std::string minHeight = MarkerParam(params, "hd_mh");
  // A minimum height containing "-" is skipped, because CSS allows no negative min-height.
  if (!Trim(minHeight).empty() && !Contains(minHeight, "-")) css += "min-height:" + LayerLength(minHeight) + ";";
  return css;
}

std::string CloseButtonCss(const std::string& params) {
  std::string css;
  if (Contains(params, "hdpc_css")) {
    css = MarkerParam(params, "hdpc_css");
  } else {
    css = OlderBorder(params, "hdpc_bw", "hdpc_bs", "hdpc_bc", "solid", "000000");
    const std::string background = MarkerParam(params, "hdpc_bac", "none");
    if (!background.empty() && background != "none") css += "background:#" + background + ";";
  }
  if (const std::string colour = MarkerParam(params, "hdpc_fc"); !colour.empty()) css += "color:#" + colour + ";";
  // Here "px" is added without a check, so these four keys must hold bare numbers: hdpc_r=-10
  // gives "right:-10px;". They apply to both the stored and the older form.
  for (const auto& [key, property] : {std::pair{"hdpc_w", "width"}, std::pair{"hdpc_h", "height"},
                                      std::pair{"hdpc_t", "top"}, std::pair{"hdpc_r", "right"}})
    if (const std::string value = MarkerParam(params, key); !value.empty())
      css += std::string(property) + ":" + value + "px;";
  return css;
}

}  // namespace

bool IsLayerId(const std::string& id) {
  // The first character needs its own test, since the loop below would also let a digit, "_" or
  // "-" through at the front.
  if (id.empty() || !std::isalpha(static_cast<unsigned char>(id[0]))) return false;
  for (char c : id)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  return true;
}

std::string BuildHiddenDivCss(const std::string& params, const std::string& cssTemplate, int number) {
  // This affects only templates that still hold "%ID%"; GenerateHiddenDiv has already put the
  // element id there.
  std::string css = ReplaceAllNoCase(cssTemplate, "%ID%", std::to_string(number));
  // The layer's number sets its stacking level: layer 3 gets 1003, so a higher number lies above a
  // lower one.
  css = ReplaceFirst(css, "%hdp_zi%", std::to_string(number + 1000));
  css = ReplaceFirstNoCase(css, "%hdp_css%", LayerDeclarations(OuterFrameCss(params)));
  css = ReplaceFirstNoCase(css, "%hd_css%", LayerDeclarations(InnerFrameCss(params)));
  return ReplaceFirst(css, "%hdpc_css%", LayerDeclarations(CloseButtonCss(params)));
}

void WriteHiddenDivCss(const std::string& params, const std::string& cssTemplate, const std::string& projectFolder,
                       int number, const std::string& name) {
  const std::string layer = name.empty() ? std::to_string(number) : name;
  const std::string start = "/* hd_" + layer + " */", end = "/* hd_" + layer + "_end */";
  const std::string block = start + "\r\n" + BuildHiddenDivCss(params, cssTemplate, number) + "\r\n" + end;
  const std::string fileName = projectFolder + "web/documents/hdiv.css";
  std::string text = LoadTextFile(fileName);
  const size_t from = FindAsciiNoCase(text, start);
  // The end mark is searched from the start mark on, so an earlier layer's block is not touched.
  // If there is no end mark, the replacement runs to the end of the text.
  const size_t to = from == std::string::npos ? std::string::npos : FindAsciiNoCase(text, end, from);
  if (from == std::string::npos)
    text += block + "\r\n";
  else
    text.replace(from, to == std::string::npos ? std::string::npos : to + end.size() - from, block);
  SaveTextFileIfChanged(fileName, text, false);
}

}  // namespace vlm
