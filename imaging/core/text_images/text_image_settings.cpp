/*
 * Converts between the settings text of a text image and the TWebImageIni object that the renderer
 * works with. LoadFromText looks up each option by its key through OptionReader and fills gaps
 * with defaults; SaveToText writes the lines through OptionWriter in a fixed order that the reader
 * depends on. MakeDualStateSettings edits the text directly instead, so lines it does not handle
 * are carried over as they are. A new option needs a read and a write here, or it is lost when
 * settings are saved and loaded again.
 */
#include "imaging/core/text_images/text_image_settings.h"

#include <vector>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/text_images/key_lines.h"

namespace vlm {
namespace {

// Reads options as the settings have always been read: the first line that
// begins with the key (with regard to case), its value after the first
// blank, trimmed; a line without a blank gives the whole line.
class OptionReader {
 public:
  explicit OptionReader(const std::string& text) : lines_(SplitTextLines(text)) {}

  std::string Text(const std::string& key, const std::string& fallback = {}) const {
    for (const std::string& line : lines_) {
      // Only the beginning is compared, so "BLUR" also matches a "BLURVALUE 3" line. Where one key
      // begins another, the shorter one has to come first in the text.
      if (line.compare(0, key.size(), key) != 0) continue;
      const std::size_t blank = line.find(' ');
      const std::string value = Trim(blank == std::string::npos ? line : line.substr(blank + 1));
      // The first match ends the search even when its value is empty, so a later line with the
      // same key is not looked at.
      return value.empty() ? fallback : value;
    }
    return fallback;
  }
  bool Has(const std::string& key) const { return !Text(key).empty(); }
  int Int(const std::string& key, int fallback) const { return ParseInt(Text(key), fallback); }
  TColor Colour(const std::string& key) const { return static_cast<TColor>(Int(key, 0)); }
  bool Bool(const std::string& key, bool fallback) const {
    const std::string value = Text(key);
    // The fallback covers a missing or empty value only; any other text is left to ParseBoolExpr.
    return value.empty() ? fallback : ParseBoolExpr(value);
  }

 private:
  std::vector<std::string> lines_;
};

class OptionWriter {
 public:
  void Text(const char* key, const std::string& value) { lines_.push_back(std::string(key) + " " + value); }
  void Int(const char* key, int value) { Text(key, std::to_string(value)); }
  void Colour(const char* key, TColor value) { Int(key, static_cast<int>(value)); }
  void Bool(const char* key, bool value) { Text(key, BoolToText(value)); }
  std::string Joined() const { return JoinTextLines(lines_); }

