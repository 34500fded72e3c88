/*
 * Takes an exported template into the store in two steps that meet in a work folder on disk. The
 * first empties that folder, runs the conversion into it and hands back what the dialog needs; the
 * second writes the dialog's choices into the converted files and copies them to the template's
 * own folder beside it. The second loads the files that the first left behind, so nothing may
 * empty the work folder in between. The class prefix outlives an import: it is read from the
 * program settings before the conversion and stored there afterwards.
 */
#include "templates/core/import/export_import.h"

#include <cstdio>
#include <stdexcept>

#include "foundation/core/css/css_units.h"
#include "foundation/core/files/folders/folder_copy.h"
#include "foundation/core/files/folders/folder_entries.h"
#include "foundation/core/files/folders/folder_name.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/ports/message_sink.h"
#include "foundation/core/settings/line_value_file.h"
#include "foundation/core/text/numbers/number_text.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_case.h"
#include "imaging/core/pictures/picture_file.h"
#include "site/core/settings/vlm_ini.h"
#include "templates/core/import/block_colors.h"
#include "templates/core/import/export_converter.h"
#include "templates/core/store/template_store.h"

namespace vlm {

std::string ExportImportWorkFolder() { return TemplateStoreFolder() + kImportedTemplatesGroup + "/temp/"; }

// The name is lowered before the comparison, so "Temp" and "TEMP" are refused too; where file
// names ignore case they would be the work folder itself.
std::string ImportedTemplateFolder(const std::string& name) {
  if (!IsPlainFolderName(name) || LowerAscii(name) == "temp") return {};
  return TemplateStoreFolder() + kImportedTemplatesGroup + "/" + name + "/";
}

void EmptyExportImportWorkFolder() {
  const std::string work = ExportImportWorkFolder();
  if (IsFolder(work)) DeleteFolder(work, false, false);
  EnsureFolder(work);
}

ExportImportStart ConvertExportForImport(const std::string& pageFile) {
  // A failed import may have left files behind; they must not reach this template.
  EmptyExportImportWorkFolder();
  ExportImportStart start;
  start.version = ExportedPageVersion(LoadTextFile(pageFile));
  // The dot belongs to the test: "3.1" is refused, while "31.0" or an empty version goes on to the
  // conversion. Both refusals leave menuKind at 0.
  if (start.version.starts_with("2.")) {
    ShowMessage("artisteer version 2 is not supported!");
    return start;
  }
  if (start.version.starts_with("3.")) {
    ShowMessage("Only Artisteer version 4 and up is supported!");
    return start;
  }
  TVLMIni* app = VlmIni();
  // Without a slash rfind gives npos, and npos + 1 is 0: the source folder becomes empty and the
  // whole text is the page name.
  const size_t slash = pageFile.rfind('/');
  ExportConversion job{pageFile.substr(0, slash + 1), ExportImportWorkFolder(), pageFile.substr(slash + 1),
                       SharedTemplateFolder(), "art-"};
  if (app && !app->DEFAULT_ART_PREFIX.empty()) job.cssPrefix = app->DEFAULT_ART_PREFIX;
  const ExportConversionResult result = ConvertExportedTemplate(job);
  if (result.menuKind <= 0) return start;
  if (!result.log.empty()) {
    std::string text = "The template's style sheet gave lengths out of range, which were left out:";
    for (const std::string& line : result.log) text += "\n" + line;
    ShowMessage(text, kIconWarning);
  }
  if (app && !result.cssPrefix.empty()) app->DEFAULT_ART_PREFIX = result.cssPrefix;
  start.menuKind = result.menuKind;
  start.pngHeader = result.pngHeaderConverted;
  // Read back from the settings the conversion has just written, where AssembleSettings puts the
  // ARTISEER4_RESP line.
  start.responsiveExport = ParseBoolExpr(ReadFileValue(job.workFolder + "site.ini", "ARTISEER4_RESP", ""));
  return start;
}

void FinishExportImport(const ExportImportChoices& choices) {
  const std::string work = ExportImportWorkFolder();
  const std::string target = ImportedTemplateFolder(choices.templateName);
  // Checked before the first write, so a refused name leaves the work folder as the conversion
  // made it.
  if (target.empty()) throw std::invalid_argument("not a template name: " + choices.templateName);

  if (!choices.backgroundColor.empty()) {
    const std::string file = work + "textstyles.css";
    const std::string css = LoadTextFile(file);
    // Only the first background-color declaration is exchanged, and only when a ";" closes it;
    // otherwise the file stays as it is. The "#" is added here, so the choice comes without one,
    // as in "ffffff".
    const size_t from = FindAsciiNoCase(css, "background-color:");
    const size_t to = from == std::string::npos ? from : css.find(';', from);
    if (to != std::string::npos)
      SaveTextFile(file, css.substr(0, from) + "background-color:#" + StripPx(choices.backgroundColor) + ";" +
                             css.substr(to + 1));
  }
  std::string styles = FillBlockColors(LoadTextFile(work + "styles.css"), choices.backgroundColor);
  std::string frame = LoadTextFile(work + "noframes.html");
  if (choices.jpegHeader && IsFile(work + "images/cti_0.png")) {
    styles = ReplaceAll(styles, "images/cti_0.png", "images/cti_0.jpg");
    frame = ReplaceAll(frame, "images/cti_0.png", "images/cti_0.jpg");
    const std::string script = work + "images/script.js";
    if (IsFile(script)) SaveTextFile(script, ReplaceAll(LoadTextFile(script), "images/cti_0.png", "images/cti_0.jpg"));
    // The JPEG is made from the PNG, so the PNG may only go after this; the references in sheet,
    // page and script already name the new file.
    SavePicture(LoadPicture(work + "images/cti_0.png"), work + "images/cti_0.jpg", PictureFormat::kJpeg);
    std::remove((work + "images/cti_0.png").c_str());
  }
  if (choices.wideMenu) {
    styles += "\r\n.megamenu{position:absolute;left:0px;z-index:10;background:#" + StripPx(choices.wideMenuBackground) +
              ";}\r\n.earea0{margin-left:" + StripPx(choices.wideMenuLeft) +
              "px;width:" + StripPx(choices.wideMenuWidth) + "px;position:relative;z-index:11;}";
    SaveTextFile(work + "site_wm.ini",
                 ReplaceFirst(LoadTextFile(work + "site_wm.ini"), "%WM_WIDTH%", StripPx(choices.wideMenuWidth)));
  }
  if (!styles.empty()) SaveTextFile(work + "styles.css", styles);
  // The setting and the page change together. The script tag must match, character for character,
  // the one ConvertHead writes.
  if (!choices.keepResponsive) {
    SaveTextFile(work + "site.ini",
                 ReplaceFirst(LoadTextFile(work + "site.ini"), "ARTISEER4_RESP=TRUE", "ARTISEER4_RESP=FALSE"));
    frame = ReplaceFirst(frame, "<script src=\"script.responsive.js\"></script>", "");
  }
  if (!frame.empty()) SaveTextFile(work + "noframes.html", frame);

  EnsureFolder(target);
  CopyFolder(work, target, false, "*.*");
  std::remove((target + "noframes.def").c_str());
}

}  // namespace vlm
