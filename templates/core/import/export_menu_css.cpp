// The horizontal menu's sub-item rules and the button pictures of a
// converted template, and the button values its settings carry.
#include <string>

#include "foundation/core/colours/colours.h"
#include "foundation/core/css/css_box_build.h"
#include "foundation/core/css/css_box_parse.h"
#include "foundation/core/css/css_font_parse.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "imaging/core/template_images/menu_button_images.h"
#include "templates/core/import/export_converter.h"
#include "templates/core/import/export_css_text.h"

namespace vlm {
namespace {

// The colour as the settings store it: the decimal colour value (red in the
// low byte), or that of "no colour" when missing.
std::string ColourNumberText(const std::string& colour) {
  return std::to_string(HtmlToColor(ReplaceFirst(colour, "!important", "")));
}

}  // namespace

void ExportConverter::ConvertHMenuCss() {
  const std::string images = job_.workFolder + "images/";
  if (IsFile(images + "subitem.png")) itemHeight_ = StretchSubitemImage(images);
  ReplaceInSettings("ARTISEER=TRUE",
                    "ARTISEER=TRUE\r\nTEMPLATEMENUHTML_WIDTH="
                    "500\r\nTEMPLATEMENUHTML_IWIDTH=90");

  // Sub-items get their height from the padding around the text, so the
  // program's menu writer can stretch them.
  for (const char* selector : {".art-hmenu ul a{",
                               ".art-hmenu ul a:link, .art-hmenu ul a:visited, "
                               ".art-hmenu ul a:hover, .art-hmenu ul a:active{"}) {
    const std::string rule = ChunkBetween(cssText_, P(selector), "}");
    if (rule.empty()) continue;
    std::string edited = ReplaceFirst(rule, ChunkBetween(rule, "line-height:", ";"), "");
    const std::string height = ChunkBetween(rule, "height:", ";");
    edited = ReplaceFirst(edited, height, "");
    // Dropped lengths leave the edited rule, which replaces the sheet's.
    SheetLengths ruleLengths(edited, log_);
    itemHeight_ = ruleLengths.Read("height:", ExtractBetween(height, "height:", ";"), 0);
    const int fontSize = ruleLengths.Read("font-size:", ExtractBetween(rule, "font-size:", ";"), 11);
    const std::string padding = ChunkBetween(rule, "padding:", ";");
    if (!padding.empty()) {
      TCssPaddingStyle sides;
      ParseCssPadding(padding, sides, true);
      const std::string vertical = std::to_string(RoundHalfEvenToInt((itemHeight_ - fontSize) / 2.0));
      if (!sides.All.empty()) {
        sides.Left = sides.Right = sides.All;
        sides.All.clear();
      }
      sides.Top = sides.Bottom = vertical;
      edited = ReplaceFirst(edited, padding, CssPaddingStyleToCss(sides));
    }
    cssText_ = ReplaceFirst(cssText_, rule, edited);
  }
}

void ExportConverter::MakeButtonImages() {
  const std::string button = ExtractBetween(cssText_, P(".art-button{"), "}");
  itemHeight_ = MakeMenuButtonImages(button, job_.workFolder + "images/");
  const std::string fontSize =
      std::to_string(RoundHalfEvenToInt(lengths_.Read("font-size:", workFont_.Size, 0) * 72 / 96.0));
  ReplaceInSettings("%BUTTONHEIGHT%", std::to_string(itemHeight_));
  ReplaceInSettings("%BUTTONFONTSIZE%", fontSize);
  ReplaceInSettings("%BUTTONFONTCOLOR%", ColourNumberText(workFont_.Color));
}

void ExportConverter::FillDualFontColour() {
  workFont_ = {};
  ParseCssFont(ChunkBetween(exportedCss_, P(".art-button-wrapper.active .art-button"), "}"), workFont_, true);
  ReplaceInSettings("%BUTTONDUALFONTCOLOR%", ColourNumberText(workFont_.Color));
}

}  // namespace vlm
