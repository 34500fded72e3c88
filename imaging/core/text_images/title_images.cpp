/*
 * Builds a title picture in two stages: it obtains a transparent PNG layer for the title, and one
 * for the slogan when there is one, then lays them over a background or saves them as they are.
 * The layers sit beside the work file and are exchanged with the project's numbered cache, copied
 * in when useCache is set and copied out when it is not. MakeTitleImage steers this and renders
 * only when no title layer came from the cache. Title and slogan are drawn through the same work
 * file, so each layer must be finished before the next begins.
 */
#include "imaging/core/text_images/title_images.h"

#include <optional>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "imaging/core/effects/scaling.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/pictures/png_alpha.h"
#include "imaging/core/pictures/png_composite.h"
#include "imaging/core/pictures/png_reflection.h"
#include "imaging/core/text_images/key_lines.h"
#include "imaging/core/text_images/text_image_renderer.h"
#include "imaging/core/text_images/text_layers.h"
#include "imaging/core/text_images/text_image_settings.h"

namespace vlm {
namespace {

// Only the last occurrence is replaced, so a ".gif" earlier in the path survives: "a.gif/t.gif"
// becomes "a.gif/t.png". Text without a match comes back unchanged.
std::string Replaced(const std::string& text, const std::string& from, const std::string& to) {
  std::string result = text;
  if (const std::size_t at = result.rfind(from); at != std::string::npos) result.replace(at, from.size(), to);
  return result;
}

// One text into the layer file: drawn black on white, turned into coloured
// text with alpha, over its shadow when it has one, at its opacity, with a
// reflection when asked. Returns the opacity.
int RenderTitleLayer(const TitleImageRequest& request, const std::string& text, std::string settings,
                     const std::string& layerFile) {
  // Parsed before the overrides below, so the wanted colour, shadow, opacity and reflection stay
  // readable here while the drawing itself gets neutral settings.
  TWebImageIni original;
  original.LoadFromText(settings);
  // Black text (0) on white (16777215) without picture or shadow is what ColouredTextLayer needs,
  // because it takes alpha from darkness; anything else drawn would end up in the text.
  for (const auto& [key, value] : {std::pair<const char*, const char*>{"BACKIMAGEON", "FALSE"},
                                   {"BACKIMAGEPATH", ""},
                                   {"QUICKBLURVALUE", "4"},
                                   {"BACKCOLOR", "16777215"},
                                   {"FONTCOLOR", "0"},
                                   {"SHADOWI", "FALSE"},
                                   {"WORDBREAK", "TRUE"}})
    settings = SetOrAddKeyLine(settings, key, value);
  DeleteFiles(request.projectFolder + "images/xtemp.png");

  TextImageRequest draw{.settings = settings,
                        .text = text,
                        .templateFolder = request.projectFolder,
                        .outputFile = request.workFile,
                        .charset = request.charset,
                        .singleLine = request.singleLine,
                        .frameText = request.frameText};
  MakeTextImage(draw);
  Picture layer = ColouredTextLayer(request.workFile, original.font.color);
  if (original.shadowI) layer = UnderlayShadow(draw, layer, original.shadowColorI);
  // A missing or zero opacity means a fully visible title, as the settings editors count it.
  const int opacity = original.textOpacity > 0 ? original.textOpacity : 100;
  // Applied after the shadow is underlaid, so text and shadow fade together.
  if (opacity < 100) SetPngOpacity(layer, opacity);
  SavePicture(layer, layerFile, PictureFormat::kPng);
  // The reflection reads the saved layer, opacity included, and goes to a file of its own first
  // ("t.gif" gives "t1.png"), whose bytes then replace the layer.
  if (original.reflection) {
    const std::string reflected = Replaced(request.workFile, ".gif", "1.png");
    MakeReflection(layerFile, reflected,
                   {original.reflectionH, true, original.reflectionOffset, original.reflectionOpa});
    SavePictureBytes(layerFile, LoadBinaryFile(reflected));
  }
  return opacity;
}

// The title's background: a ".usr" name from the project's user images, else
// the user's ".usr" copy of the name when present, else the template's.
std::optional<std::string> TitleBackground(const TitleImageRequest& request, const std::string& name) {
  // Only a single entry name is joined to the folders below; for others the caller throws.
  if (!IsSingleEntryName(name)) return std::nullopt;
  const std::string userImages = request.projectFolder + "template_user/images/";
  if (LowerAscii(ExtractFileExt(name)) == ".usr") return userImages + name;
  // For "blue.jpg" this looks for "blue.usr" among the user images before falling back to the
  // template's "blue.jpg".
  if (const std::string copy = userImages + RemoveFileExt(name) + ".usr"; IsFile(copy)) return copy;
  return request.templateFolder + "images/" + name;
}

}  // namespace

void MakeTitleImage(const TitleImageRequest& request) {
  const std::string background = Trim(GetKeyLineValue(request.settings, "BACKIMAGEPATH"));
  const std::string titleLayer = Replaced(request.workFile, ".gif", ".png");
  const std::string sloganLayer = Replaced(request.workFile, ".gif", "x.png");
  // Layers of an earlier run must go, because the tests below take an existing title layer as one
  // that came from the cache.
  DeleteFiles(titleLayer);
  DeleteFiles(sloganLayer);
  const std::string cache = request.projectFolder + "template_user/images/" + std::to_string(request.number);
  if (request.useCache) {
    if (IsFile(cache + ".png")) CopyFileTo(cache + ".png", titleLayer);
    if (IsFile(cache + "-2.png")) CopyFileTo(cache + "-2.png", sloganLayer);
  }
  const bool slogan = !Trim(request.text2).empty() && !request.settings2.empty();

  Picture current;
  if (IsFile(titleLayer)) {
    // The slogan layer is the lower one when present; the title is drawn over it further down.
    current = LoadPicture(slogan && IsFile(sloganLayer) ? sloganLayer : titleLayer);
  } else {
    const int opacity = RenderTitleLayer(request, request.text, request.settings, titleLayer);
    current = LoadPicture(titleLayer);
    if (slogan) {
      std::string settings2 = request.settings2;
      // Beside a title below 100, a slogan at 100 is lowered to 99, which makes RenderTitleLayer
      // pass it through SetPngOpacity as well.
      if (opacity < 100 && ParseInt(GetLineValue(settings2, "TEXT_OPACITY", " "), 100) == 100)
        settings2 = SetOrAddKeyLine(settings2, "TEXT_OPACITY", "99");
      RenderTitleLayer(request, request.text2, settings2, sloganLayer);
      current = LoadPicture(sloganLayer);
    }
  }
  if (!request.useCache) {
    if (IsFile(titleLayer)) SavePictureBytes(cache + ".png", LoadBinaryFile(titleLayer));
    if (IsFile(sloganLayer)) SavePictureBytes(cache + "-2.png", LoadBinaryFile(sloganLayer));
  }
  if (slogan && IsFile(sloganLayer)) DrawPngOverPng(current, LoadPicture(titleLayer));

  // This name is a marker and not a file to load, so it is handled before the background is looked
  // up.
  if (LowerAscii(background) == "title.png") {
    SavePicture(current, request.outputFile, PictureFormat::kPng);
    return;
  }
  const std::optional<std::string> backgroundFile = TitleBackground(request, background);
  if (!backgroundFile) throw PictureError(background, "not a title background name");
  Picture picture = FlattenToBitmap(LoadPicture(*backgroundFile));
  AddAlpha(picture);
  DrawPngOverPng(picture, current);
  const bool gif = LowerAscii(ExtractFileExt(request.outputFile)) == ".gif";
  SavePicture(FlattenToBitmap(picture), request.outputFile, gif ? PictureFormat::kGif : PictureFormat::kJpeg, 100);
}

}  // namespace vlm
