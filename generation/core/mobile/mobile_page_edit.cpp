/*
 * Turns the mobile editor's document into the HTML file of the current page record in two passes:
 * the document is exported to disk as a body, then that file is read back and set into the
 * template's mobile page, which overwrites it. The edited page and the preview share both passes
 * and differ in the target they fill in and in the file that first takes the body. A step that
 * comes back with ok false ends the run with its message. The smaller functions turn list items
 * into stored values and find the editor's background colour.
 */
#include "generation/core/mobile/mobile_page_edit.h"

#include <memory>

#include "content/core/export/export_context.h"
#include "content/core/export/page_export.h"
#include "foundation/core/css/css_background_parse.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/files/writing/file_ops.h"
#include "foundation/core/files/writing/text_file.h"
#include "foundation/core/text/lists/fieldlist.h"
#include "foundation/core/text/search/extract.h"
#include "foundation/core/text/search/text_replace.h"
#include "foundation/core/text/search/text_search.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/engine/web_template.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/mobile/mobile_css.h"
#include "generation/core/mobile/mobile_pages.h"
#include "generation/core/pipeline/lightbox.h"
#include "generation/core/pipeline/page_exporter.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

constexpr const char* kMobileIphoneMarker = "<!--iphone_detection-->";
constexpr const char* kMobileScreenMarker = "<!--mobile_detection-->";

// The record's target; a page without a language takes the site's first.
MobilePageTarget EditedTarget(const TWebIni& settings, Dataset& pages) {
  MobilePageTarget target = MobilePageTargetOf(settings, pages);
  // A language made up of blanks counts as missing too.
  if (Trim(target.language).empty()) target.language = settings.GetLanguageName(1);
  return target;
}

// Exports Document into File with the page's values; the text as written.
MobilePageWrite ExportMobileBody(const TWebIni& settings, Dataset& pages, const richdoc::Document& document,
                                 const MobilePageTarget& target, const std::string& file,
                                 const std::string& documentsPrefix, const std::string& title) {
  ExportContext context;
  context.project = ExportProjectOf(settings);
  context.multiboxLinkAttributes = TMultibox::AddLinkAttributes;
  ExportPage values;
  values.folder = target.folder;
  values.id = target.pageId;
  values.type = target.pageType;
  values.charset = GetPageCharset(pages);
  values.bidiMode = GetPageBidiMode(pages);
  values.htmlLanguage = GetPageHtmlLanguage(pages);
  values.documentsPrefix = documentsPrefix;
  values.exportFolder = target.webFolderPath;
  // The page id makes the prefix differ from page to page: page 12 gets "12-". The request below
  // takes the same text, so both sides agree on it.
  values.picturePrefix = std::to_string(target.pageId) + "-";
  // The values have to be complete by now, since this call hands them to the context.
  context.BeginPage(values);
  HtmlExportRequest request;
  request.title = title;
  request.imagesPrefix = values.picturePrefix;
  request.externalCss = documentsPrefix + "textstyles.css";
  request.checkpointPrefix = "xx";
  request.options = GetHtmlSaveOptions(settings);
  request.outputFolder = target.webFolderPath;
  // Both callers place File in this folder, so it must exist before the export writes there.
  EnsureFolder(target.webFolderPath);
  const HtmlExportResult exported = SaveHtmlWithCss(file, document, context, request);
  // An export that fails without a text of its own still gets one naming the file, so the caller
  // has something to show.
  if (!exported.ok) return {.message = exported.message.empty() ? "Cannot write " + file : exported.message};
  return {.ok = true, .file = file};
}

// The finished page from the exported body, written over File.
MobilePageWrite AssembleInto(TWebIni& settings, Dataset& pages, const MobilePageTarget& target,
                             const std::string& file) {
  bool failed = false;
  // File is input and output at once. The whole body is in memory before the save replaces it, and
  // a failed lookup returns earlier, which leaves the exported body on disk.
  const std::string body = TryLoadTextFile(file, failed);
  if (failed) return {.message = "Cannot read " + file};
  std::unique_ptr<Dataset> snapshot = pages.Snapshot();
  // AssembleMobilePage needs the engine's dataset to stand on the page's record, so the snapshot
  // is moved there by id before the engine gets it.
  if (!snapshot->Locate("W_ID", Value(target.pageId))) return {.message = "The page is no longer in the table."};
  TWebTemplate engine(settings, *snapshot, settings.ProjectFolder());
  if (!SaveMobilePageFile(file, AssembleMobilePage(engine, target, body))) return {.message = "Cannot write " + file};
  return {.ok = true, .file = file};
}

}  // namespace

