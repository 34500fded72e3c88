/*
 * Gathers what the exporter needs to know about one page, runs it and packs up the outcome. Values
 * pass from the record and the page facts into an export context and a request, which have to
 * agree on the folder and the picture prefix. A footer gets its own prefix, page kind and block id
 * setting.
 */
#include "generation/core/pipeline/content_export.h"

#include "content/core/export/export_context.h"
#include "foundation/core/files/folders/folders.h"
#include "foundation/core/text/shaping/text_trim.h"
#include "generation/core/pipeline/lightbox.h"
#include "generation/core/menus/menu_record.h"
#include "generation/core/pipeline/page_exporter.h"
#include "generation/core/pipeline/page_facts.h"
#include "platform/dataset/dataset.h"
#include "site/core/pages/page_charset.h"
#include "site/core/pages/page_lookups.h"
#include "site/core/pages/page_types.h"
#include "site/core/settings/web_ini.h"

namespace vlm {
namespace {

using namespace page_type;

// The page's title; a record without one (a footer) takes its name, as an
// empty <title> is not valid.
std::string PageTitleText(Dataset& pages) {
  // A column holding just blanks is passed over, and the title is returned untrimmed.
  for (const char* column : {"W_WAPPAGE", "W_NAME", "W_MENUNAME"})
    if (std::string title = FieldTextOrEmpty(pages, column); !Trim(title).empty()) return title;
  return {};
}

}  // namespace

ExportedContent ExportContentOf(const TWebIni& settings, Dataset& pages, Dataset& lookup, const PageFacts& page,
                                const std::vector<std::string>& firstRules) {
  const bool footer = page.type == kFooter;
  // The intro page reaches documents/ directly, the others from one level down.
  const std::string documentsPrefix = page.type == kIntro ? "documents/" : "../documents/";
  const std::string webFolder = settings.ProjectFolder() + "web/" + page.folder;
  EnsureFolder(webFolder);

  ExportContext context;
  context.project = ExportProjectOf(settings);
  context.multiboxLinkAttributes = TMultibox::AddLinkAttributes;
  // Links are resolved on the look-up cursor, so the page's own cursor stays on its record during
  // the export.
  context.pageUrlById = [&lookup](int pageId, bool prefix) { return GetPageUrlById(lookup, prefix, true, pageId); };
  ExportPage values;
  values.folder = page.folder;
  values.id = page.id;
  values.type = page.type;
  values.charset = page.charset;
  values.bidiMode = GetPageBidiMode(pages);
  values.htmlLanguage = GetPageHtmlLanguage(pages);
  auto showMenu = pages.FindField("W_SHOWMENU");
  // Set just for a W_SHOWMENU that is stored and false; a missing or null field keeps the
  // template.
  values.noTemplate = showMenu && !showMenu->IsNull() && !showMenu->AsBoolean();
  values.documentsPrefix = documentsPrefix;
  values.exportFolder = webFolder;
  values.randomizerExport = footer;
  values.globalBlockIds = footer;
  PageExportRequest request{.title = PageTitleText(pages),
                            .imagesPrefix = footer ? documentsPrefix : std::to_string(page.id) + "-",
                            .externalCss = documentsPrefix + "textstyles.css",
                            .outputFolder = webFolder};
  // Page 12 gets "12-"; copied from the request so that both use one prefix.
  values.picturePrefix = request.imagesPrefix;
  context.BeginPage(values, footer ? PageKind::Footer : PageKind::Plain);
  // Added before the export runs, so they stand ahead of the page's own rules.
  for (const std::string& rule : firstRules) context.AddPageRule(rule);

  const PageExportResult result = pageExporter().Export(pages, context, request);
  ExportedContent exported;
  // Taken before the check, so a failed export hands back its rules too.
  exported.pageRules = context.PageRules();
  if (!result.ok) {
    exported.message = result.message;
    return exported;
  }
  exported.ok = true;
  exported.html = result.html;
  exported.backgroundStyle = result.backgroundStyle;
  return exported;
}

}  // namespace vlm
