/*
 * Writes the CSS rules for the project's own list styles. ProjectListStylesCss loads lists.ini and
 * calls ListStyleCss for each style that is not hidden; that function writes a box rule and, where
 * needed, an item rule for each edited level. Class names and picture names are built from the
 * style's index and the level, so these numbers must stay the same wherever a list refers to them.
 * The build gets the result through CommandOutsideServices, which answers an empty text when there
 * are no settings.
 */
#include "commands/core/lists/list_style_css.h"

#include <algorithm>

#include <fstream>

#include "commands/core/links/tooltip_scripts.h"
#include "commands/core/lists/list_style_levels.h"
#include "content/core/params/style_params_css.h"
#include "content/core/styles/style_numbering.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/web/webtext_url.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// ListLevelTypeCss has no marker type for this value; ListStyleCss gives such levels a background
// picture instead.
constexpr int kPictureListType = 1;
constexpr const char* kCrLf = "\r\n";

// The logical screen width of a GIF file; 0 when it is none.
int ListBulletWidth(const std::string& fileName) {
  std::ifstream file(fileName, std::ios::binary);
  char header[8] = {};
  // A missing file, or one shorter than eight bytes, fails the read and counts as no GIF.
  if (!file.read(header, sizeof header) || std::string_view(header, 3) != "GIF") return 0;
  // The width is stored low byte first: 12 and 1 give 12 + 256 = 268. The casts keep bytes above
  // 127 from turning negative.
  return static_cast<unsigned char>(header[6]) | (static_cast<unsigned char>(header[7]) << 8);
}

// Each level's settings lie URL-encoded between tags named after the level, "<L0>" to "</L0>" for
// the first; StoreLevelCss writes them under the same tag.
std::string LevelParams(const richdoc::ListStyle& style, int level) {
  const std::string tag = "L" + std::to_string(level);
  return UrlDecode(ExtractBetweenCS(style.extraSettings, "<" + tag + ">", "</" + tag + ">", {}, true));
}

}  // namespace

std::string ListLevelTypeCss(int listType) {
  const char* type = nullptr;
  switch (listType) {
    case 0: type = "disc"; break;
    case 3: type = "decimal"; break;
    case 4: type = "lower-alpha"; break;
    case 5: type = "upper-alpha"; break;
    case 6: type = "lower-roman"; break;
    case 7: type = "upper-roman"; break;
    case 10: type = "none"; break;
    case 11: type = "square"; break;
    // Returning here also makes sure that type is set when the text below is built.
    default: return {};
  }
  return std::string("list-style-type:") + type + ";";
}

bool IsHiddenListStyle(const richdoc::ListStyle& style) { return ContainsNoCase(style.extraSettings, "hidden=TRUE"); }

std::string ListStyleCss(const richdoc::ListStyle& style, int styleIndex, const std::string& webFolder) {
  std::string css;
  if (style.levels.empty()) return css;
  const std::string n = std::to_string(styleIndex);
  const std::string baseType = ListLevelTypeCss(style.levels[0].listType);
  bool pictureSeen = false;
  // A style may hold fewer levels than are edited, or more; the smaller count keeps the index
  // valid.
  const int levels = std::min(kEditedListLevels, static_cast<int>(style.levels.size()));
  for (int l = 0; l < levels; ++l) {
    const richdoc::ListLevel& level = style.levels[static_cast<size_t>(l)];
    const bool picture = level.listType == kPictureListType;
    std::string ownType = ListLevelTypeCss(level.listType);
    if (ownType == baseType) ownType.clear();
    if (pictureSeen && !picture) ownType += "list-style-image:none;";
    pictureSeen = pictureSeen || picture;
    // The whole list takes the first level's marker position.
    const std::string position = l != 0                       ? ""
                                 : ListLevelOutside(style, 0) ? "list-style-position:outside;"
                                                              : "list-style-position:inside;";
    std::string declarations = StyleParamsToCss(LevelParams(style, l));
    std::string itemCss;
    std::string boxCss;
    // The item's CSS travels inside the box declarations and has to be cut out.
    // "color:red;&licss=margin:0;&" gives the item "margin:0;" and leaves "color:red;"; the 7 is
    // the length of "&licss=".
    if (const size_t at = declarations.find("&licss="); at != std::string::npos) {
      const size_t end = declarations.find('&', at + 7);
      itemCss = declarations.substr(at + 7, end == std::string::npos ? std::string::npos : end - at - 7);
      declarations.erase(at, end == std::string::npos ? std::string::npos : end + 1 - at);
      boxCss = declarations + position + ownType;
    } else {
      // Stored indents are absolute, but nested lists add up their margins, so a level writes just
      // the difference. With left indents 24 and 48 the second level gets 24px; a marker indent of
      // 60 there gives a left padding of 12px.
      const int previousLeft = l == 0 ? 0 : style.levels[static_cast<size_t>(l - 1)].leftIndent;
      const int indent = level.leftIndent - previousLeft;
      const int marker = level.markerIndent - level.leftIndent;
      boxCss = declarations + "margin-left:" + std::to_string(indent) + "px;" +
               (marker < 1 ? "padding: 0;" : "padding: 0 0 0 " + std::to_string(marker) + "px;") + position + baseType;
    }
    const std::string suffix = n + "_" + std::to_string(l);
    if (!boxCss.empty()) css += ".ul_" + suffix + "{" + boxCss + "}" + kCrLf;
    if (picture) {
      // The text starts 4px right of the picture: a width of 12 gives 16px. When no width can be
      // read, 20px is used.
      const int width = ListBulletWidth(webFolder + "extimages/li_" + suffix + ".gif");
      // The address is relative to the style sheet, so it goes up one folder, while the width
      // above is read through the web folder's path. A picture level writes this rule instead of
      // its item CSS.
      css += ".li_" + suffix + "{list-style-position:outside;list-style-type:none;padding: 0 0 4px " +
             std::to_string(width < 1 ? 20 : width + 4) + "px;background:url(../extimages/li_" + suffix +
             ".gif) no-repeat 0 0;}" + kCrLf;
    } else if (!itemCss.empty()) {
      css += ".li_" + suffix + "{" + itemCss + "}" + kCrLf;
    }
  }
  return css;
}

std::string ProjectListStylesCss(const std::string& projectFolder) {
  richdoc::StyleSheet sheet;
  LoadListStyles(projectFolder + "lists.ini", sheet);
  std::string css;
  // Hidden styles are skipped but still counted, so the styles after them keep their numbers.
  for (size_t i = 0; i < sheet.listStyles.size(); ++i)
    if (!IsHiddenListStyle(sheet.listStyles[i]))
      css += ListStyleCss(sheet.listStyles[i], static_cast<int>(i), projectFolder + "web/");
  return css;
}

std::string CommandOutsideServices::ListStylesCss() {
  const TWebIni* settings = WebIni();
  return settings != nullptr ? ProjectListStylesCss(settings->ProjectFolder()) : std::string();
}

}  // namespace vlm
