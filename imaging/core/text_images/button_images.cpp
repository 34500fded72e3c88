/*
 * Turns the settings block of a template button or topic entry into one or two picture files. The
 * block travels as text of "KEY value" lines: MakeTemplateButtonImage fetches it through
 * ButtonBlock, FitButtonToCaption fills in a size when the height is missing, and the caller's own
 * width and height are written last so that they win. The finished text goes to
 * MakeDualStateButtonImage, which renders it with MakeTextImage and, when the block asks, renders
 * a second state from settings derived from the first. Topic blocks leave this path at the start
 * and go to MakeTopicItemImage.
 */
#include "imaging/core/text_images/button_images.h"

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/paths/paths.h"
#include "foundation/core/files/paths/program_folder.h"
#include "foundation/core/settings/section_block.h"
#include "foundation/core/text/lists/name_value.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/numbers/numbers.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "imaging/core/text_images/key_lines.h"
#include "imaging/core/text_images/text_drawing.h"
#include "imaging/core/text_images/text_image_renderer.h"
#include "imaging/core/text_images/text_image_settings.h"
#include "site/core/ports/build_services.h"
#include "site/core/project/project.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

std::string SharedTemplateFolder() { return ProgramFolder() + "webtemplates/___shared/"; }

// "button.gif" → "button_dual.gif": the first dot of the file name, not of its folders.
std::string DualStateName(const std::string& output) {
  const std::string folder = FileFolderOf(output);
  std::string name = FileNameOf(output);
  // One dot is replaced, so "a.b.gif" becomes "a_dual.b.gif"; a name without a dot comes back
  // unchanged.
  if (const std::size_t dot = name.find('.'); dot != std::string::npos) name.replace(dot, 1, "_dual.");
  return folder + name;
}

// A template whose button picture stacks three states: each state is a third high.
bool ThreeStateButtons() {
  const TProject* project = Project();
  return project && project->settings->WEBTEMPLATE_ART_V3 && !project->settings->WEBTEMPLATE_ART_V4 &&
         !project->settings->BTN_HTML.empty();
}

std::string ButtonBlock(const ButtonImageRequest& request, const std::string& siteIni) {
  if (request.blockName == "BUTTONIMAGE") {
    std::string block = buildServices().GetTemplateSection("BUTTONIMAGE");
    if (ThreeStateButtons()) {
      // Keys match as prefixes, so the trailing blank makes this one match the whole word. A
      // height of 90 becomes 30, and 100 becomes 33.
      const int height = ParseInt(GetKeyLineValue(block, "IMAGEHEIGHT "), 0);
      block = SetKeyLineValue(block, "IMAGEHEIGHT", std::to_string(RoundHalfEvenToInt(height / 3.0)));
    }
    return block;
  }
  std::string block = ReadFileSection(siteIni, request.blockName, false);
  // A block missing from siteIni falls back to the template's own "BUTTONIMAGE", also when siteIni
  // is the shared one of a "FIELDBUTTON#" block.
  if (block.empty()) block = ReadFileSection(request.templateFolder + "site.ini", "BUTTONIMAGE", false);
  return block;
}

// Room around a caption where the template says nothing of its button.
constexpr int kCaptionPaddingX = 12;
constexpr int kCaptionPaddingY = 6;

// A template that gives its button no height leaves the bare defaults: a
// picture 10 pixels high that cuts the caption's letters off. Such a button
// is sized from the caption's font: the text's height and width with the
// template's text offsets (RECTLEFT, RECTTOP) as padding on every side, or
// padding of our own where it has none.
std::string FitButtonToCaption(const std::string& block, const std::string& caption) {
  // A height line with a value, even 0, counts as given and leaves the block untouched.
  if (!Trim(GetKeyLineValue(block, "IMAGEHEIGHT")).empty()) return block;
  TWebImageIni settings;
  settings.LoadFromText(block);
  // An offset of 0 or below takes the fallback, so left and top are above 0 from here on.
  const auto offset = [&](const char* key, int fallback) {
    const int value = ParseInt(Trim(GetKeyLineValue(block, key)), 0);
    return value > 0 ? value : fallback;
  };
  const int left = offset("RECTLEFT", kCaptionPaddingX), top = offset("RECTTOP", kCaptionPaddingY);
  settings.rectLeft = settings.rectTop = 0;
  const QRect text = MeasureText(settings, caption, true);
  // A caption measured 80 by 16 with no offsets in the block gives left 12 and top 6, so a picture
  // of 104 by 28 with the text rectangle from (12, 6) to (92, 22).
  const std::pair<const char*, int> size[] = {{"IMAGEWIDTH", text.width() + 2 * left},
                                              {"IMAGEHEIGHT", text.height() + 2 * top},
                                              {"RECTLEFT", left},
                                              {"RECTTOP", top},
                                              {"RECTRIGHT", left + text.width()},
                                              {"RECTBOTTOM", top + text.height()}};
  std::string fitted = block;
  for (const auto& [key, value] : size) fitted = SetOrAddKeyLine(fitted, key, std::to_string(value));
  return fitted;
}

}  // namespace

