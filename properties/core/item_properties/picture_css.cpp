/*
 * Reads a picture's styling from its tag parameters and writes styling back as parameters. For
 * border and margin, LoadPictureCss takes the css parameter if the tag has one and otherwise the
 * separate values, so only one of the two sets is filled.
 */
#include "properties/core/item_properties/picture_css.h"

#include "content/core/params/object_params.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_search.h"

namespace vlm::props {

PictureCssValues LoadPictureCss(std::string_view params, int alignCode) {
  PictureCssValues values;
  values.transformCss = DecodedParamValue(params, "transform");
  values.transitionsCss = DecodedParamValue(params, "transitions");
  values.radiusCss = DecodedParamValue(params, "borderradiuscss");
  values.shadowCss = DecodedParamValue(params, "boxcss");

  // Presence decides, not content: an empty "bordercss=" still keeps the separate border values
  // from being read.
  if (ContainsNoCase(params, "bordercss=")) {
    values.borderCss = DecodedParamValue(params, "bordercss");
  } else {
    if (const std::string colour = ParamValue(params, "BCOLOR"); !colour.empty())
      values.oldBorderColour = static_cast<std::uint32_t>(ParseInt(colour, 0));
    values.oldBorderStyle = ParseInt(ParamValue(params, "BSTYLE"), 2);
    values.oldBorderWidth = ParamValue(params, "BWIDTH");
  }

  if (ContainsNoCase(params, "margincss=")) {
    values.marginCss = DecodedParamValue(params, "margincss");
  } else if (ContainsNoCase(params, "&HSPACE=") || ContainsNoCase(params, "&VSPACE=")) {
    values.marginLeft = values.marginRight = ParamValue(params, "HSPACE");
    values.marginTop = values.marginBottom = ParamValue(params, "VSPACE");
  } else {
    values.marginTop = BareParamValue(params, "pad_top=");
    values.marginBottom = BareParamValue(params, "pad_bottom=");
    values.marginLeft = BareParamValue(params, "pad_left=");
    values.marginRight = BareParamValue(params, "pad_right=");
  }

  // Compared without sign: the preset path's -1 selects no entry.
  const unsigned code = static_cast<unsigned>(alignCode);
  // Codes 0 to 2 share the first entry, then 3 gives 1 and 10 gives 8. As unsigned, -1 becomes a
  // huge number and falls through to -1.
  values.vAlignIndex = code <= 2 ? 0 : code <= 10 ? static_cast<int>(code) - 2 : -1;

  // An explicit float wins over the alignment code. Without one, codes 1 and 2 mean left and
  // right, and any other code means none.
  if (ContainsNoCase(params, "&FLOAT=")) {
    const std::string floatName = LowerAscii(ParamValue(params, "FLOAT", "none"));
    values.floatCode = floatName == "left" ? 1 : floatName == "right" ? 2 : 0;
  } else {
    values.floatCode = alignCode == 1 || alignCode == 2 ? alignCode : 0;
  }
  return values;
}

std::string FloatName(int floatCode) { return floatCode == 1 ? "left" : floatCode == 2 ? "right" : "none"; }

// The "&" before each name matters: LoadPictureCss looks for "&FLOAT=", in any case, before it
// trusts the float over the alignment code.
std::string GetPictureCss(const PictureCssTexts& css) {
  return "&borderradiuscss=" + css.radiusCss + "&margincss=" + css.marginCss + "&bordercss=" + css.borderCss +
         "&boxcss=" + css.shadowCss + "&transform=" + css.transformCss + "&transitions=" + css.transitionsCss +
         "&float=" + FloatName(css.floatCode) + "&";
}

}  // namespace vlm::props
