// The attributes of a picture's "<img" tag from its tag text: spacing,
// border and box CSS merged into one style attribute, then event handlers,
// alt, title, name, id and class.
#pragma once
#include <string>
#include <string_view>

namespace vlm {

class ExportContext;

// Begins with a blank. Css1 is CSS from the editor item, Css2 the size CSS
// ("width:…px;height:…px;"), left out for an External picture.
std::string BuildPictureAttributes(ExportContext& context, std::string_view params, std::string_view css1,
                                   std::string_view css2, bool external);

// Each ";"-terminated declaration of Css replaces the one of its property in
// Attr's style attribute or is added; gives ` style="…"`.
std::string MergeStyleDeclarations(std::string_view attr, std::string_view css);

// 0 inset, 1 outset, 3 dashed, 4 dotted, anything else solid.
std::string BorderStyleName(int number);

// An id stored URL-encoded, for a UTF-8 page: each escaped character as a
// numeric character reference ("caf%C3%A9" → "caf&#233;").
std::string IdWithCharRefs(std::string_view storedId);

// A picture in a framed box ("imaboxwrap") keeps only its size; its class,
// title and other box styling go to the element around it.
struct PictureWrapperParts {
  std::string titleAttr, classAttr, styleAttr;
};
PictureWrapperParts SplitPictureWrapperAttributes(int width, std::string& sizeAttrs, std::string& attrs);

}  // namespace vlm