// Both markers are removed first, so repeated calls do not pile them up:
// "a<!--iphone_detection-->" with item 2 gives "a<!--mobile_detection-->". An item other than 1 or
// 2 adds nothing.
std::string ScriptsWithMobileDetection(const std::string& scripts, int detectionItem) {
  std::string result = ReplaceAll(ReplaceAll(scripts, kMobileIphoneMarker, ""), kMobileScreenMarker, "");
  if (detectionItem == 1) result += kMobileIphoneMarker;
  if (detectionItem == 2) result += kMobileScreenMarker;
  return result;
}

void StoreMobileMenuOption(Dataset& page, int item) {
  auto field = page.FindField("W_MOBILEON");
  if (!field) return;
  // The field has three states. Any item but 1 and 2 clears it, so an out-of-range item is stored
  // just like 0.
  if (item == 1 || item == 2)
    field->SetBoolean(item == 1);
  else
    field->Clear();
}

TColor GetMobileEditorColor(const TWebIni& settings, Dataset& page) {
  if (page.FindField("W_MOBILECSS")) {
    const std::string css = ExtractBetween(FieldTextOrEmpty(page, "W_MOBILECSS"), "<css>", "</css>");
    if (const std::size_t at = css.find("i_content"); at != std::string::npos) {
      // The rule runs from the first "i_content" to the next brace, or to the end of the text
      // without one. "#i_content{background:#fff}" hands the parser "i_content{background:#fff".
      const std::size_t end = css.find('}', at);
      TCssBgStyle background;
      ParseCssBackground(css.substr(at, end == std::string::npos ? std::string::npos : end - at), background, true);
      if (!Trim(background.Color).empty()) return HtmlToColor(background.Color);
    }
  }
  return HtmlToColor(MobilePageColour(settings));
}

MobilePageWrite WriteEditedMobilePage(TWebIni& settings, Dataset& pages, const richdoc::Document& document) {
  const MobilePageTarget target = EditedTarget(settings, pages);
  std::string title = pages.FindField("W_MOBILETITLE") ? FieldTextOrEmpty(pages, "W_MOBILETITLE") : std::string();
  // A title of blanks falls back to W_WAPPAGE just as a table without W_MOBILETITLE does.
  if (Trim(title).empty()) title = FieldTextOrEmpty(pages, "W_WAPPAGE");
  // The prefix is relative to the page's own folder: an intro page reaches documents/ directly,
  // the other types climb one level first.
  const std::string prefix = target.pageType == page_type::kIntro ? "documents/" : "../documents/";
  const std::string file = target.webFolderPath + target.mobileFileName;
  MobilePageWrite exported = ExportMobileBody(settings, pages, document, target, file, prefix, title);
  if (!exported.ok) return exported;
  const std::string copyFolder = settings.ProjectFolder() + "tempmobile/" + target.folder;
  EnsureFolder(copyFolder);
  // The copy must be taken between export and assembly. At this moment File holds the bare body,
  // which RenderMobilePages later feeds to AssembleMobilePage; a copy taken after AssembleInto
  // would put a finished page into the template a second time.
  if (!CopyFileTo(file, copyFolder + target.mobileFileName))
    return {.message = "Cannot write " + copyFolder + target.mobileFileName};
  return AssembleInto(settings, pages, target, file);
}

MobilePageWrite WriteMobilePreview(TWebIni& settings, Dataset& pages, const richdoc::Document& document) {
  MobilePageTarget target = EditedTarget(settings, pages);
  // Only the place and the naming change for the preview. Page id, type, language and charset stay
  // those of the record, so the page is assembled with its real values.
  target.webFolderPath = settings.ProjectFolder() + "web/rnd/";
  target.mobileFileName = "nfx.html";
  target.isRoot = false;
  target.folder = "rnd/";
  target.category.clear();
  target.linkFileName.clear();
  const std::string temporary = target.webFolderPath + "xrnd_temp.html";
  MobilePageWrite exported =
      ExportMobileBody(settings, pages, document, target, temporary, "../documents/", std::string());
  if (!exported.ok) return exported;
  const std::string file = target.webFolderPath + target.mobileFileName;
  // The old preview is deleted only after the new body was exported under its temporary name, so a
  // failed export leaves the last preview as it was.
  DeleteFiles(file);
  if (!ShellRenameFile(temporary, file)) return {.message = "Cannot write " + file};
  return AssembleInto(settings, pages, target, file);
}

}  // namespace vlm
