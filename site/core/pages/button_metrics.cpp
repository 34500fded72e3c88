/*
 * Turns the button rules of a style sheet into pixel sizes and font settings. ReadButtonCss picks
 * the rule that fits the kind of template and, for plain buttons, adds up line height, padding and
 * borders from its parsed declarations. LoadTemplateButtonMetrics runs it on the project's sheet,
 * has the button picture cut with the cap widths found, and stores the results in the shared
 * project values and the settings. The cap widths must therefore be known before the picture is
 * split.
 */
#include "site/core/pages/button_metrics.h"

#include <cmath>
#include <map>
#include <sstream>
#include <vector>

#include "foundation/core/css/css_font_parse.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "site/core/settings/output_values.h"
#include "site/core/ports/image_factory_services.h"
#include "site/core/ports/project_services.h"
#include "site/core/project/project_values.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr int kDefaultCapWidth = 12;
constexpr int kEButtonHeight = 27;

// The text from a start marker up to the next "}"; empty when absent.
std::string Block(const std::string& css, const std::string& start) {
  return ExtractBetweenCS(css, start, "}", "", true);
}

int CapWidth(const std::string& block) { return ParseInt(ExtractBetweenCS(block, "width:", "px;"), kDefaultCapWidth); }

// The rule's declarations by lower-case name; the last one of a name wins.
std::map<std::string, std::string> Declarations(const std::string& rule) {
  std::map<std::string, std::string> found;
  std::istringstream parts(rule);
  std::string part;
  while (std::getline(parts, part, ';')) {
    // Only the first colon splits, so a value that itself holds colons stays whole. Pieces without
    // one, such as the blank after the last ";", are skipped.
    const std::size_t colon = part.find(':');
    if (colon == std::string::npos) continue;
    found[LowerAscii(Trim(part.substr(0, colon)))] = Trim(part.substr(colon + 1));
  }
  return found;
}

// The pixel values among a value's words ("1px solid red" → {1}); words
// without "px" count only when they are "0".
std::vector<double> PixelWords(const std::string& value) {
  std::vector<double> pixels;
  std::istringstream words(value);
  std::string word;
  while (words >> word) {
    const std::size_t px = FindAsciiNoCase(word, "px");
    if (px != std::string::npos)
      pixels.push_back(ParseFloat(word.substr(0, px), 0));
    else if (word == "0")
      pixels.push_back(0);
  }
  return pixels;
}

// One side of a 1-to-4-value box shorthand: 0 top, 1 right, 2 bottom, 3 left.
double BoxSide(const std::vector<double>& values, int side) {
  // Follows the CSS order: with {4, 10} top and bottom are 4, right and left 10; with three values
  // left repeats the right one.
  if (values.empty()) return 0;
  switch (values.size()) {
    case 1: return values[0];
    case 2: return values[side % 2];
    case 3: return side == 3 ? values[1] : values[side];
    default: return values[side];
  }
}

double Side(const std::map<std::string, std::string>& css, const std::string& longhand, const std::string& shorthand,
            int side) {
  // The longhand wins wherever it stands in the rule, since the map keeps no order. It describes a
  // single side, so its first pixel value is taken.
  if (auto it = css.find(longhand); it != css.end()) return BoxSide(PixelWords(it->second), 0);
  if (auto it = css.find(shorthand); it != css.end()) return BoxSide(PixelWords(it->second), side);
  return 0;
}

double BorderSide(const std::map<std::string, std::string>& css, const std::string& name, int side) {
  // Goes from the most specific declaration to the least. Only border-width can carry a value per
  // side; the others hold one width, so they are read at index 0. A declaration without a pixel
  // width gives 0 and still ends the search.
  if (auto it = css.find("border-" + name + "-width"); it != css.end()) return BoxSide(PixelWords(it->second), 0);
  if (auto it = css.find("border-" + name); it != css.end()) return BoxSide(PixelWords(it->second), 0);
  if (auto it = css.find("border-width"); it != css.end()) return BoxSide(PixelWords(it->second), side);
  if (auto it = css.find("border"); it != css.end()) return BoxSide(PixelWords(it->second), 0);
  return 0;
}

// A pixel size ("14px"); -1 for any other unit or none.
double PixelSize(const std::map<std::string, std::string>& css, const std::string& name) {
  auto it = css.find(name);
  if (it == css.end() || FindAsciiNoCase(it->second, "px") == std::string::npos) return -1;
  return ParseFloat(it->second.substr(0, FindAsciiNoCase(it->second, "px")), -1);
}

