/*
 * Adapts the pipeline's calls to the passes that do the work: each function gathers what its pass
 * needs from the open project's settings or from the PageFacts of the current page and hands it
 * on.
 */
#include "generation/core/pipeline/pending_routines.h"

#include "generation/core/passes/page_body.h"
#include "generation/core/passes/page_footer.h"
#include "generation/core/passes/page_objects.h"
#include "generation/core/styles/runtime_styles.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

std::string ApplyPageBodyAndScriptsPass(Dataset& pages, const std::string& html) {
  TWebIni* settings = WebIni();
  // Without an open project the page comes back unchanged.
  return settings ? ApplyPageBodyAndScripts(pages, html, false, *settings) : html;
}

std::string InsertPageFooterPass(TWebIni& settings, Dataset& pages, const std::string& html, const PageFacts& page) {
  // Pages is passed by address along with the facts, so it has to stay on the record the facts
  // were taken from.
  return InsertPageFooter(html,
                          {.page = &pages,
                           .language = page.language,
                           .projectFolder = page.projectFolder,
                           .pageType = page.type,
                           .pageId = page.id,
                           .pageFolder = page.folder,
                           .fileName = page.fileName},
                          settings);
}

// Site pages convert their forms; pages hidden from the menu (and detail
// pages) get their tooltips, as the mobile pages do.
std::string ConvertPageObjectsPass(Dataset& pages, const std::string& html, const PageFacts& page) {
  // The web folder path is built by plain joining, so the parts must bring their own slashes: "p/"
  // and "shop/" give "p/web/shop/". Only the HTML of the result is passed on.
  return ConvertPageObjects(html, {.page = &pages,
                                   .pageType = page.type,
                                   .charset = page.charset,
                                   .pageId = page.id,
                                   .language = page.language,
                                   .webFolderPath = page.projectFolder + "web/" + page.folder,
                                   .pageFolder = page.folder,
                                   .fileName = page.fileName,
                                   .category = page.category,
                                   .convertForms = true,
                                   .tooltips = page.hidden})
      .html;
}

void WriteRuntimeStylesAfterPage() {
  // Does nothing when no project is open.
  if (TWebIni* settings = WebIni()) WriteRuntimeStyles(*settings);
}

}  // namespace vlm
