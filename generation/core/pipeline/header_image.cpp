/*
 * Fills a header template with a page's header text and, where the template asks for it, a picture
 * of that text. ExpandPageHeaderImage decides whether the page has a header and swaps the
 * placeholder; MakePageHeaderImage names the picture, draws it if needed and fills in path, text,
 * width and alt. A page's file name is worked out from the name and id of its record, so a later
 * build finds the picture again and skips the drawing. RegeneratePageHeaderImages uses the same
 * routine for its drawing alone.
 */
#include "generation/core/pipeline/header_image.h"

#include <filesystem>

#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/paths/safe_path.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/text/shaping/text_case.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "foundation/core/web/webtext_html.h"
#include "generation/core/build/page_outcome.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/menus/menu_record.h"
#include "imaging/core/pictures/picture_error.h"
#include "imaging/core/pictures/picture_file.h"
#include "imaging/core/text_images/key_lines.h"
#include "imaging/core/text_images/text_image_renderer.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_file_names.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

// One "_" for every character (not byte) other than 0-9, A-Z, a-z and "_",
// cut so that the picture's whole name stays within what a file system takes.
std::string HeaderFileStem(const std::string& text) {
  constexpr size_t kLongestStem = 200;
  std::string stem;
  for (char c : text) {
    if (stem.size() == kLongestStem) break;
    const auto u = static_cast<unsigned char>(c);
    // "Über uns" in UTF-8 gives "_ber_uns": the lead byte of the first letter becomes "_" and its
    // second byte is skipped.
    if ((u & 0xC0) == 0x80) continue;  // a UTF-8 continuation byte belongs to the character before
    const bool word = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    stem += word ? c : '_';
  }
  return stem;
}

// The template's first alt attribute, or an empty one added to its first picture.
std::string TakeAltChunk(std::string& html) {
  const size_t at = html.find("alt=\"");
  if (at != std::string::npos) {
    const size_t close = html.find('"', at + 5);
    if (close != std::string::npos) return html.substr(at, close + 1 - at);
  }
  const size_t img = html.find("<img");
  if (img != std::string::npos) {
    const size_t close = html.find('>', img);
    if (close != std::string::npos) {
      // For an element ending in a slash the attribute goes in front of the slash. It is the same
      // text that is returned, bar the leading blank, so the caller can find it again.
      const size_t end = close > img && html[close - 1] == '/' ? close - 1 : close;
      html.insert(end, " alt=\"\"");
    }
  }
  return "alt=\"\"";
}

// Draws the header picture; a picture that cannot be drawn is reported and
// the page goes on without it.
void DrawHeaderImage(const TWebIni& settings, const std::string& imageSettings, const std::string& text,
                     const std::string& file, bool png, int charset) {
  TextImageRequest request{.settings = imageSettings,
                           .text = text,
                           .templateFolder = settings.projectTemplateFolder,
                           .userFolder = settings.userTemplateFolder,
                           .outputFile = file,
                           .charset = charset,
                           .pngMode = png};
  // Errors of other types pass on to the caller.
  try {
    MakeTextImage(request);
  } catch (const PictureError& error) {
    ShowMessage(std::string("The page header picture could not be drawn: ") + error.what(), kIconWarning);
  }
}

// Every "%width%" becomes the picture's width; without the picture inside
// web/ the width attribute goes.
std::string FillWidth(const TWebIni& settings, std::string html, const std::string& relativeFile) {
  if (FindAsciiNoCase(html, "%width%") == std::string::npos) return html;
  const std::string web = settings.ProjectFolder() + "web/";
  // The path is relative to the page, so its dots are dropped: "../news/H_a.gif" is looked up as
  // news/H_a.gif under web/.
  const std::string path = web + ReplaceAll(relativeFile, "..", "");
  int width = 0, height = 0;
  if (IsInsideFolder(path, web) && std::filesystem::exists(path) && ReadPictureSize(path, width, height))
    return ReplaceAllNoCase(html, "%width%", std::to_string(width));
  return ReplaceAll(html, "width=\"%width%\"", "");
}

}  // namespace