void MakeDualStateButtonImage(const std::string& text, const std::string& settings, const std::string& outputBase,
                              const std::string& ext, const std::string& siteIniFile, const std::string& userFolder,
                              int charset) {
  const std::string lowerExt = LowerAscii(ext);
  // The template folder is that of siteIniFile, so a block read from the shared "site.ini" is
  // rendered with the shared folder. ".GIF" is written as ".gif"; other extensions keep their
  // case.
  TextImageRequest first{
      .settings = settings,
      .text = text,
      .templateFolder = FileFolderOf(siteIniFile),
      .userFolder = userFolder,
      .outputFile = outputBase + (lowerExt == ".gif" ? ".gif" : ext),
      .charset = charset,
      .pngMode = lowerExt != ".gif" && lowerExt != ".jpg" && LowerAscii(settings).find(".png") != std::string::npos};
  MakeTextImage(first);
  if (!ParseBoolExpr(GetLineValue(first.settings, "DUALSTATEBUTTONS", " "))) return;
  // The second picture differs from the first in settings and file name alone; text, charset and
  // PngMode are the same.
  TextImageRequest second = first;
  second.settings = MakeDualStateSettings(first.settings, first.templateFolder, 0);
  second.outputFile = DualStateName(first.outputFile);
  MakeTextImage(second);
}

void MakeTopicItemImage(const std::string& text, const std::string& templateFolder, const std::string& outputBase,
                        const std::string& blockName, int charset) {
  std::string block = ReadFileSection(templateFolder + "site.ini", blockName, false);
  if (block.empty()) block = ReadFileSection(SharedTemplateFolder() + "site.ini", blockName, false);
  if (!IsFile(SharedTemplateFolder() + "images/topicitem.gif")) return;
  // The shared folder is passed as the template folder even when the block came from the
  // template's own "site.ini".
  TextImageRequest request{.settings = block,
                           .text = text,
                           .templateFolder = SharedTemplateFolder(),
                           .outputFile = outputBase + ".gif",
                           .charset = charset};
  MakeTextImage(request);
}

std::string MakeTemplateButtonImage(const ButtonImageRequest& request) {
  if (request.blockName.find("TOPICITEM") != std::string::npos) {
    MakeTopicItemImage(request.text, request.templateFolder, request.outputBase, request.blockName, request.charset);
    return ".gif";
  }
  const std::string siteIni = request.blockName.find("FIELDBUTTON#") != std::string::npos
                                  ? SharedTemplateFolder() + "site.ini"
                                  : request.templateFolder + "site.ini";
  std::string block = FitButtonToCaption(ButtonBlock(request, siteIni), request.text);
  // These two replace existing lines and add none. They come after the fitting so that the
  // caller's size wins, and a requested height also replaces the third taken in ButtonBlock.
  if (request.width > 0) block = SetKeyLineValue(block, "IMAGEWIDTH", std::to_string(request.width));
  if (request.height > 0) block = SetKeyLineValue(block, "IMAGEHEIGHT", std::to_string(request.height));
  std::string ext = request.ext;
  if (ext.empty()) {
    // The background decides: "back.PNG" gives ".png", while "back.jpg" or no background gives
    // ".gif".
    ext = LowerAscii(ExtractFileExt(Trim(GetKeyLineValue(block, "BACKIMAGEPATH"))));
    if (ext != ".png") ext = ".gif";
  }
  MakeDualStateButtonImage(request.text, block, request.outputBase, ext, siteIni, request.userFolder, request.charset);
  return ext;
}

}  // namespace vlm