 private:
  // Starts with one empty line, so the saved text has a blank line before FONTNAME. The reader
  // passes over it, since it matches no key.
  std::vector<std::string> lines_{""};
};

}  // namespace

// Until LoadFromText runs, the members hold the header's initial values, which differ from the
// option defaults: antial is false here but true when the option is missing.
TWebImageIni::TWebImageIni(int charset) {
  if (charset >= 1 && charset <= 254) font.charset = charset;
}

// Sets every member except font.charset, which has no option and comes from the constructor alone.
void TWebImageIni::LoadFromText(const std::string& text, const std::string& backImageFile) {
  const OptionReader in(text);
  font.name = in.Text("FONTNAME", "Arial");
  font.size = in.Int("FONTSIZE", 10);
  font.color = in.Colour("FONTCOLOR");
  font.bold = in.Bool("FONTBOLD", false);
  font.italic = in.Bool("FONTITALIC", false);
  font.underline = in.Bool("FONTUNDERLINE", false);
  // The second state's styles default to the plain ones, so the plain ones have to be read first.
  dualStateFontBold = in.Bool("DUALSTATEFONT_BOLD", font.bold);
  dualStateFontItalic = in.Bool("DUALSTATEFONT_ITALIC", font.italic);
  dualStateFontUnderline = in.Bool("DUALSTATEFONT_UNDERLINE", font.underline);
  fontAlignment = in.Int("FONTALIGNMENT", 2);
  antial = in.Bool("ANTIAL", true);
  shadowI = in.Bool("SHADOWI", false);
  shadowColorI = in.Colour("SHADOWCOLORI");
  shadowExtentI = in.Int("SHADOWEXTENTI", 1);
  shadowExtentII = in.Int("SHADOWEXTENTII", 1);
  // An extent of 0 is raised to 1, also when the text gives 0 explicitly.
  if (shadowExtentII == 0) shadowExtentII = 1;
  shadowBold = in.Bool("SHADOWBOLD", false);
  shadowItalic = in.Bool("SHADOWITALIC", false);
  simpleShadow = in.Bool("SIMPLESHADOW", false);
  use32 = in.Bool("USE32", false);
  b32AaLevel = in.Int("B32_aa_level", 3);
  backImageOn = in.Bool("BACKIMAGEON", true);
  backImagePath = in.Text("BACKIMAGEPATH", FileNameOf(ToSlashPath(backImageFile)));

  int defaultWidth = 200, defaultHeight = 10;
  // The picture is opened only for an empty text; with any text at all the defaults stay 200 × 10.
  if (text.empty() && !backImageFile.empty() && IsFile(backImageFile)) {
    const Picture background = LoadPicture(backImageFile);
    defaultWidth = background.width();
    defaultHeight = background.height();
  }
  imageWidth = in.Int("IMAGEWIDTH", defaultWidth);
  imageHeight = in.Int("IMAGEHEIGHT", defaultHeight);
  backColor = in.Colour("BACKCOLOR");
  dualStateBackColor = in.Colour("DUALSTATEBACKCOLOR");
  blur = in.Bool("BLUR", false);
  blurValue = in.Int("BLURVALUE", 0);
  rectLeft = in.Int("RECTLEFT", 0);
  rectTop = in.Int("RECTTOP", 0);
  rectRight = in.Int("RECTRIGHT", 10);
  rectBottom = in.Int("RECTBOTTOM", 10);
  dualStateOffsetLeft = in.Int("DUALSTATEOFFSET_LEFT", 0);
  dualStateOffsetTop = in.Int("DUALSTATEOFFSET_TOP", 0);
  quickBlur = in.Bool("QUICKBLUR", false);
  quickBlurValue = in.Int("QUICKBLURVALUE", 0);
  dualStateButtons = in.Bool("DUALSTATEBUTTONS", false);
  dualStateButtonsImagePath = in.Text("DUALSTATEBUTTONSIMAGEPATH");
  autoWidth = in.Bool("AUTOWIDTH", true);
  autoWidthFixedWidth = in.Int("AUTOWIDTH_FIXEDWIDTH", 0);
  vAlign = in.Int("VALIGN", 3);
  wordBreak = in.Bool("WORDBREAK", false);
  tiled = in.Bool("TILED", true);
  dualStateFontColor = in.Colour("DUALSTATEFONTCOLOR");
  // These mixed-case keys must be spelled exactly so in the text, because the reader compares
  // case.
  textTransparancy = in.Int("TextTransparancy", 255);
  textShadowTransparency = in.Int("TextShadowTransparency", 255);
  imageExt = in.Text("ImageExt", ".gif");
  gif16 = in.Bool("Gif16", false);
  useTmpiGif = in.Bool("USETMPIGIF", false);
  disableText = in.Bool("DisableText", false);
  const std::string background = LowerAscii(backImagePath);
  // Depends on backImagePath being read already. "Banner.JPG" turns the default on as well, and a
  // FORCE_JPG line overrides it either way.
  forceJpg = in.Bool("FORCE_JPG", background == "company_title.jpg" || background == "banner.jpg");
  useArrow = in.Bool("USE_ARROW", false);
  arrowId = in.Int("ARROW_ID", 0);
  arrowTop = in.Int("ARROW_TOP", 5);
  arrowLeft = in.Int("ARROW_LEFT", 5);
  textOpacity = in.Int("TEXT_OPACITY", 100);
  textAngle = in.Int("TEXT_ANGLE", 0);
  reflection = in.Bool("REFLECTION", false);
  reflectionH = in.Int("REFLECTION_H", 50);
  reflectionOpa = in.Int("REFLECTION_OPA", 100);
  reflectionOffset = in.Int("REFLECTION_OFFSET", 0);
  states = in.Int("STATES", 0);
  // USE_STATE counts only with two or more states; otherwise the member is 0, whatever the text
  // says.
  useState = states > 1 ? in.Int("USE_STATE", 1) : 0;
}

// The order of the lines matters: SHADOWI stands before SHADOWITALIC, BLUR before BLURVALUE and
// AUTOWIDTH before AUTOWIDTH_FIXEDWIDTH, because the reader takes the first line that begins with
// the key.
std::string TWebImageIni::SaveToText() const {
  OptionWriter out;
  out.Text("FONTNAME", font.name);
  out.Int("FONTSIZE", font.size);
  out.Colour("FONTCOLOR", font.color);
  out.Bool("FONTBOLD", font.bold);
  out.Bool("FONTITALIC", font.italic);
  out.Bool("DUALSTATEFONT_ITALIC", dualStateFontItalic);
  out.Bool("DUALSTATEFONT_BOLD", dualStateFontBold);
  out.Bool("DUALSTATEFONT_UNDERLINE", dualStateFontUnderline);
  out.Bool("FONTUNDERLINE", font.underline);
  out.Int("FONTALIGNMENT", fontAlignment);
  out.Bool("SHADOWI", shadowI);
  out.Colour("SHADOWCOLORI", shadowColorI);
  out.Int("SHADOWEXTENTI", shadowExtentI);
  out.Int("SHADOWEXTENTII", shadowExtentII);
  out.Bool("BACKIMAGEON", backImageOn);
  out.Text("BACKIMAGEPATH", backImagePath);
  out.Colour("BACKCOLOR", backColor);
  out.Bool("BLUR", blur);
  out.Int("BLURVALUE", blurValue);
  out.Int("RECTLEFT", rectLeft);
  out.Int("RECTRIGHT", rectRight);
  out.Int("RECTTOP", rectTop);
  out.Int("RECTBOTTOM", rectBottom);
  out.Int("DUALSTATEOFFSET_LEFT", dualStateOffsetLeft);
  out.Int("DUALSTATEOFFSET_TOP", dualStateOffsetTop);
  out.Bool("QUICKBLUR", quickBlur);
  out.Int("QUICKBLURVALUE", quickBlurValue);
  out.Bool("DUALSTATEBUTTONS", dualStateButtons);
  out.Text("DUALSTATEBUTTONSIMAGEPATH", dualStateButtonsImagePath);
  out.Int("IMAGEWIDTH", imageWidth);
  out.Int("IMAGEHEIGHT", imageHeight);
  out.Bool("AUTOWIDTH", autoWidth);
  if (autoWidthFixedWidth >= 1) out.Int("AUTOWIDTH_FIXEDWIDTH", autoWidthFixedWidth);
  out.Int("VALIGN", vAlign);
  out.Colour("DUALSTATEFONTCOLOR", dualStateFontColor);
  out.Colour("DUALSTATEBACKCOLOR", dualStateBackColor);
  out.Bool("TILED", tiled);
  out.Bool("ANTIAL", antial);
  out.Bool("SHADOWBOLD", shadowBold);
  out.Bool("SIMPLESHADOW", simpleShadow);
  out.Bool("SHADOWITALIC", shadowItalic);
  out.Bool("USE32", use32);
  out.Int("B32_aa_level", b32AaLevel);
  // Left out at 255, the value LoadFromText assumes for a missing line, so the two defaults must
  // stay equal.
  if (textTransparancy != 255) out.Int("TextTransparancy", textTransparancy);
  if (textShadowTransparency != 255) out.Int("TextShadowTransparency", textShadowTransparency);
  out.Text("ImageExt", imageExt);
  out.Bool("USETMPIGIF", useTmpiGif);
  if (gif16) out.Bool("Gif16", gif16);
  if (disableText) out.Bool("DisableText", disableText);
  // Written even when false, so after a save the background's name no longer decides it.
  out.Bool("FORCE_JPG", forceJpg);
  out.Bool("USE_ARROW", useArrow);
  out.Int("ARROW_ID", arrowId);
  out.Int("ARROW_TOP", arrowTop);
  out.Int("ARROW_LEFT", arrowLeft);
  out.Int("TEXT_OPACITY", textOpacity);
  out.Int("TEXT_ANGLE", textAngle);
  out.Bool("REFLECTION", reflection);
  out.Int("REFLECTION_H", reflectionH);
  out.Int("REFLECTION_OPA", reflectionOpa);
  out.Int("REFLECTION_OFFSET", reflectionOffset);
  if (states > 1) {
    out.Int("STATES", states);
    out.Int("USE_STATE", useState);
  }
  return out.Joined();
}

std::string MakeDualStateSettings(const std::string& settings, const std::string& folder, int number) {
  // Reads from the original settings, not from the result being built, so earlier replacements do
  // not influence later lookups.
  const auto value = [&](const char* key) { return GetLineValue(settings, key, " "); };
  std::string result = settings;
  std::string name = value("DUALSTATEBUTTONSIMAGEPATH");
  // "button.gif" with number 2 becomes "button2.gif". The folder has to end with a separator,
  // because "images/" is appended directly.
  const std::string numbered = RemoveFileExt(name) + std::to_string(number) + ExtractFileExt(name);
  // The name comes from template settings: only a plain file name of the images folder is looked at.
  if (IsSingleEntryName(numbered) && IsFile(folder + "images/" + numbered)) name = numbered;
  result = SetKeyLineValue(result, "BACKIMAGEPATH", name);
  result = SetKeyLineValue(result, "FONTCOLOR", value("DUALSTATEFONTCOLOR"));
  result = SetKeyLineValue(result, "BACKCOLOR", value("DUALSTATEBACKCOLOR"));
  const std::pair<const char*, const char*> styles[] = {{"FONTBOLD", "DUALSTATEFONT_BOLD"},
                                                        {"FONTITALIC", "DUALSTATEFONT_ITALIC"},
                                                        {"FONTUNDERLINE", "DUALSTATEFONT_UNDERLINE"}};
  // An empty style for the second state keeps the plain one, while the background and colours
  // above are set without such a check.
  for (const auto& [plain, dual] : styles)
    if (const std::string style = value(dual); !style.empty()) result = SetKeyLineValue(result, plain, style);
  const std::pair<const char*, const char*> offsets[] = {{"RECTLEFT", "DUALSTATEOFFSET_LEFT"},
                                                         {"RECTTOP", "DUALSTATEOFFSET_TOP"}};
  // RECTLEFT 12 with an offset of 1 becomes 13, and a missing edge counts as 0. The right and
  // bottom edges stay put, so the rectangle changes size instead of moving as a whole.
  for (const auto& [edge, offset] : offsets)
    if (const int shift = ParseInt(value(offset), 0); shift != 0)
      result = SetKeyLineValue(result, edge, std::to_string(ParseInt(value(edge), 0) + shift));
  return result;
}

}  // namespace vlm