std::string MakePageHeaderImage(const TWebIni& settings, Dataset& pages, const std::string& headerTemplate,
                                const std::string& sectionName, const HeaderImageOptions& options) {
  const bool given = !options.headerText.empty();
  const int charset = GetPageCharset(pages);
  const std::string stored = FieldTextOrEmpty(pages, "W_NAME");
  // A given text wins even when page headers are off; with neither, the text is empty.
  const std::string text = given                    ? options.headerText
                           : settings.PAGEHEADERSON ? DecodePageText(stored, charset)
                                                    : std::string();
  // The header is text from the page table, never markup: in a PHP page a
  // "<?" from it would run on the server.
  const std::string shown = HtmlEncode(text);
  const std::string alt = settings.PAGEHEADERALT ? shown : std::string();
  const std::string folder = GetPageFolder(pages, true);
  // Seen from the page's own folder, so "news/" becomes "../news/"; a page without a folder needs
  // no prefix.
  std::string relativeFolder = folder.empty() ? "" : "../" + folder;

  std::string html = headerTemplate;
  const std::string altChunk = TakeAltChunk(html);
  std::string relativeFile;
  if (FindAsciiNoCase(html, "%PageHeaderImage%") != std::string::npos) {
    const std::string imageSettings =
        !options.imageSettings.empty()
            ? options.imageSettings
            : ReadTemplateSection(settings.userTemplateFolder, settings.projectTemplateFolder, sectionName);
    // The format follows the background picture of the look: a path ending in .png, in upper or
    // lower case, gives PNG, everything else GIF.
    const bool png = LowerAscii(Trim(GetKeyLineValue(imageSettings, "BACKIMAGEPATH "))).ends_with(".png");
    const std::string ext = png ? ".png" : ".gif";
    std::string fileName, file;
    if (given) {
      // A given text belongs to no page, so its picture goes into the template folder and is named
      // without an id.
      fileName = "H_" + HeaderFileStem(text) + ext;
      file = settings.projectTemplateFolder + fileName;
      relativeFolder.clear();
    } else {
      // Name "About us" with id 12 gives "H_About_us_12.gif". The id keeps apart pages whose names
      // differ just in replaced characters, such as "A-B" and "A B".
      fileName = "H_" + HeaderFileStem(stored) + "_" + std::to_string(pages.FieldByName("W_ID").AsInteger()) + ext;
      file = settings.ProjectFolder() + "web/" + folder + fileName;
    }
    // Comes before the check for the file, so a refreshed picture counts as missing and is drawn
    // again.
    if (options.refresh) DeleteFiles(file);
    if (options.force || !std::filesystem::exists(file)) {
      // Held until the drawing is done, to keep other holders of the lock away from the shared
      // files.
      const auto shared = LockSharedSiteFiles();
      DrawHeaderImage(settings, imageSettings, text, file, png, charset);
    }
    relativeFile = relativeFolder + fileName;
    ReplaceAllNoCaseIn(html, "%PageHeaderImage%", relativeFile);
  }
  ReplaceAllIn(html, "%PageHeaderText%", shown);
  ReplaceAllIn(html, "%PAGEHEADER%", shown);
  html = FillWidth(settings, html, relativeFile);
  return ReplaceAll(html, altChunk, "alt=\"" + alt + "\"");
}

void RegeneratePageHeaderImages(const TWebIni& settings, Dataset& pages) {
  if (!settings.PAGEHEADERSON) return;
  // Moves the cursor through the whole table and leaves it at the end; a caller that needs its
  // record must go back to it.
  for (pages.First(); !pages.Eof(); pages.Next()) {
    if (DecodePageText(FieldTextOrEmpty(pages, "W_NAME"), GetPageCharset(pages)).empty()) continue;
    // The template is the bare placeholder in quotes, enough to trigger the drawing, and the
    // returned text is dropped.
    MakePageHeaderImage(settings, pages, "\"%PageHeaderImage%\"", "PAGEHEADERIMAGE", {.force = true});
  }
}

std::string ExpandPageHeaderImage(const TWebIni& settings, const std::string& html, Dataset& pages,
                                  const std::string& headerTemplate, const HeaderImageOptions& options) {
  const int pageType = pages.FieldByName("W_PAGETYPE").AsInteger();
  const bool hasHeader =
      !options.headerText.empty() || (settings.PAGEHEADERSON && !FieldTextOrEmpty(pages, "W_NAME").empty() &&
                                      pageType != page_type::kIntro && pageType != page_type::kFooter);
  if (!hasHeader) return ReplaceFirst(html, "%PAGEHEADER%", "");
  // Checked first so that no picture is drawn for a page that has no place for it.
  if (html.find("%PAGEHEADER%") == std::string::npos) return html;
  return ReplaceFirst(html, "%PAGEHEADER%",
                      MakePageHeaderImage(settings, pages, headerTemplate, "PAGEHEADERIMAGE", options));
}

}  // namespace vlm
