/*
 * Draws a free text by writing a settings block for it and handing that to MakeTextImage. The
 * block starts as the shared "SIMPLEBITMAP" section; the text is measured first, because the image
 * size and text rectangle are computed from it, and a later Set overrides an earlier one of the
 * same key. For a transparent image the drawn file serves as a black on white master, which is
 * read back, coloured, given its shadow and saved as a PNG, then optionally reflected.
 */
#include "imaging/core/text_images/font_images.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/settings/section_block.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/png_alpha.h"
#include "imaging/core/pictures/png_composite.h"
#include "imaging/core/pictures/png_reflection.h"
#include "imaging/core/text_images/key_lines.h"
#include "imaging/core/text_images/text_drawing.h"
#include "imaging/core/text_images/text_image_renderer.h"
#include "imaging/core/text_images/text_layers.h"
#include "site/core/project/project.h"

namespace vlm {
namespace {

// Line breaks, CRLF, LF and CR each counted once.
int LineBreaks(const std::string& text) {
  int breaks = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (text[i] == '\r' || text[i] == '\n') ++breaks;
  }
  return breaks;
}

int DefaultShadowExtent(int fontSize) {
  return fontSize >= 5 && fontSize <= 12 ? 1 : fontSize >= 13 && fontSize <= 20 ? 2 : 3;
}

std::string WithPngExtension(const std::string& file, const std::string& replacement) {
  std::string result = file;
  if (const std::size_t at = result.rfind(".gif"); at != std::string::npos) result.replace(at, 4, replacement);
  return result;
}

class SettingsText {
 public:
  explicit SettingsText(std::string text) : text_(std::move(text)) {}
  void Set(const char* key, const std::string& value) { text_ = SetOrAddKeyLine(text_, key, value); }
  void Set(const char* key, int value) { Set(key, std::to_string(value)); }
  // The std::string here is needed: a bare literal would sooner convert to bool than to
  // std::string, and this overload would call itself without end.
  void Set(const char* key, bool value) { Set(key, std::string(value ? "TRUE" : "FALSE")); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace

void MakeFontImage(const FontImageRequest& r) {
  SettingsText block(ReadFileSection(ProgramFolder() + "webtemplates/___shared/site.ini", "SIMPLEBITMAP", false));
  block.Set("FONTNAME", r.font.name);
  block.Set("FONTSIZE", r.font.size);

  TWebImageIni measuring;
  measuring.LoadFromText(block.text());
  // The block holds just the font's name and size at this point, so the whole font is put in
  // directly; bold and italic can change the measured width.
  measuring.font = r.font;
  const int breaks = LineBreaks(r.text);
  const QRect oneLine = MeasureText(measuring, r.text, true);
  const bool fixedSize = r.width > 0 && r.height > 0;
  int blockHeight = fixedSize ? oneLine.height() : (breaks + 1) * oneLine.height() + breaks * 6;

  const bool knownOrientation = r.orientation >= 0 && r.orientation <= 3;
  if (knownOrientation && r.orientation != 0) block.Set("TEXT_ANGLE", r.orientation * 90);
  // An orientation outside 0 to 3 gets no angle and takes the quarter-turn branch below with a
  // block height of 0.
  if (!knownOrientation) blockHeight = 0;

  if (r.orientation != 0 && r.orientation != 2) {
    // A quarter turn swaps the axes: the height of the lines becomes the image's width and the
    // text's length its height, so a fixed width and height change places too.
    block.Set("IMAGEWIDTH", r.left <= 0 ? blockHeight : fixedSize ? r.height : r.left + blockHeight);
    block.Set("RECTRIGHT", r.left);
    // For orientation 1 the edges come reversed: left 10 and block height 20 give RECTLEFT 30 and
    // RECTRIGHT 10. ScaledRect puts them in order before drawing.
    block.Set("RECTLEFT", r.orientation == 1 ? r.left + blockHeight : r.left - blockHeight);
    const int textWidth = breaks > 0 ? MeasureTextLines(measuring, r.text).width() : oneLine.width();
    // Without a fixed size, a text 100 wide with shadow extent 2 and blur gives 2 + 100 + 2 + 12 =
    // 116.
    const int v = fixedSize ? r.width : (r.shadow ? r.shadowExtent : 0) + textWidth + (r.quickBlur ? 2 : 0) + 12;
    if (r.top <= 0) {
      block.Set("IMAGEHEIGHT", v);
      block.Set("RECTBOTTOM", v);
      block.Set("RECTTOP", r.top);
    } else {
      block.Set("IMAGEHEIGHT", fixedSize ? r.width : v + r.top);
      block.Set("RECTTOP", r.orientation == 1 ? v - r.top : r.top);
      block.Set("RECTBOTTOM", r.orientation == 1 ? r.top : fixedSize ? v - r.top : v + r.top);
    }
    block.Set("AUTOWIDTH", false);
  } else {
    const int extraTop = r.top > 0 ? r.top : 0;
    block.Set("IMAGEHEIGHT", fixedSize ? r.height : blockHeight + 6 + extraTop);
    block.Set("RECTTOP", r.top);
    block.Set("RECTLEFT", r.left);
    block.Set("RECTBOTTOM", blockHeight + extraTop);
  }

  block.Set("FONTALIGNMENT", 0);
  block.Set("FONTCOLOR", static_cast<int>(r.font.color));
  block.Set("FONTBOLD", r.font.bold);
  block.Set("FONTITALIC", r.font.italic);
  block.Set("FONTUNDERLINE", r.font.underline);
  block.Set("BACKCOLOR", static_cast<int>(r.backColor));
  if (r.shadow) {
    const int extent = r.shadowExtent > 0 ? r.shadowExtent : DefaultShadowExtent(r.font.size);
    block.Set("SHADOWI", true);
    block.Set("SHADOWCOLORI", static_cast<int>(r.shadowColor));
    block.Set("SHADOWEXTENTI", extent);
    block.Set("SHADOWEXTENTII", extent);
  }
  if (r.quickBlur) {
    block.Set("QUICKBLUR", true);
    block.Set("QUICKBLURVALUE", 4);
  }
  block.Set("WORDBREAK", true);

  std::string folder;
  if (r.transparent) {
    // These lines replace the colours and shadow set above, so they must come after them; the
    // requested text and shadow colours return once the drawn file is read back.
    block.Set("BACKCOLOR", 16777215);
    block.Set("FONTCOLOR", 0);
    block.Set("SHADOWI", false);
    if (const TProject* project = Project()) {
      folder = project->folder;
      DeleteFiles(folder + "images/xtemp.png");
    }
  }
  TextImageRequest draw{.settings = block.text(),
                        .text = r.text,
                        .templateFolder = folder,
                        .outputFile = r.outputFile,
                        .charset = r.charset,
                        .singleLine = r.singleLine};
  MakeTextImage(draw);
  if (!r.transparent) return;

  Picture layer = ColouredTextLayer(r.outputFile, r.font.color);
  // The settings in draw have SHADOWI off but still carry the extents set above.
  if (r.shadow) layer = UnderlayShadow(draw, layer, r.shadowColor);
  const std::string png = WithPngExtension(r.outputFile, ".png");
  SavePicture(layer, png, PictureFormat::kPng);
  if (r.reflection) {
    // "text.gif" is reflected into "text1.png", whose bytes then replace "text.png".
    const std::string reflected = WithPngExtension(r.outputFile, "1.png");
    MakeReflection(png, reflected, {r.reflectionHeight, false, r.reflectionOffset, r.reflectionOpacity});
    SavePictureBytes(png, LoadBinaryFile(reflected));
  }
}

}  // namespace vlm
