// Passes of the per-page pipeline that neighbouring work provides. Each is
// reached only through here, so that switching to the real routine when it
// arrives is a change of one body; until then each leaves the page as it is.
// The body, footer and page-object passes are the real ones now.
#pragma once
#include <string>

#include "generation/core/pipeline/page_facts.h"

namespace vlm {

class Dataset;
class TWebIni;

// The page's body attributes, its own head scripts and its editable areas.
std::string ApplyPageBodyAndScriptsPass(Dataset& pages, const std::string& html);
// The language's footer at the page's footer macro.
std::string InsertPageFooterPass(TWebIni& settings, Dataset& pages, const std::string& html, const PageFacts& page);
// Plugins, tooltips, framed boxes, aligned objects and forms of the page.
std::string ConvertPageObjectsPass(Dataset& pages, const std::string& html, const PageFacts& page);
// The template's runtime styles after a page rendered interactively.
void WriteRuntimeStylesAfterPage();

}  // namespace vlm
