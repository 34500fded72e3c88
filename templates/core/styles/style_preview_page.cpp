/*
 * Builds the preview page in a fixed order: the sheet becomes CSS, the CSS and the list go into
 * the page, the page is searched for Google fonts, and their link is inserted last.
 */
#include "templates/core/styles/style_preview_page.h"

#include "content/core/export/export_context.h"
#include "content/core/styles/site_text_css.h"
#include "foundation/core/files/paths/program_folder.h"
#include "generation/core/engine/template_files.h"
#include "generation/core/pipeline/page_exporter.h"
#include "generation/core/styles/google_fonts.h"
#include "generation/core/styles/runtime_styles.h"
#include "properties/core/preview_frame/preview_page.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

StylePreviewPage BuildStylePreviewPage(richdoc::StyleSheet sheet, const TWebIni& settings, const std::string& styles,
                                       const std::string& googleFonts) {
  ExportContext context;
  context.project = ExportProjectOf(settings);
  std::string css;
  SaveCssToStream(sheet, settings.UNICODE2 ? kCssUtf8 : 0, context, HeadlessEditorBox(settings), css);
  StylePreviewPage page;
  page.html = props::BuildPreviewPage("fontdialog.ini", {"", css, styles});
  const std::string googleFolder = SharedTemplateFolder(ProgramFolder());
  page.googleFonts = TWEbFonts::FindGoogleFontsInCss(page.html, googleFonts, googleFolder);
  // The word none is a result, not a family, so the link step gets an empty text instead, while
  // page.googleFonts keeps none for the caller.
  const std::string known = page.googleFonts == "none" ? std::string() : page.googleFonts;
  page.html = TWEbFonts::InsertGoogleFontsLink(page.html, known, "", settings.IsXhtml(), true);
  return page;
}

}  // namespace vlm
