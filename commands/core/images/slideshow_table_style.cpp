/*
 * Cuts rules out of a style's text by plain string search and turns them into table fields and tag
 * keys. SlideshowStyleRule picks one rule by its selector; that rule is the input of
 * ApplySlideshowTableRule for a table and of SlideshowPictureStyle for a picture. A rule or
 * declaration that isn't found comes back as an empty string, and its setting is then left out.
 */
#include "commands/core/images/slideshow_table_style.h"

#include <sstream>

#include "foundation/core/colours/colours.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"

namespace vlm {
namespace {

// The declaration from Name up to and including its ";".
std::string DeclarationFrom(const std::string& rule, const std::string& name) {
  const size_t at = rule.find(name);
  if (at == std::string::npos) return {};
  const size_t end = rule.find(';', at);
  return rule.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
}

}  // namespace

std::string SlideshowStyleRule(const std::string& styleText, const std::string& selector) {
  const size_t at = styleText.find(selector);
  if (at == std::string::npos) return {};
  const size_t end = styleText.find('}', at);
  return styleText.substr(at, end == std::string::npos ? std::string::npos : end + 1 - at);
}

std::string SlideshowPictureStyle(const std::string& rule) {
  std::string keys;
  if (const std::string radius = DeclarationFrom(rule, "border-radius"); !radius.empty())
    keys += "&borderradiuscss=" + radius;
  if (const std::string margin = DeclarationFrom(rule, "margin"); !margin.empty()) keys += "&margincss=" + margin;
  return keys;
}

std::string ApplySlideshowTableRule(richdoc::Table& table, const std::string& rule,
                                    const std::string& extimagesFolder) {
  std::string keys;
  // "border: <width> solid <colour>"
  const std::string declaration = DeclarationFrom(rule, "border:");
  // "border:" is 7 characters long, so this keeps the text between the colon and the ";": "border:
  // 2px solid #fff;" reads as "2px", "solid" and "#fff". An absent declaration gives three empty
  // words, and the table's border stays as it was.
  std::istringstream border(declaration.substr(declaration.empty() ? 0 : 7, declaration.find(';') - 7));
  std::string width, style, colour;
  border >> width >> style >> colour;
  if (LowerAscii(style) == "solid") {
    // Only the leading digits are parsed: "2px" gives 2.
    table.borderWidth = ParseInt(width.substr(0, width.find_first_not_of("0123456789")), 0);
    table.borderStyle = 2;
    table.borderColor = HtmlToColor(colour);
  }
  TCssBgStyle background;
  if (ParseCssBackground(rule, background, false)) {
    // The picture's name is joined to extimagesFolder below, so only a single entry name is let
    // through. The keys are written whether or not the file is there; the table's own background
    // fields are set only when it is.
    if (!background.Image.empty() && IsSingleEntryName(background.Image)) {
      keys += "background=" + background.Image + "&background-repeat=" + background.Repeat + "&" +
              "background-position=" + background.Position + "&";
      if (IsFile(extimagesFolder + background.Image)) {
        table.backgroundName = background.Image;
        table.backgroundRepeat = background.Repeat;
        table.backgroundPosition = background.Position;
      }
    }
    if (!background.Color.empty() && table.color == clNone) table.color = HtmlToColor(background.Color);
  }
  if (const std::string radius = DeclarationFrom(rule, "border-radius"); !radius.empty())
    keys += "border_radius=" + radius;
  return keys.empty() ? std::string() : "%" + keys;
}

}  // namespace vlm