void ReadPlainButtonRule(const std::string& css, ButtonCss& result) {
  result.rule = Block(css, "\r\n.w_button a{");
  result.setsTextHeight = true;
  // A picture behind the button means a text height of 0; sideMargin stays at -1, so the caller
  // keeps its present margin.
  if (FindAsciiNoCase(Block(css, "\r\n.w_button a,"), "button.png") != std::string::npos) {
    result.textHeight = 0;
    return;
  }
  const auto declarations = Declarations(result.rule);
  // A line-height without "px", such as 1.4, gives -1 and lets the font size stand in. When
  // neither is in pixels the minimum of 10 below applies.
  double size = PixelSize(declarations, "line-height");
  if (size < 0) size = PixelSize(declarations, "font-size");
  const double vertical = Side(declarations, "padding-top", "padding", 0) +
                          Side(declarations, "padding-bottom", "padding", 2) + BorderSide(declarations, "top", 0) +
                          BorderSide(declarations, "bottom", 2);
  // "line-height:20px;padding:4px 10px;border:1px solid red" gives 20 + 4 + 4 + 1 + 1 = 30 here
  // and a side margin of 10.
  result.textHeight = static_cast<int>(std::lround(std::max(size, 10.0) + vertical));
  result.sideMargin = static_cast<int>(std::lround(Side(declarations, "padding-left", "padding", 3)));
}

}  // namespace

ButtonCss ReadButtonCss(const std::string& stylesCss, bool artTemplate, bool artV4, const std::string& prefix,
                        const std::string& buttonHtml) {
  // Several markers below begin with CR LF to match a selector at the start of a line, so a sheet
  // with bare LF lines would not match them unconverted.
  const std::string css = WithCrLfLines(stylesCss);
  ButtonCss result;
  if (!artTemplate) {
    // Plain templates have no caps unless the sheet has a rule for them; a rule without a usable
    // width counts as 12. Art templates keep the 12 of the struct.
    result.leftCapWidth = 0;
    result.rightCapWidth = 0;
    if (const std::string left = Block(css, "\r\n.w_button .l{"); !left.empty()) result.leftCapWidth = CapWidth(left);
    if (const std::string right = Block(css, "\r\n.w_button .r{"); !right.empty())
      result.rightCapWidth = CapWidth(right);
  }
  if (artV4) {
    result.rule = Block(css, "a." + prefix + "button,");
  } else if (artTemplate) {
    result.rule = Block(css, prefix + "button-wrapper a");
  } else if (buttonHtml.find("class=\"e_button\"") == std::string::npos) {
    ReadPlainButtonRule(css, result);
  } else {
    result.rule = Block(css, ".e_button");
    result.setsTextHeight = true;
    result.textHeight = kEButtonHeight;
  }
  return result;
}

void LoadTemplateButtonMetrics(const std::string& projectFolder, TWebIni& settings) {
  ImageFactoryServices& pictures = imageFactoryServices();
  ButtonMetrics& button = projectValues().button;
  const std::string shared = ProgramFolder() + "webtemplates/___shared/images/";
  const ButtonCss css =
      ReadButtonCss(LoadTextFile(projectFolder + "template/styles.css"), settings.WEBTEMPLATE_ART,
                    settings.WEBTEMPLATE_ART_V4, projectOutputValues().templateClassPrefix, settings.BTN_HTML);
  button.leftCapWidth = css.leftCapWidth;
  button.rightCapWidth = css.rightCapWidth;

  const std::string ownButton = projectFolder + "template/images/button.png";
  // A working copy, so that a failed split leaves the stored height alone. Only the project's own
  // picture may change it; the shared one is cut without storing a height.
  int height = button.height;
  if (PathExists(ownButton)) {
    if (pictures.SplitButtonImage(ownButton, css.leftCapWidth, css.rightCapWidth, height)) button.height = height;
  } else {
    pictures.SplitButtonImage(shared + "button.png", css.leftCapWidth, css.rightCapWidth, height);
  }
  const std::string firstButton = projectFolder + "images/btn_00.png";
  if (!PathExists(firstButton)) CopyFileTo(shared + "btn_00.png", firstButton);

  // -1 means the sheet gave no margin, whereas 0 is a real value and is stored.
  if (css.sideMargin >= 0) button.sideMargin = css.sideMargin;
  if (css.setsTextHeight) settings.BTN_NOBGIMAGE_H = css.textHeight;

  TCssFontStyle font;
  ParseCssFont(css.rule, font, false);
  button.fontName = projectServices().CssFamilyToFontName(font.Family);
  // Without a font size 12 pixels are assumed. Dividing by 1.33 and rounding turns 16px into 12
  // and 12px into 9.
  const double pixels = font.Size.empty() ? 12 : ParseFloat(font.Size.substr(0, FindAsciiNoCase(font.Size, "px")), 12);
  button.fontSize = static_cast<int>(std::lround(pixels / 1.33));
  button.fontColor = font.Color;
  button.bold = font.Weight == "bold";
  button.italic = font.FontStyle == "italic";
}

}  // namespace vlm
