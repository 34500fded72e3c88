/*
 * Turns a stored block into preview HTML, CSS and script by exporting it, lifting the class styles
 * out of its body, adding the export's page rules, letting the caller change the HTML and then
 * converting its page objects, each step working on the HTML the one before left.
 */
#include "generation/core/preview/block_preview.h"

#include "foundation/core/text/search/extract.h"
#include "foundation/core/web/html_body.h"
#include "generation/core/headfix/inline_scripts.h"
#include "generation/core/macros/button_css.h"
#include "generation/core/passes/page_objects.h"
#include "site/core/settings/web_ini.h"

namespace vlm {

BlockPreview RenderBlockPreview(const TWebIni& settings, const std::string& storedBlock, const ContentPage& page,
                                const std::function<std::string(std::string)>& beforeObjects) {
  const ContentExport exported = ExportContentDocument(settings, storedBlock, page);
  if (!exported.ok) return {.message = exported.message};
  BlockPreview preview{.ok = true};
  std::string html = ExtractInlineClassCss(BodyContent(exported.html), preview.css);
  for (size_t i = 0; i < exported.pageRules.size(); ++i)
    preview.css += ButtonStyleToCss(exported.pageRules[i], std::to_string(i), "bpr_");
  if (beforeObjects) html = beforeObjects(std::move(html));
  PageObjectsRequest request;
  request.charset = page.charset;
  request.pageFolder = page.folder;
  request.webFolderPath = settings.ProjectFolder() + "web/" + page.folder;
  html = ConvertPageObjects(html, request).html;
  // Fetched with its markers first, so that the whole element can be erased from the HTML; the
  // script gets only the text between them.
  const std::string zstyle = ExtractBetweenWithMarkers(html, "<zstyle>", "</zstyle>", true);
  if (!zstyle.empty()) {
    preview.script = ExtractBetween(zstyle, "<zstyle>", "</zstyle>");
    html.erase(html.find(zstyle), zstyle.size());
  }
  preview.html = std::move(html);
  return preview;
}

}  // namespace vlm
