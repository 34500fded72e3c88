/*
 * Collects what the page editor needs to draw a page as its template does: margins, button look
 * and bullet pictures. Margins and the button rule are parsed from style sheets on each call,
 * while the other button values come from shared project state such as projectValues() and
 * templateButtonParts(). Folder names are joined to file names directly, so they have to end with
 * a slash.
 */
#include "shell/core/page_editor/template_look.h"

#include "foundation/core/colours/colours.h"
#include "foundation/core/css/css_box_parse.h"
#include "foundation/core/css/css_units.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/css_body_rule.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/template_images/button_split.h"
#include "site/core/pages/button_metrics.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/output_values.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// Trimming again after the unit is gone covers a blank before it: "12 px" gives 12.
int MarginPixels(const std::string& side, const std::string& all) {
  const std::string value = Trim(side.empty() ? all : side);
  return ParseInt(Trim(StripPx(value)), 0);
}

void AddSquares(const std::string& strip, std::vector<QImage>& bullets) {
  const std::string found = FindPathNoCase(strip);
  if (found.empty()) return;
  Picture picture;
  try {
    picture = LoadPicture(found);
  } catch (const PictureError&) {
    return;
  }
  const int size = picture.height();
  // The strip's height is the side of each square: 70 by 16 pixels give four squares, and the 6
  // pixels left over are dropped. The size test also ends the loop at height 0, where left would
  // never advance.
  for (int left = 0; size > 0 && left + size <= picture.width(); left += size)
    bullets.push_back(picture.image.copy(left, 0, size, size));
}

}  // namespace

std::optional<EditorMargins> TemplateEditorMargins(const std::string& templateFolder) {
  const std::string rule = ReadCssBodyRule(templateFolder + "textstyles.css");
  TCssMarginStyle margin;
  if (rule.empty() || !ParseCssMargin(rule, margin, true)) return std::nullopt;
  return EditorMargins{MarginPixels(margin.Left, margin.All), MarginPixels(margin.Top, margin.All),
                       MarginPixels(margin.Right, margin.All), MarginPixels(margin.Bottom, margin.All)};
}

TemplateButtonLook TemplateButtonLookOf(const TWebIni& settings) {
  const ProjectValues& values = projectValues();
  TemplateButtonLook look;
  look.html = values.buttonHtml;
  // Without button HTML the rest of the look keeps its defaults.
  if (look.html.empty()) return look;
  bool failed = false;
  const ButtonCss css =
      ReadButtonCss(TryLoadTextFile(settings.ProjectFolder() + "template/styles.css", failed), settings.WEBTEMPLATE_ART,
                    settings.WEBTEMPLATE_ART_V4, projectOutputValues().templateClassPrefix, settings.BTN_HTML);
  look.css = css.rule;
  look.height = css.setsTextHeight ? css.textHeight : 0;
  look.padding = values.button.sideMargin;
  look.middleHeight = templateButtonParts().middle.height();
  // No middle picture was cut, so the height set for the button stands in.
  if (look.middleHeight <= 0) look.middleHeight = values.button.height;
  // An empty font name or colour keeps the default of the look; size, bold and italic are taken
  // over as they are.
  look.font.fontName = values.button.fontName.empty() ? look.font.fontName : values.button.fontName;
  look.font.size = values.button.fontSize;
  if (!values.button.fontColor.empty()) look.font.color = HtmlToColor(values.button.fontColor);
  look.font.bold = values.button.bold;
  look.font.italic = values.button.italic;
  return look;
}

std::vector<QImage> TemplateBulletList(const std::string& templateFolder, const std::string& programFolder) {
  std::vector<QImage> bullets;
  AddSquares(templateFolder + "IL.bmp", bullets);
  AddSquares(programFolder + "bmp/bullets.png", bullets);
  return bullets;
}

// Cuts the strip the same way as TemplateBulletList, so indexes below this count are the
// template's and the program's squares start at it.
int TemplateBulletCount(const std::string& templateFolder) {
  std::vector<QImage> bullets;
  AddSquares(templateFolder + "IL.bmp", bullets);
  return static_cast<int>(bullets.size());
}

}  // namespace vlm
